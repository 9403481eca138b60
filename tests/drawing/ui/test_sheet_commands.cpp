// The commands of other windows that lead to the drawing sheet.
#include <QAction>
#include <QTest>

#include "app/ui/tavorix_main.h"
#include "drawing/ui/feuille_dessin.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

// WorkbenchUnderTest supplies main and the workbench start and stop used by init and cleanup.
class TestSheetCommands : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

private slots:
    // Each test gets a fresh workbench that is not shown.
    void init() { StartWorkbench(Shown::No); }
    void cleanup() { StopWorkbench(); }

    void fenetreDeDessinShowsTheSheet() {
        QVERIFY(main->DrawingSheet() != nullptr);
        // The sheet exists from the start but stays hidden until FenetreDeDessin is triggered.
        QVERIFY(!main->DrawingSheet()->isVisible());
        main->findChild<QAction*>(QStringLiteral("FenetreDeDessin"))->trigger();
        QVERIFY(main->DrawingSheet()->isVisible());
    }

    // With two sequences checked, both maps are drawn, side by side.
    void dessinerLaSequenceSendsEveryCheckedSequence() {
        main->OpenFiles({test::ExamplesDir() / "pPCP1.edi", test::ExamplesDir() / "pax6.fasta"}, false);
        TChildSeqGen* window = main->SequenceWindow();
        QVERIFY(window != nullptr);
        QAction* draw = window->Command(SeqCommand::DrawSequence);
        // Triggering the disabled action must still leave the sheet empty.
        QVERIFY(!draw->isEnabled()); // nothing checked: nothing to send
        draw->trigger();
        QCOMPARE(main->DrawingSheet()->Model().ItemCount(), 0);

        window->Set().Row(1).checked = true;
        window->Set().Row(0).checked = true;
        // RowsChanged is what updates the action; without it, draw would stay disabled after the
        // rows are checked.
        window->RowsChanged();
        QVERIFY(draw->isEnabled());
        draw->trigger();
        TFeuilleModele& sheet = main->DrawingSheet()->Model();
        QCOMPARE(sheet.ItemCount(), 2);
        QCOMPARE(sheet.LayerOf(1).Name(), std::string("pPCP1"));
        // The circular map gets a 300 × 300 frame at the origin.
        QCOMPARE(sheet.FrameRect(1), (TRectF{0, 0, 300, 300})); // circular
        QVERIFY(sheet.LayerOf(3).Name().starts_with("pax6") ||
                sheet.LayerOf(3).Name().find("PAX") != std::string::npos);
        // The linear map is 150 high and starts at x 300, the right edge of the circle.
        QCOMPARE(sheet.FrameRect(3).height, 150.0); // linear
        QCOMPARE(sheet.FrameRect(3).left, 300.0);   // beside the first, not over it
        QVERIFY(main->DrawingSheet()->isVisible());
        QVERIFY(main->DrawingSheet()->HasObjects());

        // Row 1 stays checked, so drawing again adds its map to the three items rather than
        // replacing them.
        window->Set().Row(0).checked = false;
        draw->trigger();
        QCOMPARE(sheet.ItemCount(), 3);
    }
};

QTEST_MAIN(TestSheetCommands)
#include "test_sheet_commands.moc"
