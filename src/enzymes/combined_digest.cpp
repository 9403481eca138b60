/*
 * Combines the cut positions of several enzymes into one digestion. CombinerCoupures pools every
 * raw position into one list for Fragments, so the fragments follow the single-enzyme rule. It
 * also files each effective cut under the enzymes that make it, so each fragment end can be named.
 * DigererEnsemble first applies the enzymes to the sequence with AddEnzymes, then reads their
 * PosCoupures back from its enzyme list. TexteInfosCombine formats the result, and hands a single
 * enzyme over to TexteInfos.
 */
#include "enzymes/combined_digest.h"

#include <algorithm>
#include <map>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "enzymes/site_search.h"

namespace tavorix {
namespace {

// The names at one end, joined with " + ", or "extrémité" for an end of the
// molecule itself.
std::string NomsExtremite(const std::vector<std::string>& enzymes) {
    // An empty list means no cut is recorded there: the start or end of a linear molecule.
    if (enzymes.empty()) return Fr("extrémité");
    std::string text;
    for (const std::string& enzyme : enzymes)
        text += (text.empty() ? "" : " + ") + enzyme;
    return text;
}

std::string Positions(const Fragment& f) { return std::to_string(f.debut) + "-" + std::to_string(f.fin); }

} // namespace

DigestionCombinee CombinerCoupures(const std::vector<CoupuresEnzyme>& parEnzyme, std::int64_t length, bool circular) {
    DigestionCombinee digestion;
    TTableauEntiers toutes;
    // Keyed by effective position, so the cuts come out increasing and two enzymes cutting at one
    // place share one entry.
    std::map<std::int64_t, std::vector<std::string>> auteurs;
    for (const CoupuresEnzyme& e : parEnzyme) {
        digestion.enzymes.push_back(e.enzyme);
        for (std::int64_t c : e.positions) {
            // Raw positions go in unfiltered, because Fragments applies CoupuresEffectives itself.
            toutes.push_back(static_cast<std::int32_t>(c));
            const auto cut = CoupureEffective(c, length, circular);
            if (!cut) continue;
            std::vector<std::string>& names = auteurs[*cut];
            // An enzyme is named once per place, even when two of its raw positions map to the
            // same effective cut, as wrapped positions can on a circular molecule.
            if (std::find(names.begin(), names.end(), e.enzyme) == names.end()) names.push_back(e.enzyme);
        }
    }
    for (auto& [position, names] : auteurs)
        digestion.coupures.push_back({position, names});

    // Gives an empty list for a position with no recorded cut, such as 0 or L on a linear
    // molecule.
    auto madeAt = [&](std::int64_t cut) {
        const auto found = auteurs.find(cut);
        return found == auteurs.end() ? std::vector<std::string>{} : found->second;
    };
    for (const Fragment& f : Fragments(toutes, length, circular)) {
        // A fragment starting at 1 on a circular molecule begins at the cut at L.
        const std::int64_t before = f.debut == 1 ? (circular ? length : 0) : f.debut - 1;
        // On a linear molecule the last fragment ends at L, which CoupureEffective never keeps, so
        // its end names no enzyme.
        digestion.fragments.push_back({f, madeAt(before), madeAt(f.fin)});
    }
    return digestion;
}

DigestionCombinee DigererEnsemble(TSequenceGen& sequence, const TListeEnz& enzymes) {
    const std::vector<int> indexes = AddEnzymes(sequence, enzymes);
    std::vector<CoupuresEnzyme> parEnzyme;
    for (std::size_t i = 0; i < enzymes.size(); ++i) {
        CoupuresEnzyme& e = parEnzyme.emplace_back();
        e.enzyme = enzymes[i].Nom;
        // A negative index leaves positions empty: the enzyme adds no cut but is still listed in
        // digestion.enzymes.
        if (indexes[i] >= 0) e.positions = sequence.enzymes[static_cast<std::size_t>(indexes[i])].PosCoupures;
    }
    return CombinerCoupures(parEnzyme, static_cast<std::int64_t>(sequence.CurrentLength()), sequence.circular);
}

std::string ListeDesEnzymes(const std::vector<std::string>& enzymes) {
    std::string text;
    for (std::size_t i = 0; i < enzymes.size(); ++i) {
        // With three names the second is preceded by ", " and the third by " et "; one name gets
        // no separator, and none gives an empty string.
        if (i > 0) text += i + 1 == enzymes.size() ? " et " : ", ";
        text += enzymes[i];
    }
    return text;
}

std::vector<std::string> TexteInfosCombine(const TSequenceGen& sequence, const DigestionCombinee& digestion) {
    // The positions are already effective, sorted and distinct, so TexteInfos applying the same
    // rule again leaves them unchanged.
    if (digestion.enzymes.size() == 1) {
        TTableauEntiers positions;
        for (const CoupureNommee& cut : digestion.coupures)
            positions.push_back(static_cast<std::int32_t>(cut.position));
        return TexteInfos(sequence, digestion.enzymes.front(), positions);
    }
    std::vector<std::string> lines;
    lines.push_back(Tr(Msg::kSequence4) + " " + (sequence.circular ? Tr(Msg::kCirculaire) + " " : "") + sequence.name +
                    " " + Fr("coupée par les enzymes ") + ListeDesEnzymes(digestion.enzymes));
    // Counts distinct cut places, not the cuts of each enzyme: two enzymes cutting at one position
    // count once.
    lines.push_back(std::to_string(digestion.coupures.size()) + " coupures");
    if (digestion.coupures.empty()) return lines;
    lines.push_back(Tr(Msg::kLesPositionsDeCoupureSontDonneesPourLeBr));
    lines.push_back(Fr("Extrémités des fragments (début / fin) :"));
    for (const FragmentCombine& f : digestion.fragments)
        lines.push_back("fragment " + Positions(f.fragment) + " : " + NomsExtremite(f.enzymesDebut) + " / " +
                        NomsExtremite(f.enzymesFin));
    lines.push_back(Tr(Msg::kFragments));
    std::int64_t total = 0;
    for (const FragmentCombine& f : digestion.fragments) {
        lines.push_back(Positions(f.fragment) + " longueur : " + std::to_string(f.fragment.longueur));
        total += f.fragment.longueur;
    }
    // Whenever there is a cut, the fragment lengths from Fragments add up to the molecule's
    // length.
    lines.push_back("total : " + std::to_string(total));
    return lines;
}

} // namespace tavorix
