// The strand strip of DigestionView: scroll range, cursor, keys and what a
// repaint shows.
#include <algorithm>
#include <cstdlib>

#include "enzymes/cut_descriptor.h"
#include "enzymes/digestion_view.h"

namespace tavorix {
namespace {

// How far a cut can lie from its site: the cut fields are 8-bit offsets.
constexpr std::int64_t kPorteeCoupure = 300;

// The sign of a stored site is dropped here. Widening to 64 bits before std::abs keeps the lowest
// int32 value from overflowing.
std::int64_t AbsoluteSite(std::int32_t site) { return std::abs(std::int64_t{site}); }

} // namespace

void DigestionView::SetColumns(int colonnes) {
    // At least one column. The scroll position is placed again because ScrollMax depends on the
    // width, and the cursor is then clamped into the new width.
    colonnes_ = std::max(1, colonnes);
    Place(debut_);
    AdjustCursor(curseur_);
}

// On a circular molecule the bar may go one step past either end, and Place wraps -1 to L-1 and L
// to 0.
std::int64_t DigestionView::ScrollMin() const { return Circular() ? -1 : 0; }

std::int64_t DigestionView::ScrollMax() const {
    if (Circular()) return Longueur();
    // Linear: with L = 100 and 30 columns the maximum is 70, so the last view shows residues 71 to
    // 100. It is 0 when the molecule is shorter than the view.
    return std::max<std::int64_t>(0, Longueur() - colonnes_);
}

void DigestionView::SetDebut(std::int64_t position) { Place(position); }

// A circular molecule turns round: any position is taken modulo L.
void DigestionView::Place(std::int64_t debut) {
    const std::int64_t length = Longueur();
    if (Circular() && length > 0)
        debut_ = (debut % length + length) % length;
    else
        debut_ = std::clamp<std::int64_t>(debut, 0, ScrollMax());
}

// Column c shows residue debut_ + c, so on a linear molecule the columns beyond L are blank.
bool DigestionView::PastTheEnd(int colonne) const { return !Circular() && debut_ + colonne > Longueur(); }

void DigestionView::AdjustCursor(int colonne) {
    // Stepping off either edge scrolls by one residue and keeps the cursor on that edge. Inside
    // the view the cursor moves only onto a column that holds a residue.
    if (colonne < 1) {
        Place(debut_ - 1);
        curseur_ = 1;
    } else if (colonne > colonnes_) {
        Place(debut_ + 1);
        curseur_ = colonnes_;
    } else if (!PastTheEnd(colonne)) {
        curseur_ = colonne;
    }
    curseur_ = std::clamp(curseur_, 1, colonnes_);
}

std::int64_t DigestionView::CursorPosition() const {
    std::int64_t position = debut_ + curseur_;
    // With debut 99, cursor 3 and L = 100, the position 102 wraps to 2.
    if (Circular() && Longueur() > 0 && position > Longueur()) position -= Longueur();
    return position;
}

std::string DigestionView::CursorText() const { return "Curseur : " + std::to_string(CursorPosition()); }

void DigestionView::Key(int virtualKey) {
    int colonne = curseur_;
    switch (virtualKey) {
    case kKeyTab:
        NextTabStop();
        break;
    case kKeyPageUp:
        // PageUp adds one view width to debut_ and PageDown subtracts it. Keys not listed return
        // before the cursor is adjusted.
        Place(debut_ + colonnes_);
        break;
    case kKeyPageDown:
        Place(debut_ - colonnes_);
        break;
    case kKeyEnd:
        // The last residues in view, on a circular molecule as on a linear one.
        Place(std::max<std::int64_t>(0, Longueur() - colonnes_));
        colonne = 1;
        break;
    case kKeyHome:
        Place(0);
        colonne = 1;
        break;
    case kKeyLeft:
        --colonne;
        break;
    case kKeyRight:
        ++colonne;
        break;
    default:
        return;
    }
    AdjustCursor(colonne);
}

void DigestionView::NextTabStop() {
    // Takes the first effective cut strictly after the last visible boundary, debut_ + colonnes_,
    // and centres it. With 40 columns, debut 0 and cuts {25, 90}, this gives Place(70). A circular
    // molecule wraps to its first cut, and a linear one with no further cut stays put.
    const std::vector<std::int64_t> cuts = CoupuresEffectives(coupures_, Longueur(), Circular());
    const auto next = std::upper_bound(cuts.begin(), cuts.end(), debut_ + colonnes_);
    std::int64_t cut = 0;
    if (next != cuts.end())
        cut = *next;
    else if (Circular() && !cuts.empty())
        cut = cuts.front();
    else
        return;
    Place(cut - colonnes_ / 2);
}

void DigestionView::Click(int colonne) {
    // Clicks outside the view or on blank columns past a linear end are ignored.
    if (colonne < 1 || colonne > colonnes_ || PastTheEnd(colonne)) return;
    curseur_ = colonne;
}

void DigestionView::GoToCut(const DigestionCut& cut) {
    const std::optional<std::int64_t> position = CoupureEffective(cut.position, Longueur(), Circular());
    if (!position) return;
    coupureChoisie_ = DigestionCut{cut.enzyme, *position};
    Place(*position - colonnes_ / 2);
    // Circular example: cut 5, 40 columns, L = 100. Place(-15) gives debut 85, and 5 - 85 = -80
    // becomes 20, the centre column, which shows residue 105, that is residue 5.
    std::int64_t colonne = *position - debut_;
    if (Circular() && colonne < 1) colonne += Longueur();
    curseur_ = static_cast<int>(std::clamp<std::int64_t>(colonne, 1, colonnes_));
}

DigestionStrip DigestionView::VisibleStrip() const {
    DigestionStrip bande;
    bande.colonneCurseur = curseur_;
    const std::int64_t length = Longueur();
    const bool circular = Circular();
    bande.brinHaut.assign(static_cast<std::size_t>(colonnes_), ' ');
    bande.brinBas.assign(static_cast<std::size_t>(colonnes_), ' ');
    for (int column = 1; column <= colonnes_ && length > 0; ++column) {
        std::int64_t index = debut_ + column - 1;
        // Circular columns wrap to the start of the molecule. On a linear one the loop stops at L
        // and leaves the rest blank.
        if (circular) index %= length;
        if (index >= length) break;
        bande.brinHaut[static_cast<std::size_t>(column - 1)] = haut_[static_cast<std::size_t>(index)];
        bande.brinBas[static_cast<std::size_t>(column - 1)] = bas_[static_cast<std::size_t>(index)];
    }
    if (sites_.empty() || length == 0) return bande;
    if (!circular) {
        AddVisibleSites(0, bande);
        return bande;
    }
    // Round the molecule: the copy before the origin (a site over the
    // origin seen from its end), the molecule itself and the turns after it.
    for (std::int64_t shift = -length; shift + 1 - debut_ <= colonnes_ + kPorteeCoupure; shift += length)
        AddVisibleSites(shift, bande);
    return bande;
}

void DigestionView::AddVisibleSites(std::int64_t decalage, DigestionStrip& bande) const {
    // Residue r of this turn stands at column r - debut + decalage.
    const std::int64_t margin = descripteur_.Longueur + kPorteeCoupure;
    // The window is widened by the site length and the cut reach, so a site lying off screen still
    // adds a cut step that falls in view. lower_bound requires sites_ sorted by absolute position.
    const std::int64_t low = debut_ - decalage + 1 - margin;
    const std::int64_t high = debut_ - decalage + colonnes_ + margin;
    auto site = std::lower_bound(sites_.begin(), sites_.end(), low,
                                 [](std::int32_t p, std::int64_t value) { return AbsoluteSite(p) < value; });
    for (; site != sites_.end() && AbsoluteSite(*site) <= high; ++site) {
        // The site's columns are clipped to 1..colonnes_ and are kept only if part of the site is
        // visible.
        const std::int64_t first = AbsoluteSite(*site) - debut_ + decalage;
        const std::int64_t last = first + descripteur_.Longueur - 1;
        if (last >= 1 && first <= colonnes_)
            bande.sites.push_back({static_cast<int>(std::max<std::int64_t>(first, 1)),
                                   static_cast<int>(std::min<std::int64_t>(last, colonnes_))});
        for (const MarcheCoupure& step : MarchesCoupure(*site, descripteur_)) {
            const std::int64_t top = step.haut - debut_ + decalage, bottom = step.bas - debut_ + decalage;
            // A step is kept when any part of its span between its two boundaries overlaps
            // 0..colonnes_.
            if (std::max(top, bottom) >= 0 && std::min(top, bottom) <= colonnes_)
                bande.marches.push_back({top, bottom});
        }
    }
}

} // namespace tavorix
