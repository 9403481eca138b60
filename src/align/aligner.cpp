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

// Starts the aligner on input and waits for its result; tells the user what
// went wrong. Answers the outcome, Aligned standing for "result ready".
AlignOutcome RunAligner(const AlignerFiles& files, const std::filesystem::path& input, AlignerPlatform& platform,
                        AlignerWaitFlags& flags, UserMessages& messages) {
    const LaunchResult launch = platform.StartAligner(input);
    if (launch != LaunchResult::Started) {
        messages.Show(launch == LaunchResult::NotFound ? Fr("Fichier non trouvé") : "Erreur", MessageIcon::Warning);
        return AlignOutcome::Failed;
    }
    flags.cancel = false;
    flags.busy = true;
    switch (WaitForResult(files.result, platform, flags)) {
    case WaitEnd::Ready:
        // A crashed or failing aligner may leave a file that parses but is cut short.
        if (platform.AlignerSucceeded()) return AlignOutcome::Aligned;
        messages.Show("Erreur", MessageIcon::Warning);
        return AlignOutcome::Failed;
    case WaitEnd::Cancelled:
        platform.StopAligner();
        return AlignOutcome::Cancelled;
    case WaitEnd::NoResult:
        messages.Show("Erreur", MessageIcon::Warning);
        return AlignOutcome::Failed;
    case WaitEnd::TooLong:
        platform.StopAligner();
        messages.Show(Fr("L'aligneur n'a pas fini dans le temps accordé : il a été arrêté"), MessageIcon::Warning);
        return AlignOutcome::Failed;
    }
    return AlignOutcome::Failed;
}

bool ReadResult(const AlignerFiles& files, TAlignment& alignment, UserMessages& messages) {
    const AlignmentReadResult read = LireAlignementAln(files.result, alignment, 0);
    if (!read) messages.Show(read.error, MessageIcon::Error);
    return read.Ok();
}

AlignOutcome Finish(AlignOutcome outcome, AlignerWaitFlags& flags) {
    flags.cancel = false;
    flags.busy = false;
    return outcome;
}

// The second pass for circular DNA: once the end gaps are turned about the
// circle, the aligner realigns the rotated rows.
AlignOutcome SecondCircularPass(const AlignerFiles& files, TAlignment& result, AlignerPlatform& platform,
                                AlignerWaitFlags& flags, UserMessages& messages) {
    if (TournerTrousCirculaires(result)) {
        const AlignmentWriteResult written = EcrireAlignementAln(files.input, result, false);
        if (!written.Written()) {
            messages.Show(written.error, MessageIcon::Error);
            return AlignOutcome::Failed;
        }
        Remove(files.result, platform);
        const AlignOutcome run = RunAligner(files, files.input, platform, flags, messages);
        if (run != AlignOutcome::Aligned) return run;
        if (!ReadResult(files, result, messages)) return AlignOutcome::Failed;
        Remove(files.result, platform);
        Remove(files.tree, platform);
        Remove(files.input, platform);
    }
    for (TAlignmentRow& row : result.rows)
        row.circular = true;
    TournerTrousCirculaires(result);
    return AlignOutcome::Aligned;
}

} // namespace

AlignOutcome AlignerCochees(TSequenceSet& set, TAlignment& alignment, AlignerPlatform& platform,
                            AlignerWaitFlags& flags, UserMessages& messages,
                            const std::filesystem::path& temporaryFolder) {
    if (set.Empty()) return AlignOutcome::NothingToAlign;
    const CheckedSummary checked = SummariseChecked(set);
    if (checked.count < 2) return AlignOutcome::NothingToAlign;

    const AlignerFiles files(temporaryFolder);
    Remove(files.input, platform);
    Remove(files.result, platform);

    FastaOptions fasta;
    fasta.onlyChecked = true;
    fasta.extendedHeader = false;
    fasta.residues = static_cast<ResidueChoice>(checked.firstType + 1);
    const SequenceWriteResult written = WriteFastaFile(files.input, set, fasta);
    if (!written.Written()) {
        messages.Show(written.error.empty() ? std::string("Erreur") : written.error, MessageIcon::Error);
        return Finish(AlignOutcome::Failed, flags);
    }

    const AlignOutcome run = RunAligner(files, files.input, platform, flags, messages);
    if (run != AlignOutcome::Aligned) return Finish(run, flags);

    // Read into a copy, so that a failure or a cancel in the second pass
    // leaves the window as it was.
    TAlignment result = alignment;
    if (!ReadResult(files, result, messages)) return Finish(AlignOutcome::Failed, flags);
    if (checked.allCircularDna) {
        const AlignOutcome second = SecondCircularPass(files, result, platform, flags, messages);
        if (second != AlignOutcome::Aligned) return Finish(second, flags);
    }
    alignment = std::move(result);
    return Finish(AlignOutcome::Aligned, flags);
}

} // namespace tavorix
