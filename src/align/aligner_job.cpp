/*
 * Runs the external aligner as a polled state machine. Start writes the checked sequences under
 * short names and launches pass 1. Poll reads the aligner's output, enforces the per-run deadline
 * and reacts to its end. ResultReady reads and checks the result, and for all-circular DNA
 * RealignTurnedRows launches pass 2 before FinishCircular. Every path ends in Finish, which sets
 * the stage, gives the rows back their own names and empties the alignment on failure. Cancel and
 * the deadline only ask the platform to stop; the outcome arrives on a later Poll.
 */
#include "align/aligner_job.h"

#include <system_error>

#include "align/aligned_fasta.h"
#include "align/aligned_rows.h"
#include "align/aln_format.h"
#include "align/circular_gaps.h"
#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "files/sequence_writers.h"

namespace tavorix {

AlignerFiles::AlignerFiles(const std::filesystem::path& temporaryFolder)
    : input(temporaryFolder / "tempo.txt"), result(temporaryFolder / "tempo.aln"), tree(temporaryFolder / "tempo.dnd") {
}

namespace {

using Clock = std::chrono::steady_clock;

// A line of the aligner's output longer than this is cut: it is shown, not kept.
constexpr std::size_t kLongestKeptLine = 200;
// Wait blocks at most this long in WaitForActivity before polling again.
constexpr std::chrono::milliseconds kWaitSlice{100};

// allCircularDna starts true and is cleared by any checked row that is not circular DNA; with no
// checked row it stays true, but Start stops before reading it.
struct CheckedSummary {
    int count = 0;
    SequenceType firstType = SequenceType::Dna5to3;
    bool allCircularDna = true;
};

CheckedSummary SummariseChecked(const TSequenceSet& set) {
    CheckedSummary summary;
    for (int i = 0; i < set.Count(); ++i) {
        const TSequenceRow& row = set.Row(i);
        if (!row.checked) continue;
        if (summary.count == 0) summary.firstType = row.sequence.Type();
        ++summary.count;
        if (!row.sequence.circular || !IsDna(row.sequence.Type())) summary.allCircularDna = false;
    }
    return summary;
}

// While the aligner's input is written, the checked sequences bear the
// names the aligner is given; their own names come back at the end of the
// scope, whatever happens.
class NamesForTheAligner {
public:
    // Swapping twice restores the names, so the constructor puts the sent names in and the
    // destructor takes them out. Names go to checked rows in set order; checked rows beyond the
    // last name keep their own.
    NamesForTheAligner(TSequenceSet& set, std::vector<std::string> names) : set_(set), names_(std::move(names)) {
        Swap();
    }
    ~NamesForTheAligner() { Swap(); }
    NamesForTheAligner(const NamesForTheAligner&) = delete;
    NamesForTheAligner& operator=(const NamesForTheAligner&) = delete;

private:
    void Swap() {
        std::size_t k = 0;
        for (int i = 0; i < set_.Count() && k < names_.size(); ++i)
            if (set_.Row(i).checked) std::swap(set_.Sequence(i).name, names_[k++]);
    }
    TSequenceSet& set_;
    std::vector<std::string> names_;
};

// The names each checked row is written under in FASTA, which the rows of
// the alignment take.
std::vector<std::string> CheckedWrittenNames(const TSequenceSet& set) {
    // FastaWrittenNames gives one name per row of the set, indexed by row. Keeping the checked
    // ones in set order matches the order of the sent names.
    std::vector<std::string> all = FastaWrittenNames(set);
    std::vector<std::string> checked;
    for (int i = 0; i < set.Count(); ++i)
        if (set.Row(i).checked) checked.push_back(std::move(all[static_cast<std::size_t>(i)]));
    return checked;
}

void Remove(const std::filesystem::path& file) {
    std::error_code ignored;
    // The error is ignored so that a file that does not exist counts as removed.
    std::filesystem::remove(file, ignored);
}

// The outcome of an end, with the text the user is told.
AlignResult Said(AlignReason reason) {
    switch (reason) {
    case AlignReason::Aligned:
    case AlignReason::NothingToAlign:
    case AlignReason::Cancelled:
        // These ends carry no text, so the user is told nothing.
        return reason;
    case AlignReason::AlignerNotFound:
        return {reason, Tr(Msg::kFichierNonTrouve)};
    case AlignReason::TooLong:
        return {reason, Fr("L'aligneur n'a pas fini dans le temps accordé : il a été arrêté")};
    case AlignReason::AlignerNotStarted:
    case AlignReason::AlignerFailed:
    case AlignReason::NoResult:
    case AlignReason::InputNotWritten:
    case AlignReason::ResultUnreadable:
    case AlignReason::NotTheInputRows:
        return {reason, "Erreur"};
    }
    // Reached only for a value outside the enum.
    return {reason, "Erreur"};
}

// A reader or writer's own text when it has one.
AlignResult Said(AlignReason reason, const std::string& text) {
    AlignResult result = Said(reason);
    // An empty text from the reader or writer keeps the default message.
    if (!text.empty()) result.text = text;
    return result;
}

} // namespace

AlignerJob::AlignerJob(AlignerPlatform& platform, std::filesystem::path temporaryFolder,
                       std::chrono::milliseconds deadline)
    : platform_(platform), files_(temporaryFolder), deadline_(deadline) {}

AlignerJob::~AlignerJob() {
    // An idle or finished job has nothing to stop; a running one is asked to stop, then polled
    // until the aligner has ended.
    if (stage_ != Stage::Running) return;
    Cancel();
    Wait();
}

void AlignerJob::Start(TSequenceSet& set) {
    // Any stage but Idle ignores the call. The stage is Running before the early ends, so Finish
    // always moves it on from Running.
    if (stage_ != Stage::Idle) return;
    stage_ = Stage::Running;
    started_ = Clock::now();
    const CheckedSummary checked = SummariseChecked(set);
    if (checked.count < 2) return Finish(Said(AlignReason::NothingToAlign));
    allCircularDna_ = checked.allCircularDna;

    // The old files are removed so that a stale result is never read as this run's.
    Remove(files_.input);
    Remove(files_.result);
    FastaOptions fasta;
    fasta.onlyChecked = true;
    fasta.extendedHeader = false;
    fasta.residues = ResidueChoiceFor(checked.firstType);
    // The own names are taken before the renaming scope, so they are the rows' real FASTA names.
    std::vector<std::string> ownNames = CheckedWrittenNames(set);
    sentNames_ = AlignerInputNames(ownNames.size());
    SequenceWriteResult written;
    {
        const NamesForTheAligner renamed(set, sentNames_);
        written = WriteFastaFile(files_.input, set, fasta);
    }
    // The scope has already put the names back, whether or not the write succeeded. writtenNames_
    // stays empty on this path, so the result's writtenNames is empty too.
    if (!written.Ok()) return Finish(Said(AlignReason::InputNotWritten, written.text));
    writtenNames_ = std::move(ownNames);
    Launch(1);
}

void AlignerJob::Launch(int pass) {
    pass_ = pass;
    switch (platform_.StartAligner(files_.input)) {
    case LaunchResult::Started:
        // The deadline counts from each launch, so pass 2 gets the full time again.
        runDeadline_ = Clock::now() + deadline_;
        return;
    case LaunchResult::NotFound:
        return Finish(Said(AlignReason::AlignerNotFound));
    case LaunchResult::Failed:
        return Finish(Said(AlignReason::AlignerNotStarted));
    }
}

bool AlignerJob::Poll() {
    if (stage_ != Stage::Running) return Finished();
    std::string printed;
    const AlignerState state = platform_.PollAligner(printed);
    // The output is kept before the state is handled, so the last lines printed before an end
    // still reach Progress.
    KeepLines(printed);
    switch (state) {
    case AlignerState::Running:
        // stopReason_ makes the stop request happen once; the job keeps polling until the platform
        // reports the end.
        if (!stopReason_ && Clock::now() >= runDeadline_) {
            stopReason_ = AlignReason::TooLong;
            platform_.StopAligner();
        }
        break;
    case AlignerState::Succeeded:
        // A run that succeeds after being asked to stop still ends Cancelled or TooLong, and its
        // result is not read.
        if (stopReason_)
            Finish(Said(*stopReason_));
        else
            ResultReady();
        break;
    case AlignerState::Failed:
    case AlignerState::Stopped:
        Finish(Said(stopReason_.value_or(AlignReason::AlignerFailed)));
        break;
    }
    return Finished();
}

void AlignerJob::Cancel() {
    // Cancel has no effect when not running or when a stop has already been asked for, so the
    // first stop reason stands.
    if (stage_ != Stage::Running || stopReason_) return;
    stopReason_ = AlignReason::Cancelled;
    platform_.StopAligner();
}

const AlignResult& AlignerJob::Wait() {
    while (!Poll())
        platform_.WaitForActivity(kWaitSlice);
    return result_;
}

AlignerProgress AlignerJob::Progress() const {
    AlignerProgress progress;
    // Elapsed stays zero until Start.
    if (stage_ != Stage::Idle)
        progress.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_);
    progress.pass = pass_;
    progress.stopping = stopReason_.has_value();
    progress.lines = lines_;
    return progress;
}

// The aligner ended well: its result must be there, readable, and hold the
// sequences it was given.
void AlignerJob::ResultReady() {
    std::error_code ignored;
    // An error while checking counts as no result.
    if (!std::filesystem::exists(files_.result, ignored)) return Finish(Said(AlignReason::NoResult));
    const AlignmentReadResult read = platform_.ResultFormat() == AlignerOutput::AlignedFasta
                                         ? ReadAlignedFasta(files_.result, alignment_)
                                         : LireAlignementAln(files_.result, alignment_);
    if (!read.Ok()) return Finish(Said(AlignReason::ResultUnreadable, read.text));
    // The result is matched against the sent names on each pass, before any renaming.
    if (!MatchSentNames(alignment_, sentNames_)) return Finish(Said(AlignReason::NotTheInputRows));
    if (!allCircularDna_) return Finish(Said(AlignReason::Aligned));
    // Circular DNA goes through pass 2; after it the work files are removed and the rows finished
    // as circular.
    if (pass_ == 1) return RealignTurnedRows();
    Remove(files_.result);
    Remove(files_.tree);
    Remove(files_.input);
    FinishCircular();
}

// Circular DNA: once the end gaps are turned about the circle, the aligner
// realigns the turned rows (ClustalW reads its own text; the others are
// given the rows without their gaps).
void AlignerJob::RealignTurnedRows() {
    // When the turn reports false, no second pass is run and the rows are finished as they are.
    if (!TournerTrousCirculaires(alignment_)) return FinishCircular();
    // The turned rows become the new input, written as ClustalW text or gap-free FASTA depending
    // on the platform.
    const WriteResult written = platform_.ReadsClustalText() ? EcrireAlignementAln(files_.input, alignment_, false)
                                                             : WriteRowsAsFasta(files_.input, alignment_);
    if (!written.Ok()) return Finish(Said(AlignReason::InputNotWritten, written.text));
    // Pass 1's result is removed so that pass 2 cannot be mistaken for having written one.
    Remove(files_.result);
    Launch(2);
}

void AlignerJob::FinishCircular() {
    for (TAlignmentRow& row : alignment_.rows)
        row.circular = true;
    TournerTrousCirculaires(alignment_);
    Finish(Said(AlignReason::Aligned));
}

// Renaming happens here once, after every pass. A failed renaming turns an Ok end into
// NotTheInputRows. writtenNames is copied on every end, and a failure empties alignment_, so
// TakeAlignment gives nothing.
void AlignerJob::Finish(AlignResult result) {
    stage_ = Stage::Finished;
    result_ = std::move(result);
    // The rows were checked against the names sent on every pass.
    if (result_.Ok() && !GiveRowsTheirNames(alignment_, sentNames_, writtenNames_))
        result_ = Said(AlignReason::NotTheInputRows);
    result_.writtenNames = writtenNames_;
    if (!result_.Ok()) alignment_ = TAlignment();
}

// Keeps the last lines the aligner printed, whether it ends them with LF,
// CR or both; blank lines are skipped.
void AlignerJob::KeepLines(const std::string& printed) {
    // Characters past kLongestKeptLine are dropped, but the cut line is still kept. CR LF ends a
    // line at the CR, and the LF then ends a blank line that is skipped. Text after the last break
    // waits in partialLine_. At kProgressLines lines the oldest is dropped.
    for (const char c : printed) {
        if (c != '\n' && c != '\r') {
            if (partialLine_.size() < kLongestKeptLine) partialLine_ += c;
            continue;
        }
        if (partialLine_.find_first_not_of(' ') == std::string::npos) {
            partialLine_.clear();
            continue;
        }
        if (lines_.size() == kProgressLines) lines_.erase(lines_.begin());
        lines_.push_back(std::move(partialLine_));
        partialLine_.clear();
    }
}

} // namespace tavorix
