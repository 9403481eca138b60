// The annotation dialog and the "Annotation" and "Mutation" sub-menus of the
// sequence window: captions, what OK and Cancel change, menus rebuilt after
// every change, annotations painted over the rows.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/ui/tavorix_main.h"
#include "core/encoding.h"
#include "seqwindow/sequence_fixtures.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/def_annot.h"
#include "seqwindow/ui/seq_commands.h"
#include "seqwindow/ui/seq_paint_widgets.h"
#include "support/testsupport.h"
#include "support/ui/accessible_names.h"
#include "support/ui/when_modal.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;
using test::MakeSequence;
using test::WhenModal;

// Drives the annotation dialog through the object names ChSeq, Nom, Debut, Fin, Couleur and LSeq
// and through the button texts "OK" and "Annuler". Renaming any of these in the dialog or the
// window breaks these checks.
class TestAnnotationDialog : public QObject {
    Q_OBJECT
    QWidget owner;
    // A single scripted message object, handed through lambdas to both the command set and every
    // window, so all of them report into it.
    ScriptedMessages messages;
    // Created once in initTestCase and kept for all tests; windows, by contrast, are rebuilt by
    // Window and dropped in cleanup.
    std::unique_ptr<TSequenceCommands> commands;
    std::unique_ptr<TChildSeqGen> window;

    // Replaces any earlier window, wires the commands to it, and fills one checked row per
    // sequence. RowsChanged is called last so the view knows its rows before the test acts on it.
    TChildSeqGen& Window(const std::vector<TSequenceGen>& sequences) {
        window = std::make_unique<TChildSeqGen>([this]() -> UserMessages& { return messages; });
        commands->Wire(*window);
        for (std::size_t i = 0; i < sequences.size(); ++i) {
            window->Set().FillRow(static_cast<int>(i), sequences[i]);
            window->Set().Row(static_cast<int>(i)).checked = true;
        }
        window->resize(800, 300);
        window->RowsChanged();
        return *window;
    }

private slots:
    void initTestCase() {
        commands = std::make_unique<TSequenceCommands>(&owner, [this]() -> UserMessages& { return messages; });
    }
    void cleanup() { window.reset(); }

    void newAnnotationOkAddsTheRecord() {
        TSequenceGen first = MakeSequence("gene", "ACGTACGTACGTACGTACGT");
        TSequenceGen second = MakeSequence("plasmide", "ACGTACGTAC");
        TDefAnnot dialog;
        // The lambda acts on the dialog once it is shown; the button with the given text then
        // closes it.
        WhenModal(
            [](QWidget* shown) {
                QCOMPARE(shown->windowTitle(), QStringLiteral("Nouvelle annotation"));
                auto* list = shown->findChild<QComboBox*>(QStringLiteral("ChSeq"));
                QCOMPARE(list->count(), 2);
                QCOMPARE(shown->findChild<QLineEdit*>(QStringLiteral("Nom"))->text(), QStringLiteral("A_1"));
                shown->findChild<QSpinBox*>(QStringLiteral("Debut"))->setValue(15);
                shown->findChild<QSpinBox*>(QStringLiteral("Fin"))->setValue(18);
                // After Debut 15 and Fin 18 are set on the 20-base sequence, choosing the 10-base
                // one brings Fin down to 10. The saved record then has first and last both 10, so
                // the start is held to the new length as well.
                list->setCurrentIndex(1);
                QCOMPARE(shown->findChild<QSpinBox*>(QStringLiteral("Fin"))->value(), 10);
                QTest::keyClicks(shown->findChild<QLineEdit*>(QStringLiteral("Nom")), QStringLiteral("-ori"));
            },
            "OK");
        QVERIFY(dialog.NewAnnotation({&first, &second}));
        QCOMPARE(first.AnnotationCount(), 0);
        QCOMPARE(second.AnnotationCount(), 1);
        QCOMPARE(QString::fromStdString(second.annotations[0].label), QStringLiteral("A_1-ori"));
        QCOMPARE(second.annotations[0].first, 10);
        QCOMPARE(second.annotations[0].last, 10);
    }

    void everyControlIsNamedAndANameSetByTheScreenReaderIsKept() {
        TSequenceGen sequence = MakeSequence("gene", "ACGTACGTAC");
        TDefAnnot dialog;
        WhenModal(
            [](QWidget* shown) {
                {
                    const QStringList unnamed = test::UnnamedControls(shown);
                    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
                }
                auto* name = shown->findChild<QLineEdit*>(QStringLiteral("Nom"));
                QCOMPARE(test::AccessibleName(name), QStringLiteral("Nom"));
                // Writes the value through the accessibility interface, as a screen reader would.
                // The stored label is compared after conversion from CP1252 to UTF-8.
                QAccessible::queryAccessibleInterface(name)->setText(QAccessible::Value, QStringLiteral("gène X"));
                QCOMPARE(name->text(), QStringLiteral("gène X"));
            },
            "OK");
        QVERIFY(dialog.NewAnnotation({&sequence}));
        QCOMPARE(Cp1252ToUtf8(sequence.annotations[0].label), std::string("gène X"));
    }

    void cancelChangesNothingAndColoursAreOpaque() {
        TSequenceGen sequence = MakeSequence("gene", "ACGTACGTAC");
        TDefAnnot dialog;
        // Replaces the colour dialog with a fixed answer whose alpha is 40. The editor keeps
        // 0xFF0A141E: red 0x0A=10, green 0x14=20 and blue 0x1E=30, with alpha forced to FF. Cancel
        // adds no annotation but leaves that colour in the editor's record.
        dialog.chooseColour = [](const QColor&, QWidget*) -> std::optional<QColor> { return QColor(10, 20, 30, 40); };
        WhenModal([](QWidget* shown) { shown->findChild<QPushButton*>(QStringLiteral("Couleur"))->click(); },
                  "Annuler");
        QVERIFY(!dialog.NewAnnotation({&sequence}));
        QCOMPARE(sequence.AnnotationCount(), 0);
        QCOMPARE(dialog.Editor().record().colour, 0xFF0A141Eu);
    }

    void modifyShowsTheSequenceNameAndRefusesAnEndBelowTheStart() {
        TSequenceGen sequence = MakeSequence("lineaire", "ACGTACGTAC");
        // The proposed annotation starts at 1, which the last check expects to find unchanged.
        sequence.AddAnnotation(ProposedAnnotation(sequence));
        TDefAnnot dialog;
        WhenModal(
            [](QWidget* shown) {
                QCOMPARE(shown->windowTitle(), QStringLiteral("Modification d'une annotation"));
                QCOMPARE(shown->findChild<QLabel*>(QStringLiteral("LSeq"))->text(),
                         QStringLiteral("Séquence lineaire"));
                QVERIFY(!shown->findChild<QComboBox*>(QStringLiteral("ChSeq"))->isVisible());
                // An end of 3 below a start of 8 makes ModifyAnnotation return false and leaves
                // the stored record as it was.
                shown->findChild<QSpinBox*>(QStringLiteral("Debut"))->setValue(8);
                shown->findChild<QSpinBox*>(QStringLiteral("Fin"))->setValue(3);
            },
            "OK");
        QVERIFY(!dialog.ModifyAnnotation(sequence, 0));
        QCOMPARE(sequence.annotations[0].first, 1);
    }

    void subMenusFollowTheFirstCheckedSequence() {
        TSequenceGen sequence = MakeSequence("gene", "ACGTACGTACGTACGT");
        sequence.AddAnnotation({"promoteur", 2, 6, 0xFFFF0000u});
        // The window checks its single row, so the sub-menus list that sequence's annotations.
        TChildSeqGen& w = Window({sequence});
        QAction* modify = w.Command(SeqCommand::AnnotationModify);
        QAction* remove = w.Command(SeqCommand::AnnotationDelete);
        QVERIFY(w.Command(SeqCommand::AnnotationNew)->isEnabled());
        QVERIFY(modify->isEnabled());
        QCOMPARE(modify->menu()->actions().size(), 1);
        QCOMPARE(modify->menu()->actions()[0]->text(), QStringLiteral("promoteur"));
        remove->menu()->actions()[0]->trigger();
        // Events are processed so that the removal and the menu rebuild have run before the menus
        // are checked.
        QApplication::processEvents();
        QCOMPARE(w.Set().Sequence(0).AnnotationCount(), 0);
        QVERIFY(!modify->isEnabled());
        QVERIFY(!remove->isEnabled());
    }

    void newFromTheWindowProposesTheNextNameAndPaints() {
        TSequenceGen sequence = MakeSequence("gene", "ACGTACGTACGTACGT");
        sequence.AddAnnotation({"A_1", 1, 2, 0xFFFF0000u});
        TChildSeqGen& w = Window({sequence});
        WhenModal(
            [](QWidget* shown) {
                // The existing label A_1 makes the dialog propose A_2.
                QCOMPARE(shown->findChild<QLineEdit*>(QStringLiteral("Nom"))->text(), QStringLiteral("A_2"));
                shown->findChild<QSpinBox*>(QStringLiteral("Fin"))->setValue(4);
            },
            "OK");
        w.Command(SeqCommand::AnnotationNew)->trigger();
        QCOMPARE(w.Set().Sequence(0).AnnotationCount(), 2);
        QCOMPARE(w.Command(SeqCommand::AnnotationModify)->menu()->actions().size(), 2);
        QVERIFY(w.Area()->overlay != nullptr);
    }

    // "Afficher le nom": the name is written on a line of its own under the
    // DNA row, from the annotation's first column, in a colour that reads on white.
    void namesShownWhenAskedAreDrawnUnderTheRow() {
        TSequenceGen sequence = MakeSequence("gene", "ACGTACGTACGTACGT");
        TAnnotation named{"lacZ", 3, 10, 0xFFFFFF80u}; // pale yellow
        named.showName = 1;
        sequence.AddAnnotation(named);
        TChildSeqGen& w = Window({sequence});
        w.show();
        // Waits until the window is exposed so that the grab returns a painted image.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const TSeqFrame frame = w.View().Prepare();
        QCOMPARE(frame.nameLines.size(), std::size_t{1});
        const QImage picture = w.Area()->grab().toImage();
        // Only the name line is scanned, from its top for one line height and over the first eight
        // character widths.
        const int top = frame.nameLines[0].y, cw = frame.charWidth;
        int inked = 0;
        for (int y = top; y < top + frame.lineHeight && y < picture.height(); ++y)
            for (int x = 0; x < 8 * cw && x < picture.width(); ++x) {
                // Dark pixels from the annotation's column on: the pale yellow darkened to be read.
                if (x >= 2 * cw && qGray(picture.pixel(x, y)) < 128) ++inked;
            }
        QVERIFY2(inked > 20, "the name is written on its line");
        // Without "Afficher le nom" the line goes.
        w.Set().Sequence(0).annotations[0].showName = 0;
        // showName is written directly, so RowsChanged is needed before Prepare drops the line.
        w.RowsChanged();
        QVERIFY(w.View().Prepare().nameLines.empty());
    }

    void nothingCheckedNothingToAnnotate() {
        TChildSeqGen& w = Window({MakeSequence("gene", "ACGT")});
        w.Set().Row(0).checked = false;
        // The checked flag was written directly, so the annotation menus are rebuilt by hand
        // before the commands are tried.
        commands->RebuildAnnotationMenus(w);
        w.Command(SeqCommand::AnnotationNew)->trigger(); // no dialog opens
        QVERIFY(!w.Command(SeqCommand::AnnotationModify)->isEnabled());
        QVERIFY(!w.Command(SeqCommand::AnnotationDelete)->isEnabled());
    }

    void mutationMenuFollowsTheRows() {
        TChildSeqGen& w = Window({MakeSequence("a", "ATGCA"), MakeSequence("b", "GGGGG")});
        QMenu* mutation = w.findChild<QMenu*>(QStringLiteral("Mutation"));
        QVERIFY(mutation->menuAction()->isVisible());
        QAction* simulation = w.Command(SeqCommand::MutationSimulation);
        simulation->trigger();
        QVERIFY(w.View().Mutation().mode);
        QVERIFY(w.Frame().cursorRed);
        w.HandleKey(40); // Down: the second sequence
        // The cursor is at the start of the second sequence, so 'C' replaces its first G (GGGGG
        // becomes CGGGG) while the first sequence stays ATGCA.
        w.HandleKey('C');
        QCOMPARE(QString::fromStdString(w.Set().Sequence(1).CurrentResidues()), QStringLiteral("CGGGG"));
        QCOMPARE(QString::fromStdString(w.Set().Sequence(0).CurrentResidues()), QStringLiteral("ATGCA"));
        w.Command(SeqCommand::MutationUndoLast)->trigger();
        QCOMPARE(w.Set().Sequence(1).EditCount(), 0);
        w.HandleKey('T');
        w.HandleKey(38); // Up
        w.HandleKey('G');
        // One edit has been made on each sequence; undoing all of them must bring both edit counts
        // back to zero.
        w.Command(SeqCommand::MutationUndoAll)->trigger();
        QCOMPARE(w.Set().Sequence(0).EditCount() + w.Set().Sequence(1).EditCount(), 0);
        auto* bottom = w.findChild<QLabel*>(QStringLiteral("PanInfoBas"));
        QCOMPARE(bottom->text(), QStringLiteral("Première séquence cochée (éditable) : a"));
        // The own-strand rows are the only ones shown: they cannot be hidden.
        QVERIFY(!w.Command(SeqCommand::RowDna5to3)->isEnabled());
        // Only once the RNA row is shown does the 5'→3' DNA row become hideable; hiding it hides
        // the Mutation menu, ends mutation mode and unchecks the simulation command.
        w.Command(SeqCommand::RowRna)->trigger();
        w.Command(SeqCommand::RowDna5to3)->trigger(); // hides the last own-strand rows
        QVERIFY(!mutation->menuAction()->isVisible());
        QVERIFY(!w.View().Mutation().mode);
        QVERIFY(!simulation->isChecked());
    }

    // The picture of the documentation: TAVORIX_SCREENSHOT_MUTATION=file.png
    // makes it (under a real display for real fonts); skipped otherwise.
    void screenshotWhenAsked() {
        const QString target = qEnvironmentVariable("TAVORIX_SCREENSHOT_MUTATION");
        // Without the variable the test is skipped, so normal runs never open the main window or
        // the example file.
        if (target.isEmpty()) QSKIP("TAVORIX_SCREENSHOT_MUTATION not set");
        test::TempDir folder;
        TTavorixMain main(folder.path());
        main.resize(1000, 330);
        main.show();
        main.OpenFiles({test::ExamplesDir() / "pPCP1.edi"}, false);
        TChildSeqGen* w = main.SequenceWindow();
        QVERIFY(w != nullptr);
        w->Set().Row(0).checked = true;
        w->Set().Sequence(0).AddAnnotation({"promoteur", 12, 35, 0xFFFFE680u});
        w->Command(SeqCommand::RowDna3to5)->trigger();
        w->Command(SeqCommand::TranslationMode2)->trigger();
        w->Command(SeqCommand::MutationSimulation)->trigger();
        for (int i = 0; i < 20; ++i)
            w->HandleKey(39); // Right
        w->HandleKey('C');
        // Waits half a second so that painting finishes before the window is grabbed and saved as
        // a PNG to the given path.
        QTest::qWait(500);
        QVERIFY(main.grab().save(target, "PNG"));
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test, with initTestCase
// first and cleanup after each one.
QTEST_MAIN(TestAnnotationDialog)
#include "test_annotation_dialog.moc"
