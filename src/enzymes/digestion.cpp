/*
 * Turns raw cut positions into effective cuts and fragments, formats the Infos text and the table
 * of cut counts, and computes the outline of the visible stretch on both maps. CoupureEffective
 * holds the one rule for a cut. CoupuresEffectives applies it to a list, then sorts and drops
 * repeats; Fragments and TexteInfos build on that. FillTable calls AddEnzymes, so it changes the
 * sequences' enzyme lists.
 */
#include "enzymes/digestion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "enzymes/site_search.h"

namespace tavorix {
namespace {

// Offset added to both x ends of the linear outline.
constexpr int kMarge = 5;

std::string Join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts)
        out += part;
    return out;
}

} // namespace

std::optional<std::int64_t> CoupureEffective(std::int64_t position, std::int64_t length, bool circular) {
    // A length of zero or less gives no cut, which also keeps the modulo below from dividing by
    // zero.
    if (length <= 0) return std::nullopt;
    // The double modulo handles negatives, since % keeps the dividend's sign. With L=100, 0 gives
    // 100, 101 gives 1, and -150 gives 50.
    if (circular) return ((position - 1) % length + length) % length + 1;
    // On a linear molecule a cut at 0 or at L separates nothing.
    if (position > 0 && position < length) return position;
    return std::nullopt;
}

std::vector<std::int64_t> CoupuresEffectives(const TTableauEntiers& positions, std::int64_t length, bool circular) {
    std::vector<std::int64_t> cuts;
    if (length <= 0) return cuts;
    for (std::int64_t c : positions)
        if (const auto cut = CoupureEffective(c, length, circular)) cuts.push_back(*cut);
    std::sort(cuts.begin(), cuts.end());
    // Drops repeats, such as two raw positions that wrap to the same place.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

std::vector<Fragment> Fragments(const TTableauEntiers& positions, std::int64_t length, bool circular) {
    const std::vector<std::int64_t> cuts = CoupuresEffectives(positions, length, circular);
    std::vector<Fragment> fragments;
    if (cuts.empty()) return fragments;
    if (circular) {
        // The fragment over the origin: from the last cut round to the first.
        const std::int64_t last = cuts.back(), first = cuts.front();
        // Cuts {30,100} with L=100 give 1-30 of length 30; cuts {30,70} give 71-30 of length
        // 30+100-70=60; a single cut at 40 gives 41-40 of length 100.
        if (last == length)
            fragments.push_back({1, first, first});
        else
            fragments.push_back({last + 1, first, first + length - last});
    } else {
        // A linear molecule's first fragment runs from residue 1 to the first cut.
        fragments.push_back({1, cuts.front(), cuts.front()});
    }
    for (std::size_t i = 1; i < cuts.size(); ++i)
        fragments.push_back({cuts[i - 1] + 1, cuts[i], cuts[i] - cuts[i - 1]});
    // Linear L=100 with cuts {30,70} gives 1-30, 31-70 and 71-100, of lengths 30, 40 and 30.
    if (!circular) fragments.push_back({cuts.back() + 1, length, length - cuts.back()});
    return fragments;
}

std::vector<std::string> TexteInfos(const TSequenceGen& sequence, const std::string& enzyme,
                                    const TTableauEntiers& positions) {
    const std::string residues = sequence.CurrentResidues();
    const auto length = static_cast<std::int64_t>(residues.size());
    const std::vector<Fragment> fragments = Fragments(positions, length, sequence.circular);
    // Counts distinct effective cuts, not raw positions.
    const std::size_t cuts = CoupuresEffectives(positions, length, sequence.circular).size();

    std::vector<std::string> lines;
    lines.push_back(Tr(Msg::kSequence4) + " " + (sequence.circular ? Tr(Msg::kCirculaire) + " " : "") + sequence.name +
                    " " + Tr(Msg::kCoupeeParLEnzyme) + " " + enzyme);
    lines.push_back(std::to_string(cuts) + " coupures");
    // With no cut, only the title and the count are shown.
    if (cuts == 0) return lines;
    lines.push_back(Tr(Msg::kLesPositionsDeCoupureSontDonneesPourLeBr));
    lines.push_back(Tr(Msg::kFragments));
    std::int64_t total = 0;
    for (const Fragment& f : fragments) {
        lines.push_back(
            Join({std::to_string(f.debut), "-", std::to_string(f.fin), " longueur : ", std::to_string(f.longueur)}));
        total += f.longueur;
    }
    lines.push_back("total : " + std::to_string(total));
    return lines;
}

TableauCoupures FillTable(const std::vector<TSequenceGen*>& sequences, const TListeEnz& enzymes) {
    TableauCoupures tableau;
    for (const TEnzymeRest& enzyme : enzymes)
        tableau.enzymes.push_back(enzyme.Nom);
    for (TSequenceGen* sequence : sequences) {
        tableau.sequences.push_back(sequence->name);
        std::vector<int>& row = tableau.nombres.emplace_back();
        // AddEnzymes adds the enzymes to the sequence itself; a negative index means 0 cuts in the
        // table.
        for (int index : AddEnzymes(*sequence, enzymes))
            row.push_back(index < 0 ? 0 : static_cast<int>(sequence->enzymes[index].PosCoupures.size()));
    }
    return tableau;
}

std::vector<std::string> LignesTableau(const TableauCoupures& tableau) {
    std::vector<std::string> lines{Tr(Msg::kNombreDeCoupuresDesSequencesParLesDiffer)};
    std::string header;
    for (const std::string& enzyme : tableau.enzymes)
        header += "\t" + enzyme;
    lines.push_back(header);
    for (std::size_t s = 0; s < tableau.sequences.size(); ++s) {
        std::string row = tableau.sequences[s];
        for (int count : tableau.nombres[s])
            row += "\t" + std::to_string(count);
        lines.push_back(row);
    }
    return lines;
}

ContourCirculaire ContourVisibleCirculaire(double width, double height, double spacing, std::int64_t first,
                                           std::int64_t columns, std::int64_t length) {
    // The ring sits 4 spacings inside half the smaller side; the outline reaches 2 spacings either
    // side of it.
    const double radius = std::min(width, height) / 2 - 4 * spacing;
    // One residue's angle. max(length, 1) avoids a division by zero; with L=1000, first 250 and
    // 100 columns, the arc spans 0.5π to 0.7π.
    const double turn = 2 * std::numbers::pi / static_cast<double>(std::max<std::int64_t>(length, 1));
    return {radius - 2 * spacing, radius + 2 * spacing, turn * static_cast<double>(first),
            turn * static_cast<double>(first + columns)};
}

ContourLineaire ContourVisibleLineaire(double width, double middle, double spacing, std::int64_t first,
                                       std::int64_t columns, std::int64_t length) {
    // Pixels per residue: width 500, L=1000, first 100 and 200 columns give x1 = 5+50 = 55 and x2
    // = 5+150 = 155.
    const double scale = width / static_cast<double>(std::max<std::int64_t>(length, 1));
    return {kMarge + static_cast<int>(std::lround(static_cast<double>(first) * scale)),
            kMarge + static_cast<int>(std::lround(static_cast<double>(first + columns) * scale)), middle - 2 * spacing,
            middle + 2 * spacing};
}

} // namespace tavorix
