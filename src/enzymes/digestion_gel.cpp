/*
 * Builds the digestion window's gel lanes and its combined Infos text. A lane holds one sequence's
 * fragment lengths, taken either from all the enzymes together through DigererEnsemble or from the
 * current enzyme's stored cuts. A lane with no fragment gets the sequence's full length.
 */
#include "enzymes/digestion_gel.h"

#include "core/encoding.h"
#include "enzymes/combined_digest.h"
#include "enzymes/digestion.h"

namespace tavorix {
namespace {

std::vector<std::int64_t> FragmentsOfOneEnzyme(const TSequenceGen& sequence, const std::string& enzyme) {
    const int index = sequence.FindEnzyme(enzyme);
    std::vector<std::int64_t> lengths;
    // A negative index means the enzyme is not in the sequence's enzyme list, so no lengths are
    // given and the caller falls back to the uncut length.
    if (index < 0) return lengths;
    for (const Fragment& f : Fragments(sequence.enzymes[static_cast<std::size_t>(index)].PosCoupures,
                                       static_cast<std::int64_t>(sequence.CurrentLength()), sequence.circular))
        lengths.push_back(f.longueur);
    return lengths;
}

} // namespace

std::string AllEnzymesEntry() { return Fr("Toutes les enzymes cochées"); }

std::vector<std::string> AllEnzymesInfo(const DigestionView& vue) {
    TSequenceGen* sequence = vue.Sequence();
    if (sequence == nullptr) return {};
    // DigererEnsemble applies every enzyme to the sequence, adding them to its enzyme list.
    return TexteInfosCombine(*sequence, DigererEnsemble(*sequence, vue.Enzymes()));
}

std::vector<RequestedLane> DigestionLanes(const DigestionView& vue, bool toutes) {
    std::vector<RequestedLane> lanes;
    const TListeEnz& enzymes = vue.Enzymes();
    // A negative current enzyme converts to a very large value, so the bounds check below fails
    // and the lane stays uncut.
    const auto current = static_cast<std::size_t>(vue.CurrentEnzyme());
    for (int i = 0; i < static_cast<int>(vue.Sequences().size()); ++i) {
        TSequenceGen* sequence = vue.SequenceAt(i);
        if (sequence == nullptr) continue; // its row went
        RequestedLane& lane = lanes.emplace_back();
        lane.nom = sequence->name;
        if (toutes) {
            for (const FragmentCombine& f : DigererEnsemble(*sequence, enzymes).fragments)
                lane.fragments.push_back(f.fragment.longueur);
        } else if (current < enzymes.size()) {
            lane.fragments = FragmentsOfOneEnzyme(*sequence, enzymes[current].Nom);
        }
        // With no cut, or no current enzyme, the lane shows one band the length of the whole
        // sequence.
        if (lane.fragments.empty()) lane.fragments.push_back(static_cast<std::int64_t>(sequence->CurrentLength()));
    }
    return lanes;
}

} // namespace tavorix
