// The information window: captions, the text, the table in numbers or
// percentages with the locale's decimal separator, and both copies.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "seqwindow/sequence_fixtures.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/info_seq.h"
#include "seqwindow/ui/seq_commands.h"
#include "structure/open_pdb.h"
#include "support/testsupport.h"
#include "support/ui/accessible_names.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;
using test::MakeSequence;

namespace {

// Assumes the cell has an item; a missing one would dereference null.
QString Cell(const TInfoSeq& window, int row, int column) { return window.Table()->item(row, column)->text(); }

// Every cell is drawn whole on one line: its column is at least as wide as
// the style needs for it (text and margins), and no row is taller than one line.
void ExpectReadable(QTableWidget* table) {
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            const QModelIndex index = table->model()->index(r, c);
            QStyleOptionViewItem option;
            option.initFrom(table);
            option.font = table->font();
            // The width the delegate asks for this cell with the table's own font and style; a
            // narrower column would elide the text.
            const int needed = table->itemDelegate()->sizeHint(option, index).width();
            QVERIFY2(
                table->columnWidth(c) >= needed,
                qPrintable(
                    QStringLiteral("row %1 column %2: %3 < %4").arg(r).arg(c).arg(table->columnWidth(c)).arg(needed)));
            // Under two font lines tall, so no cell is drawn on two lines.
            QVERIFY(table->rowHeight(r) < 2 * QFontMetrics(table->font()).height());
        }
    // Wrapping off: otherwise a narrow column could wrap its text rather than fail the width
    // check.
    QVERIFY(!table->wordWrap());
}

} // namespace

// acgtn holds one each of A, C, G, T plus an N; vide is empty and exercises the no-percentage
// case.
class TestInfoWindow : public QObject {
    Q_OBJECT
    TSequenceGen acgtn = MakeSequence("acgtn", "ACGTN");
    TSequenceGen empty = MakeSequence("vide", "");

    // Both sequences, with the flag set to true, which these tests show as the base-composition
    // table; aminoAcidTableWithoutTheDnaRow passes false and gets the amino-acid table.
    TInfoSource Source() { return {{&acgtn, &empty}, true}; }

private slots:
    // The French locale makes the decimal separator a comma, hence "20,00".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void percentagesWithTheLocaleSeparator() {
        TInfoSeq window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Informations sur les séquences"));
        window.ShowFor([this] { return Source(); });
        QCOMPARE(window.Title()->text(), QStringLiteral("Tableau de la composition en bases (pourcentages)"));
        QCOMPARE(window.Table()->columnCount(), 6);
        QCOMPARE(Cell(window, 0, 1), QStringLiteral("A"));
        QCOMPARE(Cell(window, 1, 0), QStringLiteral("acgtn"));
        // Each of A, G, C and T is 1 of the 5 residues, 20 %; the N counts in none of the columns,
        // and column 5, U, shows 0,00.
        for (int column = 1; column <= 4; ++column)
            QCOMPARE(Cell(window, 1, column), QStringLiteral("20,00"));
        QCOMPARE(Cell(window, 1, 5), QStringLiteral("0,00"));
        // An empty sequence shows "-" rather than dividing by a length of zero.
        QCOMPARE(Cell(window, 2, 1), QStringLiteral("-")); // no percentage of an empty sequence
        QVERIFY(window.Table()->columnWidth(1) >= 72);
        QVERIFY(window.Text()->toPlainText().startsWith(QStringLiteral("Séquence : acgtn. Longueur : 5 bases.")));
        const QStringList unnamed = test::UnnamedControls(&window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        QCOMPARE(test::AccessibleName(window.Table()), window.Title()->text());
    }

    void switchingToNumbersRefillsAtOnce() {
        TInfoSeq window;
        window.ShowFor([this] { return Source(); });
        // The first radio of the window chooses counts; the table is filled again at once.
        window.findChild<QRadioButton*>()->setChecked(true); // "nombre", the first choice
        QVERIFY(!window.Percentages());
        QCOMPARE(window.Title()->text(), QStringLiteral("Tableau de la composition en bases (nombres)"));
        QCOMPARE(Cell(window, 1, 1), QStringLiteral("1"));
        // In counts the empty sequence shows 0, not "-".
        QCOMPARE(Cell(window, 2, 1), QStringLiteral("0"));
    }

    void aminoAcidTableWithoutTheDnaRow() {
        TInfoSeq window;
        // RNA with the flag false still gets the amino-acid table: a name column plus 20 residues,
        // starting with Ala.
        TSequenceGen rna = MakeSequence("arn", "ACGU", SequenceType::Rna);
        window.ShowFor([&rna] { return TInfoSource{{&rna}, false}; });
        QCOMPARE(window.Table()->columnCount(), 21);
        QCOMPARE(Cell(window, 0, 1), QStringLiteral("Ala"));
        QCOMPARE(window.Title()->text(), QStringLiteral("Tableau de la composition en acides aminés (pourcentages)"));
    }

    void hemoglobinChainsAreReadableAtTenTwentyFourBySevenSixtyEight() {
        TSequenceSet rows;
        TListeMoleculesPDB molecules;
        const PdbOpenResult opened =
            OpenPdbFile((test::ExamplesDir() / "hemoglobine.pdb").string(), false, rows, molecules);
        QVERIFY(opened.Ok());
        // Four chains read from the example PDB file become four rows.
        QCOMPARE(rows.Count(), 4);
        TInfoSeq window;
        window.ShowFor([&rows] {
            TInfoSource source;
            for (int i = 0; i < rows.Count(); ++i)
                source.sequences.push_back(&rows.Sequence(i));
            return source;
        });
        QVERIFY(window.Percentages());
        // With the default source the window shows percentages, written with a comma.
        QVERIFY(Cell(window, 1, 1).contains(QLatin1Char(',')));
        ExpectReadable(window.Table());
        // At 1024 x 768 the window fits the screen and shows every row.
        const QSize size = window.FittingSize(QSize(1024, 768));
        QVERIFY(size.width() <= 1024 && size.height() <= 768);
        window.resize(size);
        // Lets the resize and layout events run before the viewport is measured.
        QTest::qWait(0);
        // The viewport is at least as tall as all the rows together, so no row is scrolled out of
        // view.
        QVERIFY(window.Table()->viewport()->height() >= window.Table()->verticalHeader()->length());
        // Without any sequence the headings are still read whole.
        window.ShowFor([] { return TInfoSource{}; });
        QCOMPARE(Cell(window, 0, 1), QStringLiteral("Ala"));
        ExpectReadable(window.Table());
    }

    void copiesTheTableAndTheText() {
        TInfoSeq window;
        // Counts are chosen before filling, so the copy holds whole numbers.
        window.SetPercentages(false);
        window.ShowFor([this] { return Source(); });
        window.CopyTable();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("\tA\tG\tC\tT\tU\nacgtn\t1\t1\t1\t1\t0\nvide\t0\t0\t0\t0\t0\n"));
        window.CopyText();
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Séquence : vide. Longueur : 0 bases.")));
    }

    void theWindowCommandShowsIt() {
        QWidget owner;
        ScriptedMessages messages;
        const TSequenceCommands commands(&owner, [&]() -> UserMessages& { return messages; });
        // Tools gives access to the tool windows the commands own, here the information window.
        const TSequenceCommandTools& tools = commands.Tools();
        TChildSeqGen sequences([&]() -> UserMessages& { return messages; });
        commands.Wire(sequences);
        sequences.Set().FillRow(0, acgtn);
        sequences.RowsChanged();
        QVERIFY(sequences.Command(SeqCommand::Information)->isEnabled());
        sequences.Command(SeqCommand::Information)->trigger();
        QVERIFY(tools.information->isVisible());
        // A heading row plus the one filled sequence row.
        QCOMPARE(tools.information->Table()->rowCount(), 2);
    }
};

QTEST_MAIN(TestInfoWindow)
#include "test_info_window.moc"
