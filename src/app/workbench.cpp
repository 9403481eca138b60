/*
 * Keeps the session's sequence and alignment documents in maps ordered by DocumentId, gives each
 * new document the next id from a growing counter, and tracks the current document of each kind.
 * Opening files goes from OpenFiles to OpenFile, then to the sequence, PDB or alignment reader,
 * each of which fills the current document or a new one. The reader then tells observers
 * RowsLoaded or AlignmentReplaced, and TitlesChanged when a name changed. OpenFile refreshes the
 * current sequence document's saved snapshot only when its rows were unchanged beforehand. The PDB
 * molecule list spans every sequence document and is made to forget the rows of closed ones.
 */
#include "app/workbench.h"

#include <algorithm>
#include <stdexcept>

#include "align/alignment_by_extension.h"
#include "app/record_placing.h"
#include "app/sequence_entry.h"
#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "files/sequence_reader.h"
#include "structure/open_pdb.h"

namespace tavorix {

// The default runner does the work on the calling thread and never reports a cancel, so callers
// without a progress dialog need no setup.
TWorkbench::TWorkbench()
    : sheet_(std::make_unique<TFeuilleModele>()), longWork_([](const std::string&, std::function<void()> work) {
          work();
          return true;
      }) {}

TWorkbench::~TWorkbench() = default;

void TWorkbench::AddObserver(TWorkbenchObserver& observer) { observers_.push_back(&observer); }

void TWorkbench::RemoveObserver(TWorkbenchObserver& observer) { std::erase(observers_, &observer); }

// Each observer in the copy is looked up again in the live list, so one removed by an earlier call
// in the same notification is skipped.
template <typename Call> void TWorkbench::Tell(Call call) {
    // An observer may register or leave while it is told: a copy is walked.
    const std::vector<TWorkbenchObserver*> observers = observers_;
    for (TWorkbenchObserver* observer : observers)
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) call(*observer);
}

// The counter only grows, so ids are never reused and map order equals creation order, which Title
// and CloseDocument rely on; the new document also becomes current.
DocumentId TWorkbench::AddSequenceDocument(TSequenceSet&& rows) {
    const DocumentId id{++lastId_};
    auto document = std::make_unique<SequenceDocument>();
    document->rows = std::move(rows); // rows move whole: their addresses stay
    sequences_.emplace(id, std::move(document));
    currentSequences_ = id;
    Tell([id](TWorkbenchObserver& observer) { observer.DocumentAdded(id, DocumentKind::Sequences); });
    return id;
}

DocumentId TWorkbench::NewSequenceDocument() { return AddSequenceDocument({}); }

DocumentId TWorkbench::NewAlignmentDocument(TAlignment&& alignment) {
    const DocumentId id{++lastId_};
    auto document = std::make_unique<AlignmentDocument>();
    document->alignment = std::move(alignment);
    alignments_.emplace(id, std::move(document));
    currentAlignment_ = id;
    Tell([id](TWorkbenchObserver& observer) { observer.DocumentAdded(id, DocumentKind::Alignment); });
    return id;
}

DocumentId TWorkbench::FreshSequenceDocument() {
    // A document made empty (a window opened before any file) takes the
    // first file rather than staying beside it empty.
    return CurrentIsBlank() ? currentSequences_ : NewSequenceDocument();
}

// False when there is no current sequence document, so callers then make a new one.
bool TWorkbench::CurrentIsBlank() const {
    const SequenceDocument* current = FindSequences(currentSequences_);
    return current != nullptr && current->rows.Count() == 0 && current->name.empty();
}

// An id that is neither kind of open document leaves both current documents as they were.
void TWorkbench::SetCurrent(DocumentId id) {
    if (sequences_.contains(id)) currentSequences_ = id;
    if (alignments_.contains(id)) currentAlignment_ = id;
}

// Sequence documents are searched first; an unknown id gives an empty name.
std::string TWorkbench::Name(DocumentId id) const {
    if (const SequenceDocument* document = FindSequences(id)) return document->name;
    const auto found = alignments_.find(id);
    return found == alignments_.end() ? std::string() : found->second->name;
}

// Example: sequence documents 2, 5 and 7 all named a.fasta give the plain title for 2, " (2)" for
// 5 and " (3)" for 7; closing 2 makes 5 plain.
std::string TWorkbench::Title(DocumentId id) const {
    if (!IsOpen(id)) return {};
    const bool sequences = sequences_.contains(id);
    const auto titleOf = [this, sequences](DocumentId of) {
        const std::string name = Name(of);
        const std::string& caption = Tr(sequences ? Msg::kSequences : Msg::kAlignementDeSequences);
        return name.empty() ? caption : caption + Fr(" — ") + name;
    };
    const std::string title = titleOf(id);
    // Documents are numbered in the order they were made: the first keeps
    // the plain title.
    int rank = 1;
    // other < id counts only older documents because ids grow with creation; only documents of the
    // same kind are compared, since the caption differs by kind.
    for (DocumentId other : Documents(sequences ? DocumentKind::Sequences : DocumentKind::Alignment))
        if (other < id && titleOf(other) == title) ++rank;
    return rank == 1 ? title : title + " (" + std::to_string(rank) + ")";
}

// The source field is never cleared when its document closes, so it is checked against the open
// sequence documents here.
DocumentId TWorkbench::SourceOf(DocumentId alignment) const {
    const auto found = alignments_.find(alignment);
    if (found == alignments_.end() || !sequences_.contains(found->second->source)) return {};
    return found->second->source;
}

void TWorkbench::Retitled() {
    Tell([](TWorkbenchObserver& observer) { observer.TitlesChanged(); });
}

// Collects the rows of every open sequence document, so the molecule list can tell which rows
// still exist.
std::vector<const TSequenceSet*> TWorkbench::AllRows() const {
    std::vector<const TSequenceSet*> rows;
    for (const auto& [id, document] : sequences_)
        rows.push_back(&document->rows);
    return rows;
}

std::vector<TRefMoleculePDB*> TWorkbench::ExportableMolecules() { return molecules_.RebuildExportList(AllRows()); }

// Rows of closed documents are dropped first; the pointer is then compared by address with each
// listed molecule and dereferenced only on a match, so an unlisted one answers false.
bool TWorkbench::CanExport(TRefMoleculePDB* molecule) {
    molecules_.ForgetRowsNotIn(AllRows());
    for (int i = 0; i < molecules_.Count(); ++i)
        if (&molecules_.At(i) == molecule) return molecule->HasComparisons();
    return false;
}

bool TWorkbench::IsOpen(DocumentId id) const { return sequences_.contains(id) || alignments_.contains(id); }

// Ids come out ascending, that is in creation order, because both maps are ordered by id.
std::vector<DocumentId> TWorkbench::Documents(DocumentKind kind) const {
    std::vector<DocumentId> ids;
    if (kind == DocumentKind::Sequences)
        for (const auto& [id, document] : sequences_)
            ids.push_back(id);
    else
        for (const auto& [id, alignment] : alignments_)
            ids.push_back(id);
    return ids;
}

TWorkbench::SequenceDocument* TWorkbench::FindSequences(DocumentId id) {
    const auto found = sequences_.find(id);
    return found == sequences_.end() ? nullptr : found->second.get();
}

const TWorkbench::SequenceDocument* TWorkbench::FindSequences(DocumentId id) const {
    const auto found = sequences_.find(id);
    return found == sequences_.end() ? nullptr : found->second.get();
}

// Throws logic_error instead of answering null for an unknown or alignment id; callers must pass
// an open sequence document.
TSequenceSet& TWorkbench::Rows(DocumentId id) {
    SequenceDocument* document = FindSequences(id);
    if (document == nullptr) throw std::logic_error("no such sequence document");
    return document->rows;
}

const TSequenceSet& TWorkbench::Rows(DocumentId id) const {
    const SequenceDocument* document = FindSequences(id);
    if (document == nullptr) throw std::logic_error("no such sequence document");
    return document->rows;
}

TAlignment& TWorkbench::Alignment(DocumentId id) {
    const auto found = alignments_.find(id);
    if (found == alignments_.end()) throw std::logic_error("no such alignment document");
    return found->second->alignment;
}

// An unknown document or an index outside 0 to Count-1 gives an empty handle; the handle holds the
// row's id, not its index.
RowHandle TWorkbench::HandleOf(DocumentId id, int index) const {
    const SequenceDocument* document = FindSequences(id);
    if (document == nullptr || index < 0 || index >= document->rows.Count()) return {};
    return {id, document->rows.Row(index).id};
}

// The index is found again from the row id on every call, so a row moved within the document is
// still found and a deleted one answers null.
TSequenceGen* TWorkbench::FindSequence(const RowHandle& handle) {
    SequenceDocument* document = FindSequences(handle.document);
    if (document == nullptr) return nullptr;
    const int index = document->rows.IndexOf(handle.row);
    return index < 0 ? nullptr : &document->rows.Sequence(index);
}

// Only checked rows whose type counts as DNA are collected, in row order; an unknown document
// gives an empty list.
std::vector<RowHandle> TWorkbench::CheckedDnaRows(DocumentId id) const {
    std::vector<RowHandle> handles;
    const SequenceDocument* document = FindSequences(id);
    if (document == nullptr) return handles;
    for (int i = 0; i < document->rows.Count(); ++i)
        if (document->rows.Row(i).checked && IsDna(document->rows.Sequence(i).Type()))
            handles.push_back({id, document->rows.Row(i).id});
    return handles;
}

std::filesystem::path TWorkbench::FileOf(DocumentId id) const {
    const SequenceDocument* document = FindSequences(id);
    return document ? document->file : std::filesystem::path();
}

// Observers hear DocumentClosing while the document still exists, and the molecule list forgets
// its rows before they are destroyed.
void TWorkbench::CloseDocument(DocumentId id) {
    if (!IsOpen(id)) return;
    Tell([id](TWorkbenchObserver& observer) { observer.DocumentClosing(id); });
    if (SequenceDocument* document = FindSequences(id)) {
        molecules_.ForgetRows(document->rows);
        sequences_.erase(id);
        Tell([](TWorkbenchObserver& observer) { observer.MoleculesChanged(); }); // its molecules leave the export
    } else {
        alignments_.erase(id);
    }
    // The newest document left of the same kind is the one the commands fill next.
    if (currentSequences_ == id) currentSequences_ = sequences_.empty() ? DocumentId{} : sequences_.rbegin()->first;
    if (currentAlignment_ == id) currentAlignment_ = alignments_.empty() ? DocumentId{} : alignments_.rbegin()->first;
    // Called on every close because another document's " (2)" suffix may now drop.
    Retitled();
}

std::vector<FileOpenResult> TWorkbench::OpenFiles(const std::vector<std::filesystem::path>& files, bool add) {
    std::vector<FileOpenResult> results;
    // Example with add false: a.fasta, b.aln, c.fasta make sequence document 1, then alignment
    // document 2, and c is appended to 1; had the alignment come first, c would start a new
    // document.
    bool adding = add;
    for (const auto& file : files) {
        results.push_back(OpenFile(file, adding));
        const FileOpenResult& last = results.back();
        // The results of the files read so far are still answered, and those files stay loaded.
        if (!last.GoesOn()) break;
        // The sequence files after the first go into its document; an
        // alignment among them is a document of its own.
        if (last.document && sequences_.contains(last.document)) adding = true;
    }
    return results;
}

FileOpenResult TWorkbench::OpenFile(const std::filesystem::path& file, bool add) {
    const FileRoute route = RouteOf(file);
    // Rows just read from files are on disk; added to changed rows, they stay changed.
    const SequenceDocument* before = add ? FindSequences(currentSequences_) : nullptr;
    // Taken before reading: once new rows are appended they always differ from the snapshot.
    const bool rowsSafe = before == nullptr || !before->saved.HasChanges(before->rows);
    FileOpenResult result;
    switch (route) {
    case FileRoute::Sequences:
        result = OpenSequenceFile(file, add);
        break;
    case FileRoute::Pdb:
        result = OpenPdbFile(file, add);
        break;
    case FileRoute::ClustalAlignment:
    case FileRoute::AnageneAlignment:
        result = OpenAlignmentFile(file);
        break;
    }
    result.route = route;
    // Alignment files leave sequence documents alone, so they skip this; the current document is
    // looked up afresh because reading may have made a new one.
    if (result.Ok() && rowsSafe && route != FileRoute::ClustalAlignment && route != FileRoute::AnageneAlignment)
        if (SequenceDocument* document = FindSequences(currentSequences_)) document->saved.MarkSaved(document->rows);
    return result;
}

FileOpenResult TWorkbench::OpenSequenceFile(const std::filesystem::path& file, bool add) {
    // The file is read into records of its own; a cancel, a file error or a
    // file without record leave the rows (and the documents) as they were.
    struct Read {
        std::vector<TSequenceGen> records;
        SequenceReadResult result;
    };
    // Shared with the work so that a cancelled read, which may still be running elsewhere, writes
    // into state it co-owns instead of this frame.
    auto read = std::make_shared<Read>();
    SequenceDocument* target = add ? FindSequences(currentSequences_) : nullptr;
    // When adding, the reader is given the number of rows already present; 0 for a new document.
    const int firstRow = target ? target->rows.Count() : 0;
    const std::string label = Fr("Lecture de ") + Utf8ToCp1252(file.filename().string()) + "...";
    if (!longWork_(label, [read, file, firstRow] { read->result = ReadSequenceFile(file, firstRow, read->records); }))
        return FileOpenResult(FileOpenReason::Cancelled);
    const SequenceReadResult& outcome = read->result;
    if (outcome.reason == SequenceReadReason::NoSequence) {
        FileOpenResult result(FileOpenReason::NothingInFile, outcome.text);
        result.warnings = outcome.warnings;
        return result;
    }
    if (!outcome.Ok()) {
        FileOpenResult result(FileOpenReason::Failed, outcome.text);
        result.warnings = outcome.warnings;
        return result;
    }
    FileOpenResult result(FileOpenReason::Opened);
    result.warnings = outcome.warnings; // what a damaged file lost is said; the rest is loaded
    // The document is chosen only after a good read, so a failure never makes one;
    // FreshSequenceDocument may reuse a blank current document.
    result.document = target ? currentSequences_ : FreshSequenceDocument();
    // Looked up again because target is null when not adding.
    target = FindSequences(result.document);
    PlaceRecords(std::move(read->records), target->rows.Count() > 0, target->rows);
    // A load always names the document after the file; an add names it only when it had no name.
    const bool named = !add || target->name.empty();
    // "Enregistrer" writes the rows back into the file "Charger" read them from.
    if (!add) target->file = std::filesystem::absolute(file);
    if (named) target->name = Utf8ToCp1252(file.filename().string());
    const DocumentId id = result.document;
    Tell([id](TWorkbenchObserver& observer) { observer.RowsLoaded(id); });
    // Titles derive from names, so they are redone only when the name changed.
    if (named) Retitled();
    return result;
}

FileOpenResult TWorkbench::OpenPdbFile(const std::filesystem::path& file, bool add) {
    // The chains go after the current rows ("Ajouter"), or into rows a new
    // document adopts (row addresses survive the move), or into the current
    // document while it is empty and unnamed; an entry without chain makes
    // none. The molecules of the other documents stay listed.
    SequenceDocument* target = add || CurrentIsBlank() ? FindSequences(currentSequences_) : nullptr;
    // Chains are read into fresh when no document is targeted; with no chain it is dropped and no
    // document is made.
    TSequenceSet fresh;
    TSequenceSet& rows = target ? target->rows : fresh;
    const std::filesystem::path path = std::filesystem::absolute(file);
    const PdbOpenResult opened = tavorix::OpenPdbFile(path.string(), true, rows, molecules_);
    if (!opened.Ok()) return FileOpenResult(FileOpenReason::Failed, opened.text);
    FileOpenResult result(FileOpenReason::Opened);
    // An entry without chain still answers Opened, with an empty document and no status line, and
    // no observer is told.
    if (opened.chainCount == 0) return result;
    if (target) {
        result.document = currentSequences_;
    } else {
        result.document = AddSequenceDocument(std::move(fresh));
        target = FindSequences(result.document);
    }
    const bool named = !add || target->name.empty();
    // A loaded entry clears the file so that Enregistrer has nothing to write back into; an add
    // keeps the document's file.
    if (!add) target->file.clear();
    if (named) target->name = Utf8ToCp1252(file.filename().string());
    result.statusLine = Fr("Fichier PDB : ") + Utf8ToCp1252(path.string());
    const DocumentId id = result.document;
    Tell([id](TWorkbenchObserver& observer) { observer.RowsLoaded(id); });
    if (named) Retitled();
    return result;
}

FileOpenResult TWorkbench::OpenAlignmentFile(const std::filesystem::path& file) {
    // A file that cannot be read leaves the alignment as it was, and makes no document.
    TAlignment read;
    const AlignmentReadResult outcome = ReadAlignmentFile(file, read);
    if (!outcome.Ok()) return FileOpenResult(FileOpenReason::Failed, outcome.text);
    // Each alignment file is a document of its own, beside the open ones;
    // only an empty alignment document made before any file takes it.
    FileOpenResult result(FileOpenReason::Opened);
    // The current alignment is reused only when it is both empty and unnamed; otherwise the new
    // document also becomes current.
    if (const auto current = alignments_.find(currentAlignment_);
        current != alignments_.end() && current->second->alignment.Empty() && current->second->name.empty()) {
        current->second->alignment = std::move(read);
        result.document = currentAlignment_;
    } else {
        result.document = NewAlignmentDocument(std::move(read));
    }
    // Named in both branches; at cannot throw because result.document was just filled.
    alignments_.at(result.document)->name = Utf8ToCp1252(file.filename().string());
    const DocumentId id = result.document;
    Tell([id](TWorkbenchObserver& observer) { observer.AlignmentReplaced(id); });
    // Called every time because an alignment document always takes the file's name.
    Retitled();
    return result;
}

DocumentId TWorkbench::AddEnteredSequences(const std::vector<TSequenceGen>& entered) {
    // NewSequenceDocument makes the new document current, so the id read next is the new one.
    if (!FindSequences(currentSequences_)) NewSequenceDocument();
    const DocumentId id = currentSequences_;
    AppendEnteredSequences(Rows(id), entered);
    // RowsChanged rather than RowsLoaded, since the rows came from the dialog, not a file.
    RowsChanged(id);
    return id;
}

void TWorkbench::StartAlignment(DocumentId sequences, AlignerJob& job) {
    SequenceDocument* document = FindSequences(sequences);
    TSequenceSet none;
    job.Start(document ? document->rows : none); // no rows: the job ends at once, nothing to align
}

AlignmentRunResult TWorkbench::FinishAlignment(DocumentId sequences, AlignerJob& job) {
    AlignmentRunResult result;
    // Only the AlignResult part is copied from the job; the alignment id stays empty unless the
    // run succeeded.
    static_cast<AlignResult&>(result) = job.Result();
    if (!result.Ok()) return result;
    // A new document, never the open alignment: the one on screen may hold
    // work (rows unchecked, comparisons kept) that the user did not ask to lose.
    result.alignment = NewAlignmentDocument(job.TakeAlignment());
    AlignmentDocument& made = *alignments_.at(result.alignment);
    // source lets SourceOf find the aligned document; the name is copied now and does not follow
    // later renames of that document.
    made.source = sequences;
    made.name = Name(sequences);
    const DocumentId id = result.alignment;
    Tell([id](TWorkbenchObserver& observer) { observer.AlignmentReplaced(id); });
    Retitled();
    return result;
}

KeptComparisons TWorkbench::KeepAsAnnotation(DocumentId alignment, DocumentId sequences, ComparisonDisplay& values,
                                             const AskComparisonDisplay& ask) {
    KeptComparisons kept;
    SequenceDocument* document = FindSequences(sequences);
    // An unknown sequence document or alignment answers an empty result and tells no observer.
    if (document == nullptr || !alignments_.contains(alignment)) return kept;
    (void)ConserverCommeAnnotation(Alignment(alignment), document->rows, values, ask, &kept.names);
    // Observers are told even when nothing was kept.
    Tell([alignment, sequences](TWorkbenchObserver& observer) { observer.ComparisonsKept(alignment, sequences); });
    if (kept.names.empty()) return kept;
    std::string names;
    // Names are joined with commas in row order, so A and B give "A, B".
    for (const std::string& name : kept.names)
        names += (names.empty() ? "" : ", ") + name;
    // The window title, with its " (2)" suffix when there is one, tells the user which document
    // holds the comparison.
    const std::string where = Fr(" dans « ") + Title(sequences) + Fr(" »");
    // One name takes the singular sentence; otherwise the plural with the count, so A and B give
    // "Les comparaisons de 2 séquences (A, B)".
    kept.text = kept.Count() == 1 ? Fr("La comparaison de ") + names + Fr(" a été conservée comme annotation") + where +
                                        Fr(" : ses régions identiques, équivalentes et apparentées y sont colorées.")
                                  : Fr("Les comparaisons de ") + std::to_string(kept.Count()) + Fr(" séquences (") +
                                        names + Fr(") ont été conservées comme annotation") + where +
                                        Fr(" : leurs régions identiques, équivalentes et apparentées y sont colorées.");
    return kept;
}

void TWorkbench::RowsChanged(DocumentId id) {
    // An id that is not an open sequence document is ignored.
    if (!FindSequences(id)) return;
    Tell([id](TWorkbenchObserver& observer) { observer.RowsChanged(id); });
}

bool TWorkbench::HasUnsavedChanges(DocumentId id) const {
    const SequenceDocument* document = FindSequences(id);
    // False for an unknown id; a document never marked saved compares against an empty snapshot,
    // so it counts as changed only once it holds rows.
    return document != nullptr && document->saved.HasChanges(document->rows);
}

void TWorkbench::MarkSaved(DocumentId id) {
    SequenceDocument* document = FindSequences(id);
    // Example: with 5 rows and 4 checked, only 4 were written, so the old snapshot is kept.
    if (document != nullptr && document->rows.CheckedCount() == document->rows.Count())
        document->saved.MarkSaved(document->rows);
}

} // namespace tavorix
