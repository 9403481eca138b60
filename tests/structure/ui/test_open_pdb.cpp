// Opening PDB entries through the main window: the chains become protein
// rows, the entry joins the molecule list and the status panel names it.
#include <QStatusBar>
#include <QTest>

#include "app/ui/tavorix_main.h"
#include "core/encoding.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

class TestOpenPdb : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

    std::filesystem::path Entry() const { return test::TestDataDir() / "structure" / "two_chains.pdb"; }

private slots:
    void init() { StartWorkbench(Shown::No); }
    void cleanup() { StopWorkbench(); }

    void chainsBecomeRowsAndTheEntryAMolecule() {
        main->OpenFiles({Entry()}, false);
        QVERIFY(main->SequenceWindow() != nullptr);
        TSequenceSet& rows = main->SequenceWindow()->Set();
        QCOMPARE(rows.Count(), 2);
        QCOMPARE(QString::fromStdString(rows.Row(0).label), QStringLiteral("two_chains_A"));
        QCOMPARE(rows.Sequence(1).Type(), SequenceType::Protein);
        QCOMPARE(rows.Sequence(1).residueOffset, 9);
        QCOMPARE(main->Molecules().Count(), 1);
        QCOMPARE(main->Molecules().At(0).Sequence(1), &rows.Sequence(1));
        QVERIFY(main->statusBar()->currentMessage().startsWith(QStringLiteral("Fichier PDB : /")));
        QVERIFY(main->statusBar()->currentMessage().endsWith(QStringLiteral("two_chains.pdb")));

        // Adding the entry again appends its chains and a second molecule;
        // loading it opens a window of its own, with a third molecule, beside
        // the first, which keeps its rows.
        main->OpenFiles({Entry()}, true);
        QCOMPARE(rows.Count(), 4);
        QCOMPARE(main->Molecules().Count(), 2);
        main->OpenFiles({Entry()}, false);
        QVERIFY(&main->SequenceWindow()->Set() != &rows);
        QCOMPARE(main->SequenceWindow()->Set().Count(), 2);
        QCOMPARE(rows.Count(), 4);
        QCOMPARE(main->Molecules().Count(), 3);
    }

    void entryWithoutChainCreatesNoWindow() {
        test::WriteFile(dir->path() / "vide.pdb", "HEADER    NOTHING\nHETATM    1 FE   HEM A   1\n");
        main->OpenFiles({dir->path() / "vide.pdb"}, false);
        QVERIFY(main->SequenceWindow() == nullptr);
        QCOMPARE(main->Molecules().Count(), 0);
    }

    void missingEntryIsReported() {
        main->OpenFiles({dir->path() / "absent.pdb"}, false);
        QCOMPARE(messages->shown.size(), std::size_t{1});
        QVERIFY(main->SequenceWindow() == nullptr);
    }
};

QTEST_MAIN(TestOpenPdb)
#include "test_open_pdb.moc"
