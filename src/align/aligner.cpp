/*
 * Runs an AlignerJob to its end in one blocking call and moves its alignment into the caller's
 * only when the result is Ok.
 */
#include "align/aligner.h"

namespace tavorix {

AlignResult AlignerCochees(TSequenceSet& set, TAlignment& alignment, AlignerPlatform& platform,
                           const std::filesystem::path& temporaryFolder, std::chrono::milliseconds deadline) {
    AlignerJob job(platform, temporaryFolder, deadline);
    job.Start(set);
    AlignResult result = job.Wait();
    if (result.Ok()) alignment = job.TakeAlignment();
    return result;
}

} // namespace tavorix
