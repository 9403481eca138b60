#pragma once
// TWorkbench: the documents of a working session and the commands that span
// windows. It owns the rows of every sequence document (with the file they
// were read from and what of them is on disk), the alignments, and the
// molecules read from PDB entries; a window shows one document, named by its
// DocumentId, and forwards the user's commands here. Whoever shows documents
// registers a TWorkbenchObserver and is told what changed: a document to
// show, rows loaded or changed, a document closing. Nothing here knows a
// window, so the tests drive the whole open road without a display.
//
// A document lives until CloseDocument: its rows and alignment keep their
// addresses until then, so the window that shows it may view them directly.
// Anything else (the digestion window, the molecule list) names rows by
// document and row identity and asks again before each use.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "align/aligner_job.h"
#include "align/alignment.h"
#include "align/keep_as_annotation.h"
#include "app/file_routing.h"
#include "app/unsaved_work.h"
#include "core/outcome.h"
#include "core/row_handle.h"
#include "core/sequence_set.h"
#include "drawing/sheet_model.h"
#include "structure/molecule_list.h"

namespace tavorix {

enum class DocumentKind { Sequences, Alignment };

// Why opening one file ended. A file without any sequence is said and the
// other files chosen with it are still read; a failure or a cancel ends the
// command.
enum class FileOpenReason { Opened, NothingInFile, Cancelled, NoReader, Failed };

struct [[nodiscard]] FileOpenResult : Outcome<FileOpenReason> {
    using Outcome::Outcome;
    FileRoute route = FileRoute::Sequences;
    DocumentId document;    // the document the file went into (none when nothing changed)
    std::string statusLine; // a line for the status bar (Windows-1252), when there is one
    // Whether the other files chosen with this one are still read.
    bool GoesOn() const { return Ok() || Is(FileOpenReason::NothingInFile) || Is(FileOpenReason::NoReader); }
};

// "Alignement" of a sequence document: the aligner's result and, when it
// aligned, the new alignment document holding its rows.
struct [[nodiscard]] AlignmentRunResult : AlignResult {
    DocumentId alignment;
};

// What "Conserver comme annotation" kept, and the sentence that says it.
struct KeptComparisons {
    std::vector<std::string> names; // the sequences that received a comparison, in row order
    std::string text;               // what the user is told (Windows-1252); empty when nothing was kept
    int Count() const { return static_cast<int>(names.size()); }
};

// What the workbench tells the windows.
class TWorkbenchObserver {
public:
    virtual ~TWorkbenchObserver() = default;
    // A document was made: whoever shows documents makes its window now.
    virtual void DocumentAdded(DocumentId, DocumentKind) {}
    // The rows of a sequence document were filled from a file: its view
    // starts again at the first residue.
    virtual void RowsLoaded(DocumentId) {}
    // Rows were added or changed by a command (entered sequences, kept comparisons).
    virtual void RowsChanged(DocumentId) {}
    // An alignment document holds a new alignment.
    virtual void AlignmentReplaced(DocumentId) {}
    // An alignment's comparison line and the comparisons of a sequence
    // document's rows were rebuilt ("Conserver comme annotation").
    virtual void ComparisonsKept(DocumentId /*alignment*/, DocumentId /*sequences*/) {}
    // The molecule list changed (the viewer export's choices with it).
    virtual void MoleculesChanged() {}
    // The document goes: its window must let go of it.
    virtual void DocumentClosing(DocumentId) {}
    // A document's title changed (a file named it, or another document took
    // or left the same name).
    virtual void TitlesChanged() {}
};

// The one long wait of the workbench: while the external aligner runs,
// Escape asks to cancel it instead of reaching a window.
class TLongWait {
public:
    void Begin() {
        busy_ = true;
        cancelRequested_ = false;
    }
    void End() {
        busy_ = false;
        cancelRequested_ = false;
    }
    // Escape during the wait: the work is asked to stop, and the keys that
    // follow go their normal way again.
    void RequestCancel() {
        if (!busy_) return;
        cancelRequested_ = true;
        busy_ = false;
    }
    bool Busy() const { return busy_; }
    bool CancelRequested() const { return cancelRequested_; }

private:
    bool busy_ = false;
    bool cancelRequested_ = false;
};

class TWorkbench {
public:
    TWorkbench();
    ~TWorkbench();
    TWorkbench(const TWorkbench&) = delete;
    TWorkbench& operator=(const TWorkbench&) = delete;

    void AddObserver(TWorkbenchObserver& observer);
    void RemoveObserver(TWorkbenchObserver& observer);

    // Runs a long piece of work (reading a file), perhaps on a worker thread
    // behind a progress dialog; answers false when the user cancelled it, in
    // which case the work may still be running and must own what it touches.
    // By default the work runs at once. label is Windows-1252.
    using LongWork = std::function<bool(const std::string& label, std::function<void()> work)>;
    void SetLongWork(LongWork run) { longWork_ = std::move(run); }

    // --- Documents ---
    // Each document is a window of its own: "Charger" and every alignment
    // make a new document beside the others, "Ajouter" and the entry dialog
    // fill the current sequence document (the one in front).
    // A new empty sequence document, which the open commands fill from now on.
    DocumentId NewSequenceDocument();
    // A new alignment document holding alignment, which the open commands fill from now on.
    DocumentId NewAlignmentDocument(TAlignment&& alignment = {});
    bool IsOpen(DocumentId id) const;
    std::vector<DocumentId> Documents(DocumentKind kind) const;
    // The documents the open commands fill (none when there is none).
    DocumentId CurrentSequences() const { return currentSequences_; }
    DocumentId CurrentAlignment() const { return currentAlignment_; }
    // The document in front becomes the current one of its kind.
    void SetCurrent(DocumentId id);
    // What a document is called: the name of the file it was read from, or,
    // for an alignment the aligner made, that of the sequences aligned;
    // empty for rows entered by hand. Windows-1252.
    std::string Name(DocumentId id) const;
    // The window title: caption, then " — " and the name when there is one,
    // then " (2)", " (3)"... when an older open document of the same kind
    // bears the same title.
    std::string Title(DocumentId id) const;
    // The sequence document an alignment was made from by the aligner (none
    // for an alignment read from a file, or once that document is closed).
    DocumentId SourceOf(DocumentId alignment) const;
    // The rows of a sequence document; the document must be open.
    TSequenceSet& Rows(DocumentId id);
    const TSequenceSet& Rows(DocumentId id) const;
    TAlignment& Alignment(DocumentId id);
    // The handle of a row of an open sequence document (index from 0), and
    // the sequence a handle names: nothing once the row or its document went.
    RowHandle HandleOf(DocumentId id, int index) const;
    TSequenceGen* FindSequence(const RowHandle& handle);
    // The rows "Enzymes de restriction" digests: the checked DNA rows (either
    // strand) of a sequence document, in order.
    std::vector<RowHandle> CheckedDnaRows(DocumentId id) const;
    // The file "Enregistrer" writes a sequence document back into: the file
    // "Charger" read its rows from; empty for rows entered or read from PDB.
    std::filesystem::path FileOf(DocumentId id) const;
    // Releases the document, after telling the observers. The molecules
    // forget its rows; the newest other document of its kind becomes current.
    void CloseDocument(DocumentId id);

    // --- Commands ---
    // One file of "Charger des séquences" (add false) or "Ajouter des
    // séquences" (add true), routed by its extension: sequence files and PDB
    // entries into a new sequence document (add false; the current one when
    // it is still empty and unnamed) or into the current sequence document
    // (add true; made when there is none); every alignment file into a new
    // alignment document. A file that cannot be read changes nothing and
    // makes no document.
    FileOpenResult OpenFile(const std::filesystem::path& file, bool add);
    // Every file in order, as one command: the first makes a new document
    // unless add, the others add to it; stops at the first failure or cancel.
    // Answers each file's result, in order.
    std::vector<FileOpenResult> OpenFiles(const std::vector<std::filesystem::path>& files, bool add);
    // Appends sequences typed in the entry dialog to the current sequence
    // document (made when there is none); answers its id.
    DocumentId AddEnteredSequences(const std::vector<TSequenceGen>& entered);
    // "Alignement" of a sequence document: the job starts on its checked rows.
    void StartAlignment(DocumentId sequences, AlignerJob& job);
    // Once the job has finished: when it aligned, its rows become a new
    // alignment document beside the others (never over an open one), named
    // after the sequences and current from now on. Otherwise nothing changes
    // and the result says why.
    AlignmentRunResult FinishAlignment(DocumentId sequences, AlignerJob& job);
    // "Conserver comme annotation": the checked rows of an alignment become
    // the comparison of the sequences of a sequence document bearing their
    // names (ask shows the comparison options for the first one). Answers
    // which sequences received a comparison and the sentence that says what
    // was kept where; the observers hear of the comparisons kept (the
    // molecules whose chains hold one can be exported).
    KeptComparisons KeepAsAnnotation(DocumentId alignment, DocumentId sequences, ComparisonDisplay& values,
                                     const AskComparisonDisplay& ask);
    // Rows of a document changed by a window's own command: the observers hear of it.
    void RowsChanged(DocumentId id);

    // Whether the rows of a document differ from what was last read or saved.
    bool HasUnsavedChanges(DocumentId id) const;
    // The rows were written to file: they are on disk when every row was
    // written (the writers write the checked rows only).
    void MarkSaved(DocumentId id);

    // The molecules read from PDB entries (the viewer export's list).
    TListeMoleculesPDB& Molecules() { return molecules_; }
    // The molecules whose chains hold a comparison (the viewer export's
    // items), once the molecules have forgotten every row no open document
    // holds any more.
    std::vector<TRefMoleculePDB*> ExportableMolecules();
    // Whether a molecule is still listed and holds a comparison to export.
    bool CanExport(TRefMoleculePDB* molecule);
    // The drawing sheet's document: its items, choices and undo steps. It
    // lives as long as the workbench; the sheet's window shows and edits it.
    TFeuilleModele& Sheet() { return *sheet_; }

    // The aligner's wait and the Escape key.
    TLongWait& Wait() { return wait_; }
    // The sequence entry dialog is open.
    bool EntryOpen() const { return entryOpen_; }
    void SetEntryOpen(bool open) { entryOpen_ = open; }

private:
    struct SequenceDocument {
        TSequenceSet rows;
        std::filesystem::path file;
        std::string name; // the file's name, kept once the document was named
        TUnsavedWork saved;
    };
    struct AlignmentDocument {
        TAlignment alignment;
        std::string name;
        DocumentId source; // the sequences the aligner aligned
    };
    // The sequence document "Charger" fills: a new one, or the current one
    // while it is empty and unnamed.
    DocumentId FreshSequenceDocument();
    bool CurrentIsBlank() const;
    std::vector<const TSequenceSet*> AllRows() const;
    void Retitled();
    SequenceDocument* FindSequences(DocumentId id);
    const SequenceDocument* FindSequences(DocumentId id) const;
    DocumentId AddSequenceDocument(TSequenceSet&& rows);
    FileOpenResult OpenSequenceFile(const std::filesystem::path& file, bool add);
    FileOpenResult OpenPdbFile(const std::filesystem::path& file, bool add);
    FileOpenResult OpenAlignmentFile(const std::filesystem::path& file);
    template <typename Call> void Tell(Call call);

    int lastId_ = 0;
    std::map<DocumentId, std::unique_ptr<SequenceDocument>> sequences_;
    std::map<DocumentId, std::unique_ptr<AlignmentDocument>> alignments_;
    DocumentId currentSequences_;
    DocumentId currentAlignment_;
    TListeMoleculesPDB molecules_;
    std::unique_ptr<TFeuilleModele> sheet_;
    std::vector<TWorkbenchObserver*> observers_;
    LongWork longWork_;
    TLongWait wait_;
    bool entryOpen_ = false;
};

} // namespace tavorix
