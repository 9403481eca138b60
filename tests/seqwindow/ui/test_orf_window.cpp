// "Cadres ouverts de lecture...": the ORFs of the checked nucleic rows,
// sorting by a header, showing an ORF in the sequence window, keeping the
// chosen ones as annotations, and following the rows.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/reading_frames_window.h"
#include "seqwindow/ui/seq_commands.h"
#include "support/ui/accessible_names.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

// commands is built once and keeps the ORF tool window across slots; each slot builds a fresh
// sequence window through Window(), and cleanup closes the tool and destroys that window.
class TestOrfWindow : public QObject {
    Q_OBJECT
    QWidget owner;
    std::unique_ptr<TSequenceCommands> commands;
    ScriptedMessages messages;
    std::unique_ptr<TChildSeqGen> window;

    // Row 0 "a": ORFs 1-9 (+, 2 codons) and 26-12 (-, 4 codons); row 1 a
    // protein; row 2 "b": 4-15 (+, 3 codons), a long stretch after it.
    TChildSeqGen& Window() {
        // Replacing the pointer destroys any window left by an earlier call.
        window = std::make_unique<TChildSeqGen>([this]() -> UserMessages& { return messages; });
        // Wired before the rows are filled, so the row changes reach the tool windows.
        commands->Wire(*window);
        const std::vector<std::tuple<const char*, std::string, SequenceType>> records = {
            {"a", "ATGAAATAGCCTTACCCGGGTTTCATCCCC", SequenceType::Dna5to3},
            {"prot", "MKVLAAGIM", SequenceType::Protein},
            {"b", "CCCATGAAACCCTAA" + std::string(300, 'C'), SequenceType::Dna5to3}};
        for (std::size_t i = 0; i < records.size(); ++i) {
            TSequenceGen sequence;
            sequence.name = std::get<0>(records[i]);
            sequence.residues = std::get<1>(records[i]);
            sequence.SetType(std::get<2>(records[i]));
            window->Set().FillRow(static_cast<int>(i), sequence);
            // Every row is checked, including the protein one, which the list must skip.
            window->Set().Row(static_cast<int>(i)).checked = true;
        }
        window->resize(500, 300);
        window->RowsChanged();
        return *window;
    }
    // The ORF window belongs to commands and not to the sequence window, so it outlives each
    // test's window.
    ReadingFramesWindow& Orfs() { return *commands->Tools().orfs; }
    // Reads one column top to bottom in the order shown, so sorting changes the result.
    QStringList Column(int column) {
        QStringList cells;
        for (int r = 0; r < Orfs().Table()->rowCount(); ++r)
            cells << Orfs().Table()->item(r, column)->text();
        return cells;
    }

private slots:
    void initTestCase() {
        commands = std::make_unique<TSequenceCommands>(&owner, [this]() -> UserMessages& { return messages; });
    }
    void cleanup() {
        Orfs().close();
        window.reset();
    }

    void listsTheOrfsOfTheCheckedNucleicRows() {
        TChildSeqGen& w = Window();
        QAction* command = w.Command(SeqCommand::OpenReadingFrames);
        QCOMPARE(command->text(), QStringLiteral("Cadres ouverts de lecture..."));
        QVERIFY(command->isEnabled());
        command->trigger();
        QVERIFY(Orfs().isVisible());
        QCOMPARE(Orfs().windowTitle(), QStringLiteral("Cadres ouverts de lecture"));
        // With the default minimum of 50 amino acids none of the short ORFs is listed.
        QCOMPARE(Orfs().Summary()->text(), QStringLiteral("0 ORF d'au moins 50 acides aminés"));
        Orfs().MinimumField()->setValue(1);
        // Lowering the minimum refills the list at once.
        QCOMPARE(Orfs().Summary()->text(), QStringLiteral("3 ORF d'au moins 1 acides aminés"));
        QCOMPARE(Column(0), (QStringList{"a", "a", "b"}));
        QCOMPARE(Column(1), (QStringList{"+", "-", "+"}));
        // The minus-strand ORF is given from 26 down to 12, its start above its end.
        QCOMPARE(Column(3), (QStringList{"1", "26", "4"}));
        QCOMPARE(Column(4), (QStringList{"9", "12", "15"}));
        QCOMPARE(Column(6), (QStringList{"2", "4", "3"}));
        QCOMPARE(test::UnnamedControls(&Orfs()), QStringList());
    }

    void aHeaderClickSortsAndASecondTurnsTheOrderRound() {
        Window().Command(SeqCommand::OpenReadingFrames)->trigger();
        Orfs().MinimumField()->setValue(1);
        QHeaderView* header = Orfs().Table()->horizontalHeader();
        const auto click = [header](int column) {
            // Clicks 5 pixels into the section, halfway down the header.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        };
        // The first click sorts column 6 ascending; the second turns the order round.
        click(6);
        QCOMPARE(Column(6), (QStringList{"2", "3", "4"}));
        click(6);
        QCOMPARE(Column(6), (QStringList{"4", "3", "2"}));
        QCOMPARE(header->sortIndicatorSection(), 6);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    }

    void aRowClickShowsTheOrfInTheSequenceWindow() {
        TChildSeqGen& w = Window();
        w.Command(SeqCommand::OpenReadingFrames)->trigger();
        Orfs().MinimumField()->setValue(1);
        // Sorted by start, row 2 is the minus-strand ORF 26-12.
        Orfs().SortBy(3); // by start: 1, 4, 26-12
        QTableWidget* table = Orfs().Table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(2, 0)).center());
        QCOMPARE(w.View().ScrollPosition(), 6);
        // Emitting the signal directly for row 0, the ORF 1-9, scrolls the view back to the start.
        table->cellClicked(0, 0);
        QCOMPARE(w.View().ScrollPosition(), 0);
    }

    void theChosenOrfsBecomeAnnotations() {
        TChildSeqGen& w = Window();
        w.Command(SeqCommand::OpenReadingFrames)->trigger();
        Orfs().MinimumField()->setValue(1);
        QTableWidget* table = Orfs().Table();
        // selectRow picks row 1 (26-12); Select with Rows then adds row 2 (4-15) without dropping
        // row 1.
        table->selectRow(1);
        table->setCurrentCell(2, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        Orfs().KeepButton()->click();
        QCOMPARE(w.Set().Sequence(0).AnnotationCount(), 1);
        QCOMPARE(w.Set().Sequence(0).GetAnnotation(0).label, std::string("ORF 26-12"));
        // The annotation of the minus-strand ORF starts at its lower end, 12.
        QCOMPARE(w.Set().Sequence(0).GetAnnotation(0).first, 12);
        QCOMPARE(w.Set().Sequence(2).AnnotationCount(), 1);
        QCOMPARE(w.Set().Sequence(2).GetAnnotation(0).label, std::string("ORF 4-15"));
        // Kept once, and the table keeps its choice.
        Orfs().KeepButton()->click();
        // Keeping the same choice again adds no duplicate annotation.
        QCOMPARE(w.Set().Sequence(0).AnnotationCount(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().size(), 2);
    }

    void followsTheRowsOfItsWindow() {
        TChildSeqGen& w = Window();
        w.Command(SeqCommand::OpenReadingFrames)->trigger();
        Orfs().MinimumField()->setValue(1);
        // Unchecking row 0 removes its two ORFs; only b's remains.
        w.Set().Row(0).checked = false;
        w.RowsChanged();
        QCOMPARE(Column(0), (QStringList{"b"}));
        w.Set().Row(2).checked = false;
        w.RowsChanged();
        QCOMPARE(Orfs().Table()->rowCount(), 0);
        // Only the protein row is still checked, and it alone does not enable the command.
        QVERIFY(!w.Command(SeqCommand::OpenReadingFrames)->isEnabled());
        // The sequence window is destroyed while the ORF window stays open.
        window.reset();
        Orfs().MinimumField()->setValue(2); // its window gone: an empty list, no crash
        QCOMPARE(Orfs().Table()->rowCount(), 0);
    }
};

QTEST_MAIN(TestOrfWindow)
#include "test_orf_window.moc"
