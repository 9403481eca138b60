#include "align/aligner.h"

#include <chrono>
#include <system_error>

#include "align/aln_format.h"
#include "align/circular_gaps.h"
#include "core/encoding.h"
#include "files/sequence_writers.h"

namespace tavorix {

AlignerFiles::AlignerFiles(const std::filesystem::path& temporaryFolder)
    : input(temporaryFolder / "tempo.txt"), result(temporaryFolder / "tempo.aln"), tree(temporaryFolder / "tempo.dnd") {
}

namespace {

// Polls are spaced so that waiting costs no processor time worth noting.
constexpr std::chrono::milliseconds kPollInterval{10};

struct CheckedSummary {
    int count = 0;
    int firstType = kDna5to3;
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

void Remove(const std::filesystem::path& file, AlignerPlatform& platform) {
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) {
        std::filesystem::remove(file, ignored);
        platform.ProcessEvents();
    }
}

enum class WaitEnd { Ready, Cancelled, NoResult, TooLong };

// Waits until the result exists and the aligner has finished writing it,
// letting the interface run; stops when the user cancels, or when the
// aligner ended without leaving a readable result.
WaitEnd WaitForResult(const std::filesystem::path& result, AlignerPlatform& platform, AlignerWaitFlags& flags) {
    const auto giveUp = std::chrono::steady_clock::now() + flags.deadline;
    auto late = [&giveUp] { return std::chrono::steady_clock::now() >= giveUp; };
    while (!flags.cancel && !platform.FileExists(result)) {
        if (platform.AlignerEnded() && !platform.FileExists(result)) return WaitEnd::NoResult;
        if (late()) return WaitEnd::TooLong;
        platform.ProcessEvents();
        platform.Sleep(kPollInterval);
    }
    while (!flags.cancel && platform.FileBusy(result)) {
        if (platform.AlignerEnded() && platform.FileBusy(result)) return WaitEnd::NoResult;
        if (late()) return WaitEnd::TooLong;
        platform.ProcessEvents();
        platform.Sleep(kPollInterval);
    }
    return flags.cancel ? WaitEnd::Cancelled : WaitEnd::Ready;
}

AlignResult Failure(AlignReason reason) {
    switch (reason) {
    case AlignReason::AlignerNotFound:
        return {reason, Fr("Fichier non trouvé")};
    case AlignReason::TooLong:
        return {reason, Fr("L'aligneur n'a pas fini dans le temps accordé : il a été arrêté")};
    case AlignReason::Aligned:
    case AlignReason::NothingToAlign:
    case AlignReason::Cancelled:
        return reason;
    default:
        return {reason, "Erreur"};
    }
}

// Starts the aligner on input and waits for its result. Answers Aligned
// standing for "result ready", or why there is none.
AlignResult RunAligner(const AlignerFiles& files, const std::filesystem::path& input, AlignerPlatform& platform,
                       AlignerWaitFlags& flags) {
    const LaunchResult launch = platform.StartAligner(input);
    if (launch != LaunchResult::Started)
        return Failure(launch == LaunchResult::NotFound ? AlignReason::AlignerNotFound
                                                        : AlignReason::AlignerNotStarted);
    flags.cancel = false;
    flags.busy = true;
    switch (WaitForResult(files.result, platform, flags)) {
    case WaitEnd::Ready:
        // A crashed or failing aligner may leave a file that parses but is cut short.
        return Failure(platform.AlignerSucceeded() ? AlignReason::Aligned : AlignReason::AlignerFailed);
    case WaitEnd::Cancelled:
        platform.StopAligner();
        return AlignReason::Cancelled;
    case WaitEnd::NoResult:
        return Failure(AlignReason::NoResult);
    case WaitEnd::TooLong:
        platform.StopAligner();
        return Failure(AlignReason::TooLong);
    }
    return Failure(AlignReason::AlignerFailed);
}

AlignResult ReadResult(const AlignerFiles& files, TAlignment& alignment) {
    const AlignmentReadResult read = LireAlignementAln(files.result, alignment, 0);
    if (!read) return {AlignReason::ResultUnreadable, read.error};
    return AlignReason::Aligned;
}

AlignResult Finish(AlignResult outcome, AlignerWaitFlags& flags) {
    flags.cancel = false;
    flags.busy = false;
    return outcome;
}

// The second pass for circular DNA: once the end gaps are turned about the
// circle, the aligner realigns the rotated rows.
AlignResult SecondCircularPass(const AlignerFiles& files, TAlignment& result, AlignerPlatform& platform,
                               AlignerWaitFlags& flags) {
    if (TournerTrousCirculaires(result)) {
        const AlignmentWriteResult written = EcrireAlignementAln(files.input, result, false);
        if (!written.Written()) return {AlignReason::InputNotWritten, written.error};
        Remove(files.result, platform);
        AlignResult run = RunAligner(files, files.input, platform, flags);
        if (!run.Ok()) return run;
        AlignResult read = ReadResult(files, result);
        if (!read.Ok()) return read;
        Remove(files.result, platform);
        Remove(files.tree, platform);
        Remove(files.input, platform);
    }
    for (TAlignmentRow& row : result.rows)
        row.circular = true;
    TournerTrousCirculaires(result);
    return AlignReason::Aligned;
}

} // namespace

AlignResult AlignerCochees(TSequenceSet& set, TAlignment& alignment, AlignerPlatform& platform, AlignerWaitFlags& flags,
                           const std::filesystem::path& temporaryFolder) {
    if (set.Empty()) return AlignReason::NothingToAlign;
    const CheckedSummary checked = SummariseChecked(set);
    if (checked.count < 2) return AlignReason::NothingToAlign;

    const AlignerFiles files(temporaryFolder);
    Remove(files.input, platform);
    Remove(files.result, platform);

    FastaOptions fasta;
    fasta.onlyChecked = true;
    fasta.extendedHeader = false;
    fasta.residues = static_cast<ResidueChoice>(checked.firstType + 1);
    SequenceWriteResult written = WriteFastaFile(files.input, set, fasta);
    if (!written.Written())
        return Finish({AlignReason::InputNotWritten, written.text.empty() ? std::string("Erreur") : written.text},
                      flags);

    AlignResult outcome = RunAligner(files, files.input, platform, flags);
    // Read into a copy, so that a failure or a cancel in the second pass
    // leaves the window as it was.
    TAlignment result = alignment;
    if (outcome.Ok()) outcome = ReadResult(files, result);
    if (outcome.Ok() && checked.allCircularDna) outcome = SecondCircularPass(files, result, platform, flags);
    if (outcome.Ok()) alignment = std::move(result);
    outcome.writtenNames = std::move(written.writtenNames);
    return Finish(std::move(outcome), flags);
}

} // namespace tavorix
