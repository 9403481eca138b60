// Never losing work without asking: closing the main window ("Quitter" or the
// window's own close), closing the sequence window and "Charger" over changed
// rows ask "Enregistrer / Ne pas enregistrer / Annuler"; nothing is asked
// where nothing changed.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "app/ui/tavorix_main.h"
#include "core/encoding.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

class TestUnsavedWork : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

    std::filesystem::path Loaded() {
        const auto file = dir->path() / "deux.fasta";
        test::WriteFile(file, ">un\nACGTACGT\n>deux\nGGGGCCCC\n");
        main->OpenFiles({file}, false);
        return file;
    }
    TSequenceSet& Rows() { return main->SequenceWindow()->Set(); }
    void Mutate() { Rows().Sequence(0).AddEdit({.kind = EditKind::Substitution, .position = 2, .residue = 'T'}); }
    bool QuitThroughTheMenu() {
        main->findChild<QAction*>(QStringLiteral("Quitter"))->trigger();
        return !main->isVisible();
    }

private slots:
    void init() { StartWorkbench(); }
    void cleanup() { StopWorkbench(); }

    void nothingIsAskedWhereNothingChanged() {
        QVERIFY(main->close()); // no sequence window at all
        main->show();
        Loaded();
        Rows().CheckAll(true); // a display choice, not work
        QVERIFY(!main->HasUnsavedSequences());
        QVERIFY(QuitThroughTheMenu());
        QVERIFY(messages->askedToSave.empty());
    }

    void quitterAsksAndAnnulerKeepsTheProgramOpen() {
        Loaded();
        Mutate();
        messages->saveAnswers = {SaveAnswer::Cancel};
        QVERIFY(!QuitThroughTheMenu());
        QCOMPARE(messages->askedToSave.size(), std::size_t{1});
        QVERIFY(main->SequenceWindow() != nullptr);
        messages->saveAnswers = {SaveAnswer::DontSave};
        QVERIFY(main->close());
        QCOMPARE(messages->askedToSave.size(), std::size_t{2});
    }

    void enregistrerSavesAndQuitsOnlyWhenTheSaveSucceeded() {
        Loaded();
        Rows().Sequence(1).AddAnnotation({.label = "gene", .first = 1, .last = 4});
        Rows().CheckAll(true); // the writers write the checked rows
        // The save dialog cancelled: the program stays.
        messages->saveAnswers = {SaveAnswer::Save};
        dialogs->saveAnswers = {std::nullopt};
        QVERIFY(!main->close());
        // The save failing (no such folder): reported, the program stays.
        messages->saveAnswers = {SaveAnswer::Save};
        dialogs->saveAnswers = {SaveChoice{dir->path() / "absent" / "x.edi", 0}};
        QVERIFY(!main->close());
        QVERIFY(!messages->shown.empty());
        // Saved: the file is written and the program ends.
        const auto target = dir->path() / "sauve.edi";
        messages->saveAnswers = {SaveAnswer::Save};
        dialogs->saveAnswers = {SaveChoice{target, 0}};
        QVERIFY(main->close());
        QVERIFY(test::ReadFile(target).find("deux") != std::string::npos);
    }

    void aSaveMakesTheRowsSafe() {
        Loaded();
        Mutate();
        QVERIFY(main->HasUnsavedSequences());
        // Only the checked rows are written: the changed unchecked one stays unsaved.
        Rows().Row(1).checked = true;
        dialogs->saveAnswers = {SaveChoice{dir->path() / "partie.edi", 0}};
        main->EnregistrerSousClick();
        QVERIFY(main->HasUnsavedSequences());
        Rows().CheckAll(true);
        dialogs->saveAnswers = {SaveChoice{dir->path() / "sauve.edi", 0}};
        main->EnregistrerSousClick();
        QVERIFY(!main->HasUnsavedSequences());
        QVERIFY(main->close());
        QVERIFY(messages->askedToSave.empty());
    }

    void closingTheSequenceWindowAsks() {
        Loaded();
        Rows().Reorder({1, 0});
        QMdiSubWindow* sub = main->SubWindowOf(main->SequenceWindow());
        messages->saveAnswers = {SaveAnswer::Cancel};
        QVERIFY(!sub->close());
        QVERIFY(main->SequenceWindow() != nullptr);
        messages->saveAnswers = {SaveAnswer::DontSave};
        QVERIFY(sub->close());
        QTRY_VERIFY(main->SequenceWindow() == nullptr);
        QCOMPARE(messages->askedToSave.size(), std::size_t{2});
        // The rows are gone with their window: quitting asks nothing more.
        QVERIFY(main->close());
        QCOMPARE(messages->askedToSave.size(), std::size_t{2});
    }

    // "Charger" opens a window beside the changed rows, which nothing then
    // loses: nothing is asked until they would be lost, for each window.
    void chargerOpensBesideTheChangedRows() {
        const auto file = Loaded();
        TChildSeqGen* changed = main->SequenceWindow();
        Rows().RemoveRow(0);
        changed->RowsChanged();
        dialogs->openAnswers = {{file}};
        main->ChargerDesSequencesClick();
        QVERIFY(messages->askedToSave.empty());
        TChildSeqGen* loaded = main->SequenceWindow();
        QVERIFY(loaded != changed);
        QCOMPARE(loaded->Set().Count(), 2);
        QCOMPARE(changed->Set().Count(), 1);
        // "Ajouter" adds to the window in front; the rows stay changed.
        main->DocumentArea()->setActiveSubWindow(main->SubWindowOf(changed));
        dialogs->openAnswers = {{file}};
        main->AjouterDesSequencesClick();
        QCOMPARE(changed->Set().Count(), 3);
        QCOMPARE(loaded->Set().Count(), 2);
        QVERIFY(main->HasUnsavedSequences());
        // Closing the window whose rows are on disk asks nothing; closing the other asks.
        QVERIFY(main->SubWindowOf(loaded)->close());
        QVERIFY(messages->askedToSave.empty());
        messages->saveAnswers = {SaveAnswer::DontSave};
        QVERIFY(main->SubWindowOf(changed)->close());
        QCOMPARE(messages->askedToSave.size(), std::size_t{1});
        QTRY_VERIFY(!main->HasUnsavedSequences());
    }

    void drawingsOnTheSheetAreAskedForOnQuitOnly() {
        bool saved = false;
        main->SetDrawingWork([] { return true; }, [&saved] { return saved = true; });
        Loaded();
        QMdiSubWindow* sub = main->SubWindowOf(main->SequenceWindow());
        QVERIFY(sub->close()); // the sheet keeps its drawings
        QVERIFY(messages->askedToSave.empty());
        messages->saveAnswers = {SaveAnswer::Save};
        QVERIFY(main->close());
        QVERIFY(saved);
        QCOMPARE(messages->askedToSave.front(), Fr("La feuille de dessin contient des tracés. Les enregistrer avant de "
                                                   "continuer ?"));
    }
};

QTEST_MAIN(TestUnsavedWork)
#include "test_unsaved_work.moc"
