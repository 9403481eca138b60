#include "app/workbench.h"

#include <algorithm>
#include <stdexcept>

#include "align/alignment_by_extension.h"
#include "app/record_placing.h"
#include "app/sequence_entry.h"
#include "core/encoding.h"
#include "files/sequence_reader.h"
#include "structure/open_pdb.h"

namespace tavorix {

TWorkbench::TWorkbench()
    : longWork_([](const std::string&, std::function<void()> work) {
          work();
          return true;
      }) {}

TWorkbench::~TWorkbench() = default;

void TWorkbench::AddObserver(TWorkbenchObserver& observer) { observers_.push_back(&observer); }

void TWorkbench::RemoveObserver(TWorkbenchObserver& observer) { std::erase(observers_, &observer); }

template <typename Call> void TWorkbench::Tell(Call call) {
    // An observer may register or leave while it is told: a copy is walked.
    const std::vector<TWorkbenchObserver*> observers = observers_;
    for (TWorkbenchObserver* observer : observers)
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) call(*observer);
}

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
    alignments_.emplace(id, std::make_unique<TAlignment>(std::move(alignment)));
    currentAlignment_ = id;
    Tell([id](TWorkbenchObserver& observer) { observer.DocumentAdded(id, DocumentKind::Alignment); });
    return id;
}

bool TWorkbench::IsOpen(DocumentId id) const { return sequences_.contains(id) || alignments_.contains(id); }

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
    return *found->second;
}

std::filesystem::path TWorkbench::FileOf(DocumentId id) const {
    const SequenceDocument* document = FindSequences(id);
    return document ? document->file : std::filesystem::path();
}

void TWorkbench::CloseDocument(DocumentId id) {
    if (!IsOpen(id)) return;
    Tell([id](TWorkbenchObserver& observer) { observer.DocumentClosing(id); });
    if (SequenceDocument* document = FindSequences(id)) {
        molecules_.ForgetRows(document->rows);
        sequences_.erase(id);
    } else {
        alignments_.erase(id);
    }
    if (currentSequences_ == id) currentSequences_ = {};
    if (currentAlignment_ == id) currentAlignment_ = {};
}

std::vector<FileOpenResult> TWorkbench::OpenFiles(const std::vector<std::filesystem::path>& files, bool add) {
    std::vector<FileOpenResult> results;
    bool adding = add;
    for (const auto& file : files) {
        results.push_back(OpenFile(file, adding));
        if (!results.back().GoesOn()) break;
        adding = true;
    }
    return results;
}

FileOpenResult TWorkbench::OpenFile(const std::filesystem::path& file, bool add) {
    const FileRoute route = RouteOf(file);
    // Rows just read from files are on disk; added to changed rows, they stay changed.
    const SequenceDocument* before = FindSequences(currentSequences_);
    const bool rowsSafe = !add || before == nullptr || !before->saved.HasChanges(before->rows);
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
    auto read = std::make_shared<Read>();
    SequenceDocument* target = FindSequences(currentSequences_);
    const int firstRow = add && target ? target->rows.Count() : 0;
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
    if (target) {
        PlaceRecords(std::move(read->records), add, target->rows);
        result.document = currentSequences_;
    } else {
        TSequenceSet rows;
        PlaceRecords(std::move(read->records), false, rows);
        result.document = AddSequenceDocument(std::move(rows));
        target = FindSequences(result.document);
    }
    // "Enregistrer" writes the rows back into the file "Charger" read them from.
    if (!add) target->file = std::filesystem::absolute(file);
    const DocumentId id = result.document;
    Tell([id](TWorkbenchObserver& observer) { observer.RowsLoaded(id); });
    return result;
}

FileOpenResult TWorkbench::OpenPdbFile(const std::filesystem::path& file, bool add) {
    // The chains go into the current rows, or into rows a new document
    // adopts (row addresses survive the move); an entry without chain makes none.
    SequenceDocument* target = FindSequences(currentSequences_);
    TSequenceSet fresh;
    TSequenceSet& rows = target ? target->rows : fresh;
    const std::filesystem::path path = std::filesystem::absolute(file);
    const PdbOpenResult opened = tavorix::OpenPdbFile(path.string(), add, rows, molecules_);
    if (!opened.Ok()) return FileOpenResult(FileOpenReason::Failed, opened.text);
    FileOpenResult result(FileOpenReason::Opened);
    if (opened.chainCount == 0) return result;
    if (target) {
        result.document = currentSequences_;
    } else {
        result.document = AddSequenceDocument(std::move(fresh));
        target = FindSequences(result.document);
    }
    if (!add) target->file.clear();
    result.status = Fr("Fichier PDB : ") + Utf8ToCp1252(path.string());
    const DocumentId id = result.document;
    Tell([id](TWorkbenchObserver& observer) { observer.RowsLoaded(id); });
    // A load released the molecules the export named.
    if (!add) Tell([](TWorkbenchObserver& observer) { observer.MoleculesChanged(); });
    return result;
}

FileOpenResult TWorkbench::OpenAlignmentFile(const std::filesystem::path& file) {
    // A file that cannot be read leaves the alignment as it was, and makes no document.
    TAlignment read;
    const AlignmentReadResult outcome = ReadAlignmentFile(file, read);
    if (!outcome.Ok()) return FileOpenResult(FileOpenReason::Failed, outcome.text);
    FileOpenResult result(FileOpenReason::Opened);
    if (alignments_.contains(currentAlignment_)) {
        Alignment(currentAlignment_) = std::move(read);
        result.document = currentAlignment_;
        const DocumentId id = result.document;
        Tell([id](TWorkbenchObserver& observer) { observer.AlignmentReplaced(id); });
    } else {
        result.document = NewAlignmentDocument(std::move(read));
        const DocumentId id = result.document;
        Tell([id](TWorkbenchObserver& observer) { observer.AlignmentReplaced(id); });
    }
    return result;
}

DocumentId TWorkbench::AddEnteredSequences(const std::vector<TSequenceGen>& entered) {
    if (!FindSequences(currentSequences_)) NewSequenceDocument();
    const DocumentId id = currentSequences_;
    AppendEnteredSequences(Rows(id), entered);
    RowsChanged(id);
    return id;
}

int TWorkbench::KeepAsAnnotation(DocumentId alignment, DocumentId sequences, ComparisonDisplay& values,
                                 const AskComparisonDisplay& ask) {
    SequenceDocument* document = FindSequences(sequences);
    if (document == nullptr || !alignments_.contains(alignment)) return 0;
    const int kept = ConserverCommeAnnotation(Alignment(alignment), document->rows, values, ask);
    Tell([alignment, sequences](TWorkbenchObserver& observer) { observer.ComparisonsKept(alignment, sequences); });
    return kept;
}

void TWorkbench::RowsChanged(DocumentId id) {
    if (!FindSequences(id)) return;
    Tell([id](TWorkbenchObserver& observer) { observer.RowsChanged(id); });
}

bool TWorkbench::HasUnsavedChanges(DocumentId id) const {
    const SequenceDocument* document = FindSequences(id);
    return document != nullptr && document->saved.HasChanges(document->rows);
}

void TWorkbench::MarkSaved(DocumentId id) {
    SequenceDocument* document = FindSequences(id);
    if (document != nullptr && document->rows.CheckedCount() == document->rows.Count())
        document->saved.MarkSaved(document->rows);
}

} // namespace tavorix
