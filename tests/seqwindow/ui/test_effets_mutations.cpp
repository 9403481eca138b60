/*
 * Tests the mutation-effects dialog in three ways: from a report built by hand, from a report
 * built out of a beta-globin coding sequence read from test data with two edits, and live through
 * a sequence window whose commands open the report and whose key presses add edits. Each test
 * reads the table, where column 0 is the edit, column 1 the effect class and column 2 the protein
 * change. The first test also reads the side-by-side protein text. The last test also checks that
 * the simulation sign and the label naming the edited sequence show only while simulation is on,
 * and that the open dialog follows later edits and "undo all".
 */
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

#include <QAction>
#include <QLabel>

#include "files/sequence_reader.h"
#include "seqwindow/sequence_fixtures.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/effets_mutations.h"
#include "seqwindow/ui/seq_commands.h"
#include "support/testsupport.h"
#include "ui_common/qt_user_messages.h"

namespace tavorix {

class TestEffetsMutations : public QObject {
    Q_OBJECT
private slots:
    // A report built by hand with one missense line; differences holds one flag per residue of the
    // mutant protein.
    void ShowsEachEditAndColoursTheDifferences() {
        RapportEffets report;
        report.titre = "HBB";
        LigneEffet line;
        line.modification.texte = "g.20A>T";
        line.effet.classe = EffectClass::Missense;
        line.effet.proteine = "p.Glu7Val";
        report.lignes.push_back(line);
        report.proteineOriginale = "MVHLTPEEK*";
        report.proteineMutante = "MVHLTPVEK*";
        // Ten flags for the ten characters of "MVHLTPVEK*"; only index 6, where E became V, is
        // set.
        report.differences = {false, false, false, false, false, false, true, false, false, false};

        TEffetsMutations dialog;
        dialog.Show(report);
        QCOMPARE(dialog.Table()->rowCount(), 1);
        QCOMPARE(dialog.Table()->item(0, 0)->text(), QStringLiteral("g.20A>T"));
        QCOMPARE(dialog.Table()->item(0, 1)->text(), QStringLiteral("faux-sens"));
        QCOMPARE(dialog.Table()->item(0, 2)->text(), QStringLiteral("p.Glu7Val"));
        QVERIFY(dialog.windowTitle().startsWith(QStringLiteral("Effets des mutations")));
        QVERIFY(!dialog.Table()->accessibleName().isEmpty());
        QVERIFY(!dialog.Proteins()->accessibleName().isEmpty());
        const QString html = ProteinesCoteACote(report);
        QVERIFY(html.contains(QStringLiteral("originale : MVHLTP")));
        // Only the residue flagged in differences gets the coloured bold span.
        QVERIFY(html.contains(QStringLiteral("#c80000;font-weight:bold\">V</span>")));
        QVERIFY(dialog.Proteins()->toPlainText().contains(QStringLiteral("mutante   : MVHLTPVEK*")));
    }

    // Beta-globin with the sickle-cell substitution and a deletion; with
    // TAVORIX_SCREENSHOT set the report is saved there for the documentation.
    void ReportOfBetaGlobin() {
        std::vector<TSequenceGen> records;
        QVERIFY(ReadSequenceFile(test::TestDataDir() / "effects" / "hbb_cds.fasta", 0, records).Ok());
        TSequenceGen& hbb = records.front();
        // A substitution to T at 20 and a deletion at 301; the single-base deletion is what row 1
        // reports as a frame shift.
        hbb.AddEdit({EditKind::Substitution, 20, 'T'});
        hbb.AddEdit({EditKind::Deletion, 301, ' '});
        TEffetsMutations dialog;
        dialog.Show(ConstruireRapport(hbb, 0, TranslationModes::ToFirstStop));
        QCOMPARE(dialog.Table()->rowCount(), 2);
        QCOMPARE(dialog.Table()->item(0, 2)->text(), QStringLiteral("p.Glu7Val"));
        QCOMPARE(dialog.Table()->item(1, 1)->text(), QStringLiteral("décalage du cadre"));
        const QString picture = qEnvironmentVariable("TAVORIX_SCREENSHOT");
        // The picture is saved only when the environment variable names a file; grab renders the
        // dialog without showing it.
        if (!picture.isEmpty()) QVERIFY(dialog.grab().save(picture));
    }

    // The open report follows the edits of its window: a new mutation joins
    // it, "Annuler tout" empties it. While mutations are simulated the window
    // says so under the rows, beside the line naming the edited sequence.
    void ReportFollowsTheEditsAndSimulationShows() {
        QWidget owner;
        ScriptedMessages messages;
        // Both lambdas capture messages by reference; messages outlives commands and window
        // because it is declared before them.
        TSequenceCommands commands(&owner, [&messages]() -> UserMessages& { return messages; });
        TChildSeqGen window([&messages]() -> UserMessages& { return messages; });
        commands.Wire(window);
        window.Set().FillRow(0, test::MakeSequence("gene", "ATGGCAGCTAAATAA"));
        window.Set().Row(0).checked = true;
        window.resize(800, 300);
        window.RowsChanged();
        window.show();
        // Waits until the window is exposed, so the isVisible checks on its labels mean something.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* sign = window.findChild<QLabel*>(QStringLiteral("SigneSimulation"));
        auto* bottom = window.findChild<QLabel*>(QStringLiteral("PanInfoBas"));
        QVERIFY(sign != nullptr && bottom != nullptr);
        QVERIFY(!sign->isVisible());

        window.Command(SeqCommand::MutationSimulation)->trigger();
        QVERIFY(sign->isVisible());
        QCOMPARE(sign->accessibleName(), QStringLiteral("Simulation de mutations"));
        QVERIFY(bottom->isVisible());
        QCOMPARE(bottom->text(), QStringLiteral("Première séquence cochée (éditable) : gene"));
        // With simulation on, a letter key replaces the residue under the cursor.
        window.HandleKey('T'); // the first residue, A, becomes T
        window.Command(SeqCommand::MutationEffects)->trigger();
        // The report dialog is found as a child of the sequence window that opened it.
        auto* dialog = window.findChild<TEffetsMutations*>();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        QCOMPARE(dialog->Table()->rowCount(), 1);
        const QString first = dialog->Table()->item(0, 0)->text();
        QVERIFY2(first.startsWith(QStringLiteral("g.1A>T")), qPrintable(first));
        // 39 moves the cursor right, so 'C' edits the second residue and adds a second row to the
        // open report.
        window.HandleKey(39); // Right
        window.HandleKey('C');
        QCOMPARE(dialog->Table()->rowCount(), 2);
        window.Command(SeqCommand::MutationUndoAll)->trigger();
        // "Undo all" empties the report, yet the dialog stays open.
        QCOMPARE(dialog->Table()->rowCount(), 0);
        QVERIFY(!dialog->Proteins()->toPlainText().contains(QStringLiteral("g.1A>T")));

        // A second trigger turns simulation off and hides both labels.
        window.Command(SeqCommand::MutationSimulation)->trigger();
        QVERIFY(!sign->isVisible());
        QVERIFY(!bottom->isVisible());
    }
};

} // namespace tavorix

QTEST_MAIN(tavorix::TestEffetsMutations)
#include "test_effets_mutations.moc"
