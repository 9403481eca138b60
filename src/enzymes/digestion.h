#pragma once
// What the digestion window shows, as plain data: the table of cut counts,
// the fragments and the "Infos" text of one enzyme on one sequence, and the
// geometry of the visible stretch outlined on the map.
#include <optional>
#include <string>
#include <vector>

#include "core/enzyme_records.h"
#include "core/sequence.h"

namespace tavorix {

struct Fragment {
    std::int64_t debut = 0; // first residue, 1-based
    std::int64_t fin = 0;   // last residue; below debut for the fragment over the origin
    std::int64_t longueur = 0;
    bool operator==(const Fragment&) const = default;
};

// The cuts that really divide the molecule, increasing and without repeats.
// Enzymes that cut outside their site can give positions beyond the ends and
// out of order: on a circular molecule they are brought back into 1..L (a cut
// at L separates residue L from residue 1); on a linear one the cuts at 0 or
// before, and at L or after, cut nothing and are dropped.
std::vector<std::int64_t> CoupuresEffectives(const TTableauEntiers& positions, std::int64_t length, bool circular);

// One cut position under the same rule: its place in 1..L, or nothing when
// it cuts nothing.
std::optional<std::int64_t> CoupureEffective(std::int64_t position, std::int64_t length, bool circular);

// Fragments between the effective cuts: linear, from 1 to L; circular, the
// fragment over the origin first. No cut gives no fragment.
std::vector<Fragment> Fragments(const TTableauEntiers& positions, std::int64_t length, bool circular);

// The "Infos" lines of an enzyme (its cut positions on the sequence, empty
// when it does not cut) on a sequence.
std::vector<std::string> TexteInfos(const TSequenceGen& sequence, const std::string& enzyme,
                                    const TTableauEntiers& positions);

// The cut count of every enzyme on every sequence, as AddEnzyme leaves them
// (0 for an enzyme that does not cut or a sequence not DNA 5'-3').
struct TableauCoupures {
    std::vector<std::string> sequences;
    std::vector<std::string> enzymes;
    std::vector<std::vector<int>> nombres; // [sequence][enzyme]
};
// Applies every enzyme to every sequence (the results stay in the sequences).
TableauCoupures FillTable(const std::vector<TSequenceGen*>& sequences, const TListeEnz& enzymes);
// The table as the copy writes it: the title, then the rows, cells separated by tabs.
std::vector<std::string> LignesTableau(const TableauCoupures& tableau);

// The visible stretch of the strip outlined on a circular map: two arcs of
// radii rayonInterieur and rayonExterieur between the two angles (radians,
// clockwise from the top) and the radial segments that close them.
struct ContourCirculaire {
    double rayonInterieur = 0, rayonExterieur = 0;
    double angleDebut = 0, angleFin = 0;
};
// width, height: the drawing area (bitmap less the margins); spacing: the
// map's strand spacing.
ContourCirculaire ContourVisibleCirculaire(double width, double height, double spacing, std::int64_t first,
                                           std::int64_t columns, std::int64_t length);

// The same on a linear map: a rectangle from x1 to x2, spacing * 2 above and
// below the middle height.
struct ContourLineaire {
    int x1 = 0, x2 = 0;
    double yHaut = 0, yBas = 0;
};
ContourLineaire ContourVisibleLineaire(double width, double middle, double spacing, std::int64_t first,
                                       std::int64_t columns, std::int64_t length);

} // namespace tavorix
