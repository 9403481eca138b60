#pragma once
// The "Alignement" command as a job the window starts, watches and may
// cancel, without the engine ever running the window's events:
//
//   AlignerJob job(platform, temporaryFolder);
//   job.Start(sequenceSet);           // writes the aligner's input, starts it
//   // on a QTimer (50-100 ms), and/or a QSocketNotifier on job.WatchFd():
//   if (job.Poll()) { ... job.Result(), job.TakeAlignment() ... }
//   else dialog.Show(job.Progress()); // elapsed time, the aligner's last lines
//   // "Annuler" or Escape: job.Cancel(), then keep polling until Poll() is true.
//
// The command-line tool, which has nothing else to do, calls job.Wait().
//
// The job writes the checked sequences to "tempo.txt" in the temporary
// folder (FASTA, every one as the first checked one's kind of residues: a
// protein among DNA gets an empty entry, which the aligner refuses), starts
// the aligner on it and reads its "tempo.aln". The sequences are sent under
// short names the aligner keeps ("seq1", "seq2"...: aligned_rows.h); the
// result must hold the sequences sent, row for row (MatchSentNames), and its
// rows then take the names the sequences are written under in FASTA
// (AlignResult::writtenNames: blanks as '_', made unique). With only circular
// DNA checked the end gaps are then turned about the circle and the aligner
// realigns the turned rows once more (a second pass, Progress().pass == 2);
// every row is marked circular. Outside that case the work files stay on disk
// until the next alignment. Every end but Aligned leaves the window's
// alignment as it was: the new rows only live in the job until taken.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "align/aligner_platform.h"
#include "align/alignment.h"
#include "core/outcome.h"
#include "core/sequence_set.h"

namespace tavorix {

// The longest one run of the aligner may take before it is stopped and the
// alignment given up: ample for the alignments a class makes.
inline constexpr std::chrono::milliseconds kAlignerDeadline = std::chrono::minutes(30);
// How many of the aligner's last output lines the progress keeps.
inline constexpr std::size_t kProgressLines = 20;

// How "Alignement" ended; the outcome's text is what the user is told
// (empty: nothing is said).
enum class AlignReason {
    Aligned,           // TakeAlignment() gives the new rows
    NothingToAlign,    // fewer than two checked sequences
    Cancelled,         // Cancel() was called
    AlignerNotFound,   // "Fichier non trouvé"
    AlignerNotStarted, // found but could not be started: "Erreur"
    AlignerFailed,     // crashed or ended with an error status: "Erreur" (its file is not read)
    NoResult,          // ended without leaving a result: "Erreur"
    TooLong,           // overran its deadline and was stopped
    InputNotWritten,   // the aligner's input could not be written (the writer's text)
    ResultUnreadable,  // the reader's text
    NotTheInputRows,   // a result whose rows are not the sequences written: "Erreur"
};

struct [[nodiscard]] AlignResult : Outcome<AlignReason> {
    using Outcome::Outcome;
    // The names written for the aligner, in input order ("Reclasser" puts
    // the rows back in this order). Empty when nothing was written.
    std::vector<std::string> writtenNames;
};

// The work files: folder / "tempo" + ".txt" (input), ".aln" (result) and
// ".dnd" (guide tree).
struct AlignerFiles {
    std::filesystem::path input, result, tree;
    explicit AlignerFiles(const std::filesystem::path& temporaryFolder);
};

struct AlignerProgress {
    std::chrono::milliseconds elapsed{0}; // since Start
    int pass = 0;                         // 1, then 2 for the second pass of circular DNA
    bool stopping = false;                // cancelled or too long: waiting for the aligner to end
    std::vector<std::string> lines;       // the aligner's last output lines, oldest first
};

class AlignerJob {
public:
    // platform must outlive the job; deadline: the longest one run may take.
    AlignerJob(AlignerPlatform& platform, std::filesystem::path temporaryFolder,
               std::chrono::milliseconds deadline = kAlignerDeadline);
    // A job still running is cancelled and waited for (at most kStopGrace).
    ~AlignerJob();
    AlignerJob(const AlignerJob&) = delete;
    AlignerJob& operator=(const AlignerJob&) = delete;

    // Writes the checked sequences of set and starts the aligner; the job
    // may be finished at once (nothing to align, no aligner). Once only.
    void Start(TSequenceSet& set);
    // Never blocks for long (a look at the aligner, reading its result):
    // answers true once the job is finished.
    bool Poll();
    // Asks the aligner to stop; the job finishes Cancelled on a later Poll(),
    // at most kStopGrace later. Nothing happens once finished.
    void Cancel();
    // Blocks, polling, until the job is finished.
    const AlignResult& Wait();

    bool Finished() const { return stage_ == Stage::Finished; }
    AlignerProgress Progress() const;
    // A descriptor that becomes readable when the aligner prints or ends, or
    // -1. It may change after Poll() (the second pass is another process).
    int WatchFd() const { return stage_ == Stage::Running ? platform_.WatchFd() : -1; }
    // Valid once finished.
    const AlignResult& Result() const { return result_; }
    // The new alignment once finished Aligned (moved out).
    TAlignment TakeAlignment() { return std::move(alignment_); }

private:
    enum class Stage { Idle, Running, Finished };
    void Launch(int pass);
    void ResultReady();
    void RealignTurnedRows();
    void FinishCircular();
    void Finish(AlignResult result);
    void KeepLines(const std::string& printed);

    AlignerPlatform& platform_;
    AlignerFiles files_;
    std::chrono::milliseconds deadline_;
    Stage stage_ = Stage::Idle;
    int pass_ = 0;
    bool allCircularDna_ = false;
    std::optional<AlignReason> stopReason_; // Cancelled or TooLong, once the aligner was asked to stop
    std::chrono::steady_clock::time_point started_, runDeadline_;
    std::vector<std::string> writtenNames_; // the rows' own names, in input order
    std::vector<std::string> sentNames_;    // the names the aligner is given, in the same order
    std::vector<std::string> lines_;
    std::string partialLine_;
    TAlignment alignment_;
    AlignResult result_;
};

} // namespace tavorix
