// The road through the real main window: open a file, check its row,
// "Enzymes de restriction", check an enzyme, OK, read the fragments; the two
// warnings; "Fenêtre d'action enzymatique"; key routing to the digestion
// window; and the digestion window letting go of rows that are deleted.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/ui/tavorix_main.h"
#include "core/data_files.h"
#include "core/encoding.h"
#include "drawing/render/vector_figure.h"
#include "drawing/ui/feuille_dessin.h"
#include "enzymes/ui/choix_enz.h"
#include "enzymes/ui/coupure_rest.h"
#include "enzymes/ui/enzyme_windows.h"
#include "enzymes/ui/rech_enzyme.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/row_clicks.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/screen_fit.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

// WorkbenchUnderTest provides the main window and the recorded messages. init starts a fresh
// workbench for each slot and cleanup stops it, so no window or row carries over between tests.
class TestDigestionRoad : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

    TCoupureRest* Digestion() { return main->EnzymeWindows()->Digestion(); }

    // The example plasmid is opened in a new sequence window. Ticking row 0 gives the restriction
    // command a checked DNA row to cut. Without the tick, the warning path is tested instead.
    void OpenPlasmid(bool check) {
        main->OpenFiles({test::ExamplesDir() / "pPCP1.edi"}, false);
        QVERIFY(main->SequenceWindow() != nullptr);
        if (check) test::ClickRowCheck(*main->SequenceWindow(), 0);
    }
    // Runs "Enzymes de restriction"; in the dialog, checks the enzymes named
    // (the first filter shows the 5' ends).
    void ChooseEnzymes(const QStringList& names) {
        // The timer is queued before the command opens the modal choice dialog, so the lambda runs
        // inside that dialog's loop. A failed QVERIFY or QCOMPARE returns from the lambda only.
        // The scope guard then clicks OK, and the test's later checks report the failure.
        QTimer::singleShot(0, [this, names] {
            TCHoixEnz* dialog = main->EnzymeWindows()->Choice();
            // The dialog closes whatever the checks find, so a failure cannot hang the test.
            const auto ok = qScopeGuard([dialog] {
                for (auto* button : dialog->findChildren<QPushButton*>(QStringLiteral("OK")))
                    if (button->window() == dialog) button->click(); // not the search dialog's
            });
            QVERIFY(dialog->isVisible());
            for (const QString& name : names) {
                const auto items = dialog->List()->findItems(name, Qt::MatchExactly);
                QCOMPARE(items.size(), 1);
                items.front()->setCheckState(Qt::Checked);
            }
        });
        // The command must be enabled before it is triggered, otherwise the dialog would never
        // open and the queued lambda would run outside it.
        QAction* command = main->SequenceWindow()->Command(SeqCommand::RestrictionEnzymes);
        QVERIFY(command->isEnabled());
        command->trigger();
    }

private slots:
    void initTestCase() {
        SetProgramPath(QCoreApplication::applicationFilePath().toStdString());
        InstallFontSubstitutions();
    }
    void init() { StartWorkbench(); }
    void cleanup() { StopWorkbench(); }

    // On the circular plasmid, three EcoRI cuts give three fragments: 1402 + 1416 + 6791 = 9609,
    // which is the total. Tab index 1 holds the information text. Afterwards the digestion window
    // receives the keys.
    void ecoRICutsPPCP1InThreeFragments() {
        OpenPlasmid(true);
        ChooseEnzymes({"EcoRI"});
        QVERIFY(messages->shown.empty());
        QVERIFY(Digestion()->isVisible());
        Digestion()->Tabs()->setCurrentIndex(1);
        const QString infos = Digestion()->InfosText()->toPlainText();
        QVERIFY2(infos.contains(QStringLiteral("\n3 coupures\n")), qPrintable(infos));
        for (const char* length : {"longueur : 1402", "longueur : 1416", "longueur : 6791"})
            QVERIFY2(infos.contains(QString::fromLatin1(length)), qPrintable(infos));
        QVERIFY(infos.endsWith(QStringLiteral("total : 9609")));
        QCOMPARE(main->KeyTarget(), static_cast<TKeyReceiver*>(Digestion()));
    }

    // It opens large enough for its gel, the ladder's sizes unscrolled, on
    // a 1280×800 screen.
    void opensLargeEnoughForItsGel() {
        // The wanted size must fit what a 1280x800 screen leaves, yet exceed 760x560 in at least
        // one direction. At that size, the gel shows without scroll bars, and the size field shows
        // its whole text.
        OpenPlasmid(true);
        ChooseEnzymes({"EcoRI", "BamHI"});
        const QSize wanted = Digestion()->TailleVoulue();
        const QSize room = PlaceSurEcran(QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 800));
        QVERIFY2(wanted.width() <= room.width() && wanted.height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(wanted.width()).arg(wanted.height())));
        QVERIFY(wanted.width() > 760 || wanted.height() > 560);
        Digestion()->resize(wanted);
        Digestion()->Tabs()->setCurrentWidget(Digestion()->GelTab());
        QCoreApplication::processEvents();
        auto* gel = Digestion()->GelTab()->findChild<QScrollArea*>(QStringLiteral("DefilementGel"));
        QVERIFY(!gel->horizontalScrollBar()->isVisible());
        QVERIFY(!gel->verticalScrollBar()->isVisible());
        auto* sizes = Digestion()->GelTab()->findChild<QLineEdit*>(QStringLiteral("Tailles"));
        QVERIFY(sizes->width() >= sizes->fontMetrics().horizontalAdvance(sizes->text()));
    }

    // Sending the map minimizes the digestion window, so it is restored before the gel tab is
    // used.
    void theMapGoesToTheDrawingSheet() {
        OpenPlasmid(true);
        ChooseEnzymes({"EcoRI"});
        auto* sheet = main->findChild<TFeuilleDessin*>();
        QVERIFY(sheet != nullptr);
        QVERIFY(!sheet->HasObjects());
        Digestion()->findChild<QAction*>(QStringLiteral("EnvoyerSchema"))->trigger();
        QVERIFY(sheet->HasObjects());
        QVERIFY(sheet->isVisible());
        QVERIFY(Digestion()->isMinimized());

        // Then its gel: it goes beside or below the map, not over it, and
        // the figure written shows both.
        Digestion()->showNormal();
        Digestion()->Tabs()->setCurrentWidget(Digestion()->GelTab());
        QCoreApplication::processEvents();
        Digestion()->GelTab()->findChild<QPushButton*>(QStringLiteral("EnvoyerGel"))->click();
        const TFeuilleModele& model = sheet->Model();
        QCOMPARE(model.ItemCount(), 2);
        const TRectF map = model.FrameRect(TFeuilleModele::FrameIndexOf(0));
        const TRectF gel = model.FrameRect(TFeuilleModele::FrameIndexOf(1));
        // The two frames do not overlap: one lies wholly above, left of, right of, or below the
        // other.
        QVERIFY(map.Bottom() <= gel.top || gel.Right() <= map.left || map.Right() <= gel.left ||
                gel.Bottom() <= map.top);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("figure.svg"));
        QVERIFY(SaveSheetFigure(model, std::filesystem::path(path.toStdString()), VectorFormat::Svg).Ok());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        // The gel is the figure's one picture; the map its circle.
        const QString number = QStringLiteral("\"([-0-9.]+)\"");
        const auto image =
            QRegularExpression(QStringLiteral("<image x=%1 y=%1 width=%1 height=%1").arg(number)).match(svg);
        const auto circle = QRegularExpression(QStringLiteral("<circle cx=%1 cy=%1 r=%1").arg(number)).match(svg);
        QVERIFY2(image.hasMatch() && circle.hasMatch(), "the figure shows the gel and the map");
        QCOMPARE(svg.count(QStringLiteral("<image ")), 1);
        const QRectF gelDrawn(image.captured(1).toDouble(), image.captured(2).toDouble(), image.captured(3).toDouble(),
                              image.captured(4).toDouble());
        const double cx = circle.captured(1).toDouble(), cy = circle.captured(2).toDouble(),
                     r = circle.captured(3).toDouble();
        QVERIFY(!gelDrawn.intersects(QRectF(cx - r, cy - r, 2 * r, 2 * r)));
    }

    // The pictures of the README: TAVORIX_DOC_SCREENSHOTS names the folder.
    void documentationScreenshots() {
        // Without the environment variable the test is skipped, so ordinary runs write no files.
        const QString folder = qEnvironmentVariable("TAVORIX_DOC_SCREENSHOTS");
        if (folder.isEmpty()) QSKIP("TAVORIX_DOC_SCREENSHOTS names no folder");
        OpenPlasmid(true);
        TCHoixEnz* dialog = main->EnzymeWindows()->Choice();
        // The lambda captures by reference; the outer trigger blocks in the modal dialog until OK,
        // so dialog and folder stay valid while it runs. The inner timer runs inside the search
        // dialog's own modal loop, started by RechercherClick.
        QTimer::singleShot(0, [&] {
            const auto ok = qScopeGuard([dialog] {
                for (auto* button : dialog->findChildren<QPushButton*>(QStringLiteral("OK")))
                    if (button->window() == dialog) button->click();
            });
            for (const char* box : {"EnDehors", "PalindromeNon"})
                dialog->findChild<QCheckBox*>(QString::fromLatin1(box))->click();
            for (const char* name : {"EcoRI", "BamHI", "BsaI"}) {
                const auto items = dialog->List()->findItems(QString::fromLatin1(name), Qt::MatchExactly);
                QCOMPARE(items.size(), 1);
                items.front()->setCheckState(Qt::Checked);
                dialog->List()->setCurrentItem(items.front());
            }
            dialog->resize(900, 640); // as on a 1024x768 screen
            // The cut counts are awaited so the picture shows the finished cut-count filter.
            QTRY_VERIFY(dialog->CountsReady());
            QVERIFY(dialog->grab().save(folder + QStringLiteral("/screenshot-enzyme-choice.png")));
            QTimer::singleShot(0, [&] {
                TRechEnzyme* search = dialog->Recherche();
                QVERIFY(search->grab().save(folder + QStringLiteral("/screenshot-enzyme-search.png")));
                search->reject();
            });
            dialog->RechercherClick();
        });
        main->SequenceWindow()->Command(SeqCommand::RestrictionEnzymes)->trigger();
        QVERIFY(Digestion()->isVisible());
        Digestion()->resize(Digestion()->TailleVoulue());
        QApplication::processEvents();
        Digestion()->HandleKey(kKeyTab);
        QVERIFY(Digestion()->grab().save(folder + QStringLiteral("/screenshot-digestion.png")));
        Digestion()->Tabs()->setCurrentWidget(Digestion()->GelTab());
        QApplication::processEvents();
        QVERIFY(Digestion()->grab().save(folder + QStringLiteral("/screenshot-digestion-gel.png")));
    }

    // With no row checked, only the warning appears. The digestion window stays hidden, and the
    // action that reopens it does nothing.
    void warnsWhenNoDnaRowIsChecked() {
        OpenPlasmid(false);
        ChooseEnzymes({"EcoRI"});
        QCOMPARE(messages->shown.size(), std::size_t{1});
        QCOMPARE(messages->shown[0].text, Fr("Aucune séquence d'ADN n'est sélectionnée"));
        QCOMPARE(messages->shown[0].icon, MessageIcon::Warning);
        QVERIFY(!Digestion()->isVisible());
        main->findChild<QAction*>(QStringLiteral("FenetreDActionEnzymatique"))->trigger();
        QVERIFY(!Digestion()->isVisible());
    }

    // Pressing OK with nothing checked gives a single warning and no digestion.
    void warnsWhenNoEnzymeIsChecked() {
        OpenPlasmid(true);
        ChooseEnzymes({});
        QCOMPARE(messages->shown.size(), std::size_t{1});
        QCOMPARE(messages->shown[0].text, Fr("Aucune enzyme sélectionnée"));
        QVERIFY(!Digestion()->isVisible());
    }

    // Hiding the digestion window hands the keys back to the sequence window. Showing it again
    // takes them back.
    void digestionWindowComesBackAndTakesTheKeys() {
        OpenPlasmid(true);
        ChooseEnzymes({"EcoRI"});
        Digestion()->hide();
        QCOMPARE(main->KeyTarget(), static_cast<TKeyReceiver*>(main->SequenceWindow()));
        main->findChild<QAction*>(QStringLiteral("FenetreDActionEnzymatique"))->trigger();
        QVERIFY(Digestion()->isVisible());
        const std::int64_t before = Digestion()->View().Debut();
        // Wherever the focus is, the key handler hands the key to the digestion window.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : main.get(), Qt::Key_PageUp);
        QCOMPARE(Digestion()->View().Debut(), before + Digestion()->View().Columns());
    }

    // Deleting the only checked row empties the digestion view and hides the window, and the
    // window action no longer reopens it.
    void deletingTheRowsLetsTheDigestionWindowGo() {
        OpenPlasmid(true);
        ChooseEnzymes({"EcoRI"});
        main->SequenceWindow()->findChild<QAction*>(QStringLiteral("SupprimerCochees"))->trigger();
        QVERIFY(!Digestion()->isVisible());
        QVERIFY(!Digestion()->View().Ready());
        main->findChild<QAction*>(QStringLiteral("FenetreDActionEnzymatique"))->trigger();
        QVERIFY(!Digestion()->isVisible());
    }

    // The digestion names its rows by handle: deleting the row it shows
    // keeps the other one, and nothing of the deleted row stays in view.
    void deletingOneRowKeepsTheOther() {
        // The entered sequence is added to the plasmid's document as its second row, so both rows
        // are checked before the digestion runs.
        OpenPlasmid(true);
        TSequenceGen entered;
        entered.name = "court";
        entered.residues = "AAAAGAATTCAAAAAAAAAA";
        const DocumentId document = main->Workbench().AddEnteredSequences({entered});
        TChildSeqGen& window = *main->SequenceWindow();
        QCOMPARE(main->Workbench().Rows(document).Count(), 2);
        if (!main->Workbench().Rows(document).Row(1).checked) test::ClickRowCheck(window, 1);
        ChooseEnzymes({"EcoRI"});
        QCOMPARE(Digestion()->SequenceBox()->count(), 2);
        QCOMPARE(Digestion()->SequenceBox()->currentText(), QStringLiteral("pPCP1"));

        // Unticking row 1 leaves only pPCP1 checked, so deleting the checked rows removes pPCP1
        // alone.
        test::ClickRowCheck(window, 1); // only pPCP1 stays checked, and goes
        window.findChild<QAction*>(QStringLiteral("SupprimerCochees"))->trigger();
        QCOMPARE(main->Workbench().Rows(document).Count(), 1);
        // The digestion keeps the remaining row. Its 20 bases hold GAATTC once, which gives one
        // cut, and no trace of pPCP1 stays in the box, the table or the text.
        QVERIFY(Digestion()->View().Ready());
        QCOMPARE(Digestion()->SequenceBox()->count(), 1);
        QCOMPARE(Digestion()->SequenceBox()->currentText(), QStringLiteral("court"));
        QCOMPARE(Digestion()->Table()->rowCount(), 1);
        QCOMPARE(Digestion()->Table()->verticalHeaderItem(0)->text(), QStringLiteral("court"));
        const QString infos = Digestion()->InfosText()->toPlainText();
        QVERIFY2(infos.startsWith(QStringLiteral("Séquence court coupée par l'enzyme EcoRI\n1 coupures")),
                 qPrintable(infos));
        QCOMPARE(Digestion()->View().Longueur(), 20);
    }

    // Deleting the sequence window directly empties the digestion view and hides the window.
    void closingTheSequenceWindowLetsTheDigestionWindowGo() {
        OpenPlasmid(true);
        ChooseEnzymes({"EcoRI"});
        delete main->SequenceWindow();
        QVERIFY(!Digestion()->isVisible());
        QVERIFY(!Digestion()->View().Ready());
    }
};

QTEST_MAIN(TestDigestionRoad)
#include "test_digestion_road.moc"
