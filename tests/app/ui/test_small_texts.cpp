// Small texts of the windows: a question's sign stays with its last word,
// "Identification" is never cut, a protein row gets no empty nucleic line
// beside DNA rows, and "Symboles utilisés" lists every base code the enzyme
// sites use.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>

#include "align/ui/child_seq_align.h"
#include "app/ui/codage.h"
#include "app/ui/tavorix_main.h"
#include "app/unsaved_work.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

// The "Identification" caption of a window, and whether it shows whole once
// its column is squeezed as narrow as the splitter lets it.
bool CaptionShowsWhole(QWidget& window) {
    // The caption is found by its text alone. If several labels read "Identification", the last
    // one that findChildren returns is kept, and a window without any such label fails the check.
    QLabel* caption = nullptr;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Identification")) caption = label;
    if (caption == nullptr) return false;
    // Only a two-pane splitter that contains the caption is resized. Asking for a zero-wide first
    // pane pushes it down to the smallest width the splitter allows and gives the rest to the
    // second pane.
    for (QSplitter* splitter : window.findChildren<QSplitter*>())
        if (splitter->count() == 2 && splitter->isAncestorOf(caption)) splitter->setSizes({0, 4000});
    // New splitter sizes reach the label's geometry only once the pending layout events have run,
    // so the widths are read after processing them.
    QApplication::processEvents();
    // Both conditions must hold. The label must be as wide as its text in its own font, and its
    // right edge must lie inside its parent. Example: a text needing 90 px in a label 90 px wide,
    // whose right edge is at 120 inside a parent 110 px wide, still counts as cut.
    const int needed = caption->fontMetrics().horizontalAdvance(caption->text());
    return caption->width() >= needed && caption->geometry().right() < caption->parentWidget()->width();
}

} // namespace

// init starts a fresh workbench for each test and cleanup stops it, so windows opened by one test
// never reach the next.
class TestSmallTexts : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

private slots:
    void init() { StartWorkbench(); }
    void cleanup() { StopWorkbench(); }

    void theQuitQuestionKeepsItsSignWithItsLastWord() {
        QString shown;
        // A zero-delay single shot runs once the event loop turns, which happens inside the modal
        // box that AskSave opens. It records the box's text and clicks "Annuler" so that AskSave
        // can return. If no modal box is up at that moment, nothing is recorded and the checks
        // below fail on the empty text.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            shown = box->text();
            box->findChild<QPushButton*>(QStringLiteral("Annuler"))->click();
        });
        QtUserMessages messages(main.get());
        QCOMPARE(messages.AskSave(UnsavedWorkQuestion(true, true)), SaveAnswer::Cancel);
        QVERIFY2(shown.endsWith(QStringLiteral("continuer\u00a0?")), qPrintable(shown));
        QVERIFY(!shown.contains(QStringLiteral(" ?")));
        // Every box of the workbench says its texts so.
        QCOMPARE(MessageBoxText("Tout Effacer ?"), QStringLiteral("Tout Effacer\u00a0?"));
        // Each of ":", ";" and "!" gets its own no-break space, so three replacements are made in
        // this one string.
        QCOMPARE(MessageBoxText("Fichier : a.edi ; b.edi !"),
                 QStringLiteral("Fichier\u00a0: a.edi\u00a0; b.edi\u00a0!"));
    }

    void identificationIsNeverCut() {
        main->OpenFiles({test::ExamplesDir() / "pPCP1.edi", test::ExamplesDir() / "globines.aln"}, false);
        QVERIFY(main->SequenceWindow() != nullptr);
        QVERIFY(main->AlignmentWindow() != nullptr);
        QVERIFY(CaptionShowsWhole(*main->SequenceWindow()));
        QVERIFY(CaptionShowsWhole(*main->AlignmentWindow()));
    }

    void aProteinBesideDnaShowsOnlyItsOwnRow() {
        // A DNA file and a protein structure are loaded in a single call, and the window must then
        // hold more than one sequence.
        main->OpenFiles({test::ExamplesDir() / "pPCP1.edi", test::ExamplesDir() / "hemoglobine.pdb"}, false);
        TChildSeqGen& window = *main->SequenceWindow();
        QVERIFY(window.Set().Count() > 1);
        QVERIFY(window.View().ShowRow(RowKind::Dna5to3));
        QVERIFY(window.View().ShowRow(RowKind::Protein));
        // Redraw rebuilds Frame().rows, and the loop below reads those rows.
        window.Redraw();
        bool sawDnaRowOfTheDna = false;
        for (const TSeqRowPaint& row : window.Frame().rows) {
            const TSequenceGen& sequence = window.Set().Sequence(row.sequenceIndex);
            if (sequence.Type() == SequenceType::Protein)
                QVERIFY2(row.kind == RowKind::Protein, qPrintable(QString::number(row.sequenceIndex)));
            else if (row.kind == RowKind::Dna5to3)
                sawDnaRowOfTheDna = true;
        }
        // Without this flag, the test would also pass if no DNA row were painted at all.
        QVERIFY(sawDnaRowOfTheDna);
    }

    void symbolsListEveryBaseCodeOfTheEnzymeSites() {
        QStringList texts;
        for (QLabel* label : main->SymbolsWindow()->findChildren<QLabel*>())
            texts << label->text();
        const QString all = texts.join(QLatin1Char('\n'));
        // Each code is searched for with " :" after it, anywhere in the joined label texts. The
        // two checks below instead need a whole label to match exactly, including the double space
        // after ";".
        for (const char* code : {"N :", "R :", "Y :", "M :", "K :", "S :", "W :", "H :", "B :", "V :", "D :"})
            QVERIFY2(all.contains(QString::fromLatin1(code)), code);
        QVERIFY(texts.contains(QStringLiteral("M : A ou C ;  K : G ou T")));
        QVERIFY(texts.contains(QStringLiteral("H : A, C ou T (pas G)")));
    }
};

QTEST_MAIN(TestSmallTexts)
#include "test_small_texts.moc"
