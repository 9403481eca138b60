// The workbench model without any window: files opened and routed into
// documents, added, marked saved, closed; the observers hear each step.
#include <gtest/gtest.h>

#include "align/posix_aligner.h"
#include "app/workbench.h"
#include "core/encoding.h"
#include "enzymes/digestion_view.h"
#include "support/testsupport.h"

using namespace tavorix;

namespace {

// Writes down what the workbench tells, one word per event.
struct Journal : TWorkbenchObserver {
    // The events are kept in the order the workbench sends them, and the tests compare the whole
    // list, so both order and content are checked.
    std::vector<std::string> events;
    void DocumentAdded(DocumentId id, DocumentKind kind) override {
        // A document id is shown as its number. The numbers are shared across kinds: in the
        // comparison test the sequences opened first are 1 and the alignment opened after them is
        // 2.
        events.push_back((kind == DocumentKind::Sequences ? "sequences " : "alignment ") + std::to_string(id.value));
    }
    void RowsLoaded(DocumentId id) override { events.push_back("loaded " + std::to_string(id.value)); }
    void RowsChanged(DocumentId id) override { events.push_back("changed " + std::to_string(id.value)); }
    void AlignmentReplaced(DocumentId id) override { events.push_back("aligned " + std::to_string(id.value)); }
    void MoleculesChanged() override { events.push_back("molecules"); }
    void ComparisonsKept(DocumentId alignment, DocumentId sequences) override {
        events.push_back("kept " + std::to_string(alignment.value) + " " + std::to_string(sequences.value));
    }
    void DocumentClosing(DocumentId id) override { events.push_back("closing " + std::to_string(id.value)); }
    void TitlesChanged() override { events.push_back("titles"); }
};

class WorkbenchTest : public testing::Test {
protected:
    // The journal is added before any step, so it also hears the events of the first document.
    void SetUp() override { workbench.AddObserver(journal); }
    // Writes the text into the test's temporary directory and returns the full path, so each test
    // opens real files.
    std::filesystem::path Fixture(const std::string& name, const std::string& text) {
        test::WriteFile(dir / name, text);
        return dir / name;
    }
    // Collects the label of every row of a sequence document, in row order.
    std::vector<std::string> Labels(DocumentId id) {
        std::vector<std::string> labels;
        const TSequenceSet& rows = workbench.Rows(id);
        for (int i = 0; i < rows.Count(); ++i)
            labels.push_back(rows.Row(i).label);
        return labels;
    }

    test::TempDir dir;
    TWorkbench workbench;
    Journal journal;
};

TEST_F(WorkbenchTest, EachLoadMakesADocumentBesideTheOthersAndAddAppendsToTheCurrentOne) {
    const auto a = Fixture("a.txt", ">a1\nACGT\n");
    const auto b = Fixture("b.txt", ">b1\nGGCC\n>b2\nTTAA\n");
    // false is "Charger" and makes a document; true is "Ajouter" and fills the current one, as the
    // calls below show.
    const FileOpenResult first = workbench.OpenFile(a, false);
    ASSERT_TRUE(first.Ok()) << first.text;
    EXPECT_EQ(first.route, FileRoute::Sequences);
    const DocumentId id = first.document;
    ASSERT_TRUE(id);
    EXPECT_EQ(workbench.CurrentSequences(), id);
    // A single load sends three events, in this order: the new document, its rows loaded, then the
    // titles.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"sequences 1", "loaded 1", "titles"}));
    // "Charger" of three files: the first makes a new document, the others add to it.
    const auto results = workbench.OpenFiles({b, a, b}, false);
    ASSERT_EQ(results.size(), 3u);
    const DocumentId second = results[0].document;
    EXPECT_NE(second, id);
    for (const FileOpenResult& result : results)
        EXPECT_EQ(result.document, second);
    EXPECT_EQ(Labels(second), (std::vector<std::string>{"b1", "b2", "a1", "b1", "b2"}));
    EXPECT_EQ(Labels(id), std::vector<std::string>{"a1"}); // the first document is untouched
    EXPECT_EQ(workbench.CurrentSequences(), second);
    // "Ajouter" fills the document in front.
    workbench.SetCurrent(id);
    (void)workbench.OpenFile(b, true);
    // After SetCurrent(id), adding b puts its two rows after id's one row, giving 1 + 2 = 3. The
    // other document stays at 5 rows.
    EXPECT_EQ(workbench.Rows(id).Count(), 3);
    EXPECT_EQ(workbench.Rows(second).Count(), 5);
    // Sequence documents are listed in the order they were made.
    EXPECT_EQ(workbench.Documents(DocumentKind::Sequences), (std::vector<DocumentId>{id, second}));
    // "Enregistrer" writes back into the file "Charger" read.
    EXPECT_EQ(workbench.FileOf(id), std::filesystem::absolute(a));
    EXPECT_EQ(workbench.FileOf(second), std::filesystem::absolute(b));
    // Closing the one in front makes the other current.
    workbench.CloseDocument(id);
    EXPECT_EQ(workbench.CurrentSequences(), second);
}

// Titles carry the file's name after the window's caption; documents of the
// same name are told apart by their rank.
TEST_F(WorkbenchTest, TitlesNameTheFileAndNumberTheSameNames) {
    const auto a = Fixture("a.txt", ">a1\nACGT\n");
    // A blank document's title is the window caption alone, with no file part.
    const DocumentId blank = workbench.NewSequenceDocument();
    EXPECT_EQ(workbench.Title(blank), Fr("Séquences"));
    // The first file goes into the empty document made before it.
    EXPECT_EQ(workbench.OpenFile(a, false).document, blank);
    // The loaded file's name is joined to the caption with a dash.
    EXPECT_EQ(workbench.Title(blank), Fr("Séquences — a.txt"));
    // A second load of the same file makes another document, whose title gets the rank (2) as the
    // second one of that name.
    const DocumentId again = workbench.OpenFile(a, false).document;
    EXPECT_EQ(workbench.Title(again), Fr("Séquences — a.txt (2)"));
    // An alignment document takes its own caption before the file name.
    const DocumentId alignment = workbench.OpenFile(test::ExamplesDir() / "globines.aln", false).document;
    EXPECT_EQ(workbench.Title(alignment), Fr("Alignement de Séquences — globines.aln"));
    TSequenceGen typed;
    typed.name = "tapee";
    typed.residues = "ACGT";
    // The typed sequence goes into the current document, which is the blank one just made. As no
    // file was read into it, its title stays the caption alone.
    const DocumentId entered = workbench.NewSequenceDocument();
    EXPECT_EQ(workbench.AddEnteredSequences({typed}), entered);
    EXPECT_EQ(workbench.Title(entered), Fr("Séquences"));
    // Once the first a.txt document is closed, the other is the only one of its name and drops its
    // rank. The last event sent is the titles change.
    workbench.CloseDocument(blank);
    EXPECT_EQ(workbench.Title(again), Fr("Séquences — a.txt"));
    EXPECT_EQ(journal.events.back(), "titles");
}

TEST_F(WorkbenchTest, FilesAreRoutedByExtension) {
    struct Case {
        std::filesystem::path file;
        FileRoute route;
        DocumentKind kind;
        int rows;
    };
    // The extension picks the route. .edi and .gb go to sequence documents, .aln to an alignment
    // document, and .pdb to a sequence document with one row per chain (two chains give two rows).
    const Case cases[] = {
        {test::ExamplesDir() / "pPCP1.edi", FileRoute::Sequences, DocumentKind::Sequences, 1},
        {test::ExamplesDir() / "globines.aln", FileRoute::ClustalAlignment, DocumentKind::Alignment, 7},
        {test::TestDataDir() / "structure" / "two_chains.pdb", FileRoute::Pdb, DocumentKind::Sequences, 2},
        {test::TestDataDir() / "files" / "cor6_6.gb", FileRoute::Sequences, DocumentKind::Sequences, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        // A fresh workbench for each case, so each file must give exactly one document of its
        // kind.
        TWorkbench fresh;
        const FileOpenResult result = fresh.OpenFile(c.file, false);
        ASSERT_TRUE(result.Ok()) << result.text;
        EXPECT_EQ(result.route, c.route);
        EXPECT_EQ(fresh.Documents(c.kind), std::vector<DocumentId>{result.document});
        if (c.kind == DocumentKind::Sequences)
            EXPECT_EQ(fresh.Rows(result.document).Count(), c.rows);
        else
            EXPECT_EQ(fresh.Alignment(result.document).RowCount(), c.rows);
    }
}

TEST_F(WorkbenchTest, EachAlignmentFileIsADocumentOfItsOwnAndABadOneChangesNothing) {
    const FileOpenResult first = workbench.OpenFile(test::ExamplesDir() / "globines.aln", false);
    ASSERT_TRUE(first.Ok());
    // A CLUSTAL header with no rows fails with a message and leaves the first alignment at its 7
    // rows.
    const FileOpenResult bad = workbench.OpenFile(Fixture("vide.aln", "CLUSTAL\n\n"), false);
    EXPECT_TRUE(bad.Is(FileOpenReason::Failed));
    EXPECT_FALSE(bad.text.empty());
    EXPECT_EQ(workbench.Alignment(first.document).RowCount(), 7);
    // Reading the same file again still makes a separate alignment document, and the new one
    // becomes current.
    const FileOpenResult again = workbench.OpenFile(test::ExamplesDir() / "globines.aln", false);
    EXPECT_NE(again.document, first.document);
    EXPECT_EQ(workbench.Alignment(first.document).RowCount(), 7);
    EXPECT_EQ(workbench.CurrentAlignment(), again.document);
    // The failed file sent no event; only the two good reads appear, each with its three events.
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"alignment 1", "aligned 1", "titles", "alignment 2", "aligned 2", "titles"}));
}

TEST_F(WorkbenchTest, FileErrorsStopTheCommandAndLeaveTheRows) {
    const auto good = Fixture("bon.txt", ">x\nACGT\n>y\nGG\n");
    // The missing file fails first, and OpenFiles stops there. There is one result, the good file
    // is never read, and no document exists.
    const auto results = workbench.OpenFiles({dir / "absent.edi", good}, false);
    ASSERT_EQ(results.size(), 1u); // the remaining files are not read
    EXPECT_TRUE(results[0].Is(FileOpenReason::Failed));
    EXPECT_TRUE(workbench.Documents(DocumentKind::Sequences).empty());
    // A file without records says so; the next one is read.
    const auto after = workbench.OpenFiles({Fixture("vide.txt", ""), good}, false);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(after[0].Is(FileOpenReason::NothingInFile));
    EXPECT_EQ(after[0].text, Fr("Aucune séquence dans le fichier vide.txt"));
    EXPECT_EQ(workbench.Rows(after[1].document).Count(), 2);
    // A binary file added with true fails and leaves the document's two rows as they were.
    const FileOpenResult binary = workbench.OpenFile(Fixture("binaire.edi", std::string("\0\x01\x02\xFF", 4)), true);
    EXPECT_FALSE(binary.Ok());
    EXPECT_EQ(workbench.Rows(after[1].document).Count(), 2);
}

TEST_F(WorkbenchTest, ACancelledReadChangesNothing) {
    // SetLongWork replaces how a read is run. The callback gets the label and the work; returning
    // false without running the work makes the read end as Cancelled.
    workbench.SetLongWork([](const std::string& label, std::function<void()>) {
        EXPECT_EQ(label, Fr("Lecture de a.txt..."));
        return false;
    });
    const FileOpenResult result = workbench.OpenFile(Fixture("a.txt", ">a1\nACGT\n"), false);
    // A cancelled read is not one the command goes on from, and it sends no event because no
    // document was made.
    EXPECT_TRUE(result.Is(FileOpenReason::Cancelled));
    EXPECT_FALSE(result.GoesOn());
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(WorkbenchTest, RowsReadAreOnDiskUntilChangedAndSavedWhenEveryRowWasWritten) {
    const auto a = Fixture("a.txt", ">a1\nACGT\n>a2\nTTTT\n");
    const DocumentId id = workbench.OpenFile(a, false).document;
    EXPECT_FALSE(workbench.HasUnsavedChanges(id));
    // Changing the residues directly stands for an edit; the rows then differ from what was read.
    workbench.Rows(id).Sequence(0).residues = "ACGTA"; // as an edit would
    EXPECT_TRUE(workbench.HasUnsavedChanges(id));
    // Rows added to changed rows stay changed; added to saved rows, they are on disk.
    (void)workbench.OpenFile(a, true);
    EXPECT_TRUE(workbench.HasUnsavedChanges(id));
    // The writers write the checked rows only: unchecked rows stay unsaved.
    workbench.Rows(id).CheckAll(true);
    workbench.Rows(id).Row(1).checked = false;
    workbench.MarkSaved(id);
    EXPECT_TRUE(workbench.HasUnsavedChanges(id));
    workbench.Rows(id).CheckAll(true);
    // Once every row is checked and saved, adding the same file again leaves the document saved,
    // since the rows it adds are what the file holds.
    workbench.MarkSaved(id);
    EXPECT_FALSE(workbench.HasUnsavedChanges(id));
    (void)workbench.OpenFile(a, true);
    EXPECT_FALSE(workbench.HasUnsavedChanges(id));
}

TEST_F(WorkbenchTest, EnteredSequencesJoinTheCurrentDocumentOrMakeOne) {
    TSequenceGen typed;
    typed.name = "tapee";
    typed.residues = "ACGT";
    // With no sequence document open, entered sequences make a new one. It has no file and starts
    // out unsaved.
    const DocumentId id = workbench.AddEnteredSequences({typed});
    EXPECT_EQ(Labels(id), std::vector<std::string>{"tapee"});
    EXPECT_TRUE(workbench.HasUnsavedChanges(id));
    EXPECT_TRUE(workbench.FileOf(id).empty());
    // A later entry joins the same document, so its one row plus two more gives 3.
    EXPECT_EQ(workbench.AddEnteredSequences({typed, typed}), id);
    EXPECT_EQ(workbench.Rows(id).Count(), 3);
    // Entries send "changed", not "loaded", and send no titles event.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"sequences 1", "changed 1", "changed 1"}));
}

TEST_F(WorkbenchTest, PdbChainsJoinTheMoleculesAndClosingForgetsThem) {
    const auto pdb = test::TestDataDir() / "structure" / "two_chains.pdb";
    const FileOpenResult opened = workbench.OpenFile(pdb, false);
    ASSERT_TRUE(opened.Ok()) << opened.text;
    EXPECT_EQ(opened.statusLine, Fr("Fichier PDB : ") + std::filesystem::absolute(pdb).string());
    // The PDB load registers one molecule. Its chain 1 points at the document's own row 1, as the
    // address comparison shows.
    ASSERT_EQ(workbench.Molecules().Count(), 1);
    EXPECT_EQ(workbench.Molecules().At(0).Sequence(1), &workbench.Rows(opened.document).Sequence(1));
    EXPECT_TRUE(workbench.FileOf(opened.document).empty()); // written with "Enregistrer sous..." only
    // Closing the document clears that pointer and leaves no current sequence document. The events
    // are closing, molecules, then titles.
    workbench.CloseDocument(opened.document);
    EXPECT_FALSE(workbench.IsOpen(opened.document));
    EXPECT_FALSE(workbench.CurrentSequences());
    EXPECT_EQ(workbench.Molecules().At(0).Sequence(1), nullptr);
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"sequences 1", "loaded 1", "titles", "closing 1", "molecules", "titles"}));
    // The next file makes a new document.
    const FileOpenResult next = workbench.OpenFile(test::ExamplesDir() / "pPCP1.edi", false);
    // A closed document's id is not given to the next document.
    EXPECT_NE(next.document, opened.document);
}

// "Conserver comme annotation": the checked rows of the alignment become the
// comparisons of the sequences bearing their names, once the options are confirmed.
TEST_F(WorkbenchTest, KeepAsAnnotationGivesTheSequencesTheirComparison) {
    const DocumentId sequences = workbench.OpenFile(test::TestDataDir() / "align" / "dna.fasta", false).document;
    const DocumentId alignment =
        workbench.OpenFile(test::TestDataDir() / "align" / "dna_clustalw2.aln", false).document;
    ASSERT_TRUE(sequences && alignment);
    ComparisonDisplay values;
    int asked = 0;
    // The callback is asked for the display options. It returns true to confirm, and it is asked
    // once, for the first row; the other rows take the same options.
    const KeptComparisons kept = workbench.KeepAsAnnotation(alignment, sequences, values, [&asked](ComparisonDisplay&) {
        ++asked;
        return true;
    });
    EXPECT_EQ(kept.Count(), 4);
    // What was kept, and where, is said (in the alignment's order).
    EXPECT_EQ(kept.text, Fr("Les comparaisons de 4 séquences (seq_beta, seq_delta, seq_alpha, seq_gamma) ont été "
                            "conservées comme annotation dans « Séquences — dna.fasta » : leurs "
                            "régions identiques, équivalentes et apparentées y sont colorées."));
    EXPECT_EQ(asked, 1); // the first row's options, which the others take
    // The alignment also gets a comparison line.
    EXPECT_FALSE(workbench.Alignment(alignment).comparisonLine.empty());
    for (int i = 0; i < workbench.Rows(sequences).Count(); ++i)
        EXPECT_TRUE(workbench.Rows(sequences).Sequence(i).comparison.HasComparison()) << i;
    // The event names the alignment first, then the sequences.
    EXPECT_EQ(journal.events.back(), "kept 2 1");
    // A document that is gone keeps nothing.
    workbench.CloseDocument(sequences);
    // With the sequence document closed, nothing is kept and the text is empty. The empty options
    // callback is never reached.
    const KeptComparisons none = workbench.KeepAsAnnotation(alignment, sequences, values, {});
    EXPECT_EQ(none.Count(), 0);
    EXPECT_TRUE(none.text.empty());
}

// "Alignement" as a workbench command: the aligner's rows become a new
// alignment document named after the sequences, beside the open alignment,
// which stays as it was; a run that fails changes nothing.
TEST_F(WorkbenchTest, AlignmentOfASequenceDocumentIsANewAlignmentDocument) {
    // The test is skipped when no aligner program can be found.
    if (FindAlignerProgram().empty()) GTEST_SKIP() << "clustalw is not installed";
    const DocumentId sequences = workbench.OpenFile(test::TestDataDir() / "align" / "dna.fasta", false).document;
    const DocumentId open = workbench.OpenFile(test::ExamplesDir() / "globines.aln", false).document;
    ASSERT_TRUE(sequences && open);
    workbench.Rows(sequences).CheckAll(true);
    PosixAlignerPlatform platform({}, dir.path());
    AlignerJob job(platform, dir.path());
    // Start, Wait, then Finish: the new document comes only from FinishAlignment, which reports
    // the outcome of the finished job. That is why the return of Wait is ignored.
    workbench.StartAlignment(sequences, job);
    (void)job.Wait();
    const AlignmentRunResult result = workbench.FinishAlignment(sequences, job);
    ASSERT_TRUE(result.Ok()) << result.text;
    ASSERT_TRUE(result.alignment);
    EXPECT_NE(result.alignment, open);
    EXPECT_EQ(workbench.Alignment(open).RowCount(), 7); // the open alignment is untouched
    EXPECT_EQ(workbench.Alignment(result.alignment).RowCount(), workbench.Rows(sequences).Count());
    // One name is written for each row sent to the aligner; every row is checked, so that is every
    // row.
    EXPECT_EQ(result.writtenNames.size(), static_cast<std::size_t>(workbench.Rows(sequences).Count()));
    EXPECT_EQ(workbench.CurrentAlignment(), result.alignment);
    // SourceOf links the new alignment to the sequence document it came from; an alignment read
    // from a file has no source.
    EXPECT_EQ(workbench.SourceOf(result.alignment), sequences);
    EXPECT_FALSE(workbench.SourceOf(open));
    EXPECT_EQ(workbench.Title(result.alignment), Fr("Alignement de Séquences — dna.fasta"));
    EXPECT_EQ(journal.events.back(), "titles");
}

TEST_F(WorkbenchTest, AnAlignmentThatFailsMakesNoDocument) {
    const DocumentId sequences = workbench.OpenFile(test::TestDataDir() / "align" / "dna.fasta", false).document;
    struct Case {
        const char* what;
        std::string program;
        bool check;
        AlignReason reason;
    };
    // The first case checks only row 0, leaving a single row, which gives NothingToAlign. The
    // second checks every row but points at a program that does not exist.
    const Case cases[] = {
        {"one row checked", "", false, AlignReason::NothingToAlign},
        {"no aligner", (dir.path() / "absent-aligner").string(), true, AlignReason::AlignerNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        workbench.Rows(sequences).CheckAll(c.check);
        workbench.Rows(sequences).Row(0).checked = true;
        PosixAlignerPlatform platform(c.program, dir.path());
        AlignerJob job(platform, dir.path());
        workbench.StartAlignment(sequences, job);
        (void)job.Wait();
        const AlignmentRunResult result = workbench.FinishAlignment(sequences, job);
        EXPECT_TRUE(result.Is(c.reason)) << result.text;
        EXPECT_FALSE(result.alignment);
        // Neither failure makes an alignment document.
        EXPECT_TRUE(workbench.Documents(DocumentKind::Alignment).empty());
    }
}

// A cancel asked before Begin is dropped. While busy, a cancel is recorded and Busy turns false.
// End clears the request, so the next wait starts without one.
TEST(LongWait, EscapeCancelsOnlyWhileBusy) {
    TLongWait wait;
    wait.RequestCancel();
    EXPECT_FALSE(wait.CancelRequested());
    wait.Begin();
    EXPECT_TRUE(wait.Busy());
    wait.RequestCancel();
    EXPECT_TRUE(wait.CancelRequested());
    EXPECT_FALSE(wait.Busy());
    wait.End();
    EXPECT_FALSE(wait.CancelRequested());
}

} // namespace

// Rows are named by handle: a handle finds its row wherever it moves, and
// nothing once the row was deleted or filled again or its document closed.
TEST_F(WorkbenchTest, HandlesFindTheirRowsUntilTheyGo) {
    const auto file = Fixture("trois.txt", ">a\nGAATTCAAAA\n>b\nAAGAATTCAA\n>c\nMKLVW\n");
    const DocumentId id = workbench.OpenFile(file, false).document;
    ASSERT_TRUE(id);
    // The document has three rows, so index 3 is past the end and gives an empty handle.
    const RowHandle a = workbench.HandleOf(id, 0), b = workbench.HandleOf(id, 1);
    EXPECT_NE(a, b);
    EXPECT_EQ(workbench.HandleOf(id, 3), RowHandle{});
    EXPECT_EQ(workbench.FindSequence(a), &workbench.Rows(id).Sequence(0));

    // After the reorder, a sits at index 1, and each handle still finds its own row.
    workbench.Rows(id).Reorder({1, 0, 2});
    EXPECT_EQ(workbench.FindSequence(a)->name, "a");
    EXPECT_EQ(workbench.FindSequence(b)->name, "b");
    // Index 1 now holds a, so this removes a, and only a's handle stops finding a row.
    workbench.Rows(id).RemoveRow(1); // a
    EXPECT_EQ(workbench.FindSequence(a), nullptr);
    EXPECT_EQ(workbench.FindSequence(b)->name, "b");

    // A row filled again is a new row: the old handle names a row that went.
    TSequenceGen other;
    other.name = "autre";
    other.residues = "ACGT";
    // IndexOf(b.row) finds b's current index. Filling that row again counts as a new row, so b's
    // handle finds nothing, while a fresh handle finds the new sequence.
    workbench.Rows(id).FillRow(workbench.Rows(id).IndexOf(b.row), other);
    EXPECT_EQ(workbench.FindSequence(b), nullptr);
    const RowHandle again = workbench.HandleOf(id, 0);
    EXPECT_EQ(workbench.FindSequence(again)->name, "autre");
    // Closing the document ends every handle into it, and HandleOf on a closed document gives an
    // empty handle.
    workbench.CloseDocument(id);
    EXPECT_EQ(workbench.FindSequence(again), nullptr);
    EXPECT_EQ(workbench.HandleOf(id, 0), RowHandle{});
}

// "Enzymes de restriction" digests the checked DNA rows; a row deleted or
// the document closed while the digestion is open leaves nothing stale.
TEST_F(WorkbenchTest, DigestionNamesItsRowsByHandle) {
    const auto file = Fixture("adn.txt", ">un\nAAGAATTCAAGAATTCAA\n>deux\nGAATTCAAAA\n>prot\nMKLVWQ\n");
    const DocumentId id = workbench.OpenFile(file, false).document;
    ASSERT_TRUE(id);
    workbench.Rows(id).CheckAll(true);
    // The third row becomes a protein, so CheckedDnaRows returns only the first two checked rows.
    workbench.Rows(id).Sequence(2).SetType(SequenceType::Protein);
    const std::vector<RowHandle> dna = workbench.CheckedDnaRows(id);
    ASSERT_EQ(dna.size(), 2u); // not the protein
    EXPECT_EQ(dna[0], workbench.HandleOf(id, 0));

    TEnzymeRest ecoRI;
    ecoRI.Nom = "EcoRI";
    ecoRI.Site = "GAATTC";
    ecoRI.Longueur = 6;
    ecoRI.CoupAval = -5;
    ecoRI.DecalAval = 4;
    DigestionView view;
    // The view gets handles and a lookup that resolves them through the workbench, so it reaches
    // the rows only through FindSequence.
    ASSERT_TRUE(view.Open({ecoRI}, dna, [this](const RowHandle& row) { return workbench.FindSequence(row); }).Ok());
    view.FillTable();
    view.SetColumns(10);
    // Site counts, one list per row: "un" holds GAATTC twice and "deux" once.
    EXPECT_EQ(view.Table().nombres, (std::vector<std::vector<int>>{{2}, {1}}));
    EXPECT_EQ(view.Sequence()->name, "un");

    workbench.Rows(id).RemoveRow(0);
    // ForgetGoneRows returns true when it drops a row; with "un" deleted, only "deux" is left and
    // it becomes the shown sequence.
    EXPECT_TRUE(view.ForgetGoneRows());
    EXPECT_EQ(view.Table().sequences, std::vector<std::string>{"deux"});
    EXPECT_EQ(view.Sequence()->name, "deux");
    EXPECT_EQ(view.Infos()[1], "1 coupures");

    workbench.CloseDocument(id);
    // Closing the document makes the lookup return null. The view then forgets its last row, is no
    // longer ready, has no infos and a length of 0.
    EXPECT_EQ(view.Sequence(), nullptr);
    EXPECT_TRUE(view.ForgetGoneRows());
    EXPECT_FALSE(view.Ready());
    EXPECT_TRUE(view.Infos().empty());
    EXPECT_EQ(view.Longueur(), 0);
}

// The drawing sheet's document is the workbench's: what is sent to it stays
// when the documents it came from close (it holds copies).
TEST_F(WorkbenchTest, TheDrawingSheetBelongsToTheWorkbench) {
    // The workbench's sheet starts with no objects.
    EXPECT_FALSE(workbench.Sheet().HasObjects());
    const auto file = Fixture("plasmide.txt", ">plasmide\nGAATTCAAAAGGATCCAAAA\n");
    const DocumentId id = workbench.OpenFile(file, false).document;
    ASSERT_TRUE(id);
    // AddSequenceMap returns the index of the new frame, which must not be negative.
    const int frame = workbench.Sheet().AddSequenceMap(workbench.Rows(id).Sequence(0), 300, 200);
    ASSERT_GE(frame, 0);
    workbench.CloseDocument(id);
    // The map stays after its document closes and keeps the sequence's name, so the sheet does not
    // depend on the closed document.
    ASSERT_EQ(workbench.Sheet().ItemCount(), 1);
    ASSERT_NE(workbench.Sheet().MapAt(frame), nullptr);
    EXPECT_EQ(workbench.Sheet().MapAt(frame)->info.name, "plasmide");
}
