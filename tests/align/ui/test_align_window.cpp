// The alignment window: rows with their check boxes and labels, the arrow
// buttons, "Reclasser", keys, the click, the scroll bar going round
// circular rows, and "Copier" through the copy dialog with its "Mode
// comparaison" box (the window takes no keys meanwhile).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "align/ui/align_paint_widgets.h"
#include "align/ui/child_seq_align.h"
#include "seqwindow/ui/choix_copie.h"
#include "support/testsupport.h"
#include "support/ui/when_modal.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

// Each slot gets a fresh window built by init from globines.aln (seven rows); cleanup destroys the
// window before the copy dialog it was given, so the window never outlives that dialog.
class TestAlignWindow : public QObject {
    Q_OBJECT
    ScriptedMessages messages;
    std::unique_ptr<TChildSeqAlign> window;
    std::unique_ptr<TChoixCopie> copyDialog;

    // Row check boxes are named CheckAlign followed by the row index; findChild returns null when
    // none exists.
    QCheckBox* Check(int row) { return window->findChild<QCheckBox*>(QStringLiteral("CheckAlign%1").arg(row)); }
    // Labels in the alignment's current row order.
    QStringList Labels() {
        QStringList labels;
        for (const TAlignmentRow& row : window->Alignment().rows)
            labels << QString::fromStdString(row.label);
        return labels;
    }

private slots:
    void init() {
        // The window gets a function returning the fixture's message sink, not the sink itself.
        window = std::make_unique<TChildSeqAlign>([this]() -> UserMessages& { return messages; });
        copyDialog = std::make_unique<TChoixCopie>();
        window->SetCopyDialog(copyDialog.get());
        window->resize(845, 300);
        window->show();
        // Waiting for exposure lets the layout settle before the slots read row positions and
        // widths.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->ReadFile(test::ExamplesDir() / "globines.aln").Ok());
    }
    void cleanup() {
        window.reset();
        copyDialog.reset();
    }

    void rowsShowTheirLabelsAndCheckBoxes() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Alignement de Séquences"));
        QCOMPARE(window->Frame().rows.size(), std::size_t(7));
        QVERIFY(Check(6) != nullptr && Check(6)->isChecked());
        QCOMPARE(Check(2)->accessibleName(), QStringLiteral("HBA_HUMAN"));
        // The box is named for its row's label for accessibility and sits at the top the frame
        // gives that row.
        QCOMPARE(Check(2)->y(), window->Frame().rows[2].controlTop);
        QVERIFY(!window->findChild<TAlignArea*>()->accessibleName().isEmpty());
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("CurseurAlign"))
                    ->text()
                    .startsWith(QStringLiteral("Acide aminé sous le curseur : ")));
        // Unchecking a row rebuilds the comparison line from the others.
        const std::string before = window->Alignment().comparisonLine;
        Check(5)->click();
        QVERIFY(!window->Alignment().rows[5].checked);
        QVERIFY(window->Alignment().comparisonLine != before);
    }

    void arrowButtonsAndReclasserReorderTheRows() {
        const QStringList original = Labels();
        for (int row : {0, 1, 2, 3, 5, 6})
            Check(row)->click(); // only MYG_PHYCA stays checked
        // BHaut moves the checked row up one place, from index 4 to 3, and the row keeps its
        // check.
        window->findChild<QToolButton*>(QStringLiteral("BHaut"))->click();
        QCOMPARE(Labels()[3], QStringLiteral("MYG_PHYCA"));
        QVERIFY(window->Alignment().rows[3].checked);
        std::vector<std::string> names;
        for (const QString& label : original)
            names.push_back(label.toStdString());
        // Reclasser restores the order given by SetWrittenNames, here the order read from the
        // file.
        window->SetWrittenNames(names);
        window->Command(AlignCommand::Reclasser)->trigger();
        QCOMPARE(Labels(), original);
    }

    void keysAndTheClickMoveTheCursor() {
        TAlignView& view = window->View();
        window->HandleKey(kKeyRight);
        window->HandleKey(kKeyRight);
        // Two Right presses from the start give column 3, so the cursor column counts from 1.
        QCOMPARE(view.CursorColumn(), 3);
        window->HandleKey(kKeyTab);
        // Tab scrolls by one page of visible columns, and Home goes back to 0.
        QCOMPARE(view.ScrollPosition(), view.VisibleColumns());
        window->HandleKey(kKeyHome);
        QCOMPARE(view.ScrollPosition(), 0);
        TAlignArea* area = window->findChild<TAlignArea*>();
        // x = 4 character widths + 1 falls in the fifth visible column, so the cursor is at column
        // 5, and its left edge snaps back to 4 character widths.
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(view.CharWidth() * 4 + 1, 30));
        QCOMPARE(view.CursorColumn(), 5);
        QCOMPARE(window->Frame().cursorLeft, view.CharWidth() * 4);
    }

    // Circular rows: one step left of the first column shows the last one,
    // then the first ones; one step right of the last wraps to the start.
    void theScrollBarWrapsCircularRowsAboutTheCircle() {
        // 100 bases of ACGT, with the last one set to N, so the last column can be told apart when
        // it is shown first.
        std::string hundred;
        for (int i = 0; i < 100; ++i)
            hundred += "ACGT"[i % 4];
        hundred[99] = 'N';
        TAlignment circular;
        circular.AddRow("a", hundred).circular = true;
        circular.AddRow("b", hundred).circular = true;
        circular.RebuildComparisonLine();
        window->AdoptAlignment(std::move(circular));
        auto* scrollBar = window->findChild<QScrollBar*>(QStringLiteral("DebutAlign"));
        // For circular rows the bar runs from -1 to 100, one beyond each end of the 100 columns,
        // so that a step past either end can be caught and wrapped.
        QCOMPARE(scrollBar->minimum(), -1);
        QCOMPARE(scrollBar->maximum(), 100);
        QCOMPARE(scrollBar->value(), 0);
        scrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // A step left from 0 reaches -1, which becomes 99, the last column: the row then starts
        // with N followed by the first bases, and the cursor reports base 100.
        QCOMPARE(scrollBar->value(), 99);
        QVERIFY(window->Frame().rows[0].text.starts_with("NACGT"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("CurseurAlign"))->text(),
                 QStringLiteral("Base sous le curseur : 100"));
        // 100 is one past the last column and wraps to 0.
        scrollBar->setValue(100);
        QCOMPARE(scrollBar->value(), 0);
        QVERIFY(window->Frame().rows[0].text.starts_with("ACGTA"));
        // A click past the end goes round the circle too.
        scrollBar->setValue(98);
        TAlignArea* area = window->findChild<TAlignArea*>();
        // From position 98, the fifth visible column is 98 + 4 = 102 counted from 0, which goes
        // round the 100 bases to base 3.
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(window->View().CharWidth() * 4 + 1, 10));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("CurseurAlign"))->text(),
                 QStringLiteral("Base sous le curseur : 3"));
    }

    // While the copy dialog is open the window takes no keys from the
    // main window.
    void theCopyDialogHoldsTheKeys() {
        bool acceptedKeys = true;
        // The callback runs while the copy dialog is open, so acceptedKeys records the window's
        // state during the dialog; once "Annuler" closes it, keys are taken again.
        test::WhenModal([&](QWidget*) { acceptedKeys = window->AcceptsKeys(); }, "Annuler");
        window->Command(AlignCommand::Copy)->trigger();
        QVERIFY(!acceptedKeys);
        QVERIFY(window->AcceptsKeys());
    }

    void copyOffersTheComparisonMode() {
        // The clipboard is seeded so a cancelled copy can be seen to change nothing.
        QApplication::clipboard()->setText(QStringLiteral("avant"));
        test::WhenModal(
            [](QWidget* dialog) {
                auto* mode = dialog->findChild<QCheckBox*>(QStringLiteral("ModeComparaison"));
                QVERIFY(mode != nullptr && mode->isVisible());
                QCOMPARE(mode->text(), QStringLiteral("Mode comparaison"));
            },
            "Annuler");
        window->Command(AlignCommand::Copy)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("avant"));
        // Ticking the box and the "tout" button, then pressing OK, copies the whole alignment in
        // comparison mode.
        test::WhenModal(
            [](QWidget* dialog) {
                dialog->findChild<QCheckBox*>(QStringLiteral("ModeComparaison"))->setChecked(true);
                for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
                    if (button->text() == QStringLiteral("tout")) button->setChecked(true);
            },
            "OK");
        window->Command(AlignCommand::Copy)->trigger();
        const QString text = QApplication::clipboard()->text();
        // Interleaved, as shown: "Comparaison" first, repeats of the first row as "-".
        QVERIFY2(text.startsWith(QStringLiteral("Comparaison")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("HBB_HORSE")));
        QVERIFY(text.contains(QStringLiteral("________")));
        // The sequence window's copy does not show the box.
        QVERIFY(!copyDialog->findChild<QCheckBox*>(QStringLiteral("ModeComparaison"))->isVisibleTo(copyDialog.get()));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Substitutions are installed after the application exists and before any slot builds a
    // window.
    InstallFontSubstitutions();
    TestAlignWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_align_window.moc"
