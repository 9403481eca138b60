#pragma once
// "Alignement" run to its end in one call, for the command-line tool and
// tests: the checked sequences of the sequence window are aligned by the
// external aligner (see AlignerJob, which windows use to stay responsive).
#include <chrono>
#include <filesystem>

#include "align/aligner_job.h"

namespace tavorix {

// Runs an AlignerJob on set and waits for its end. On success the
// alignment's rows are replaced; on any other end it is left as it was.
AlignResult AlignerCochees(TSequenceSet& set, TAlignment& alignment, AlignerPlatform& platform,
                           const std::filesystem::path& temporaryFolder,
                           std::chrono::milliseconds deadline = kAlignerDeadline);

} // namespace tavorix
