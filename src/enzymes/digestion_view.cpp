/*
 * Implements the data side of DigestionView: opening on enzymes and row handles, filling or
 * adopting the cut table, choosing the current enzyme and sequence, and loading that pair's
 * results into the fields the strip reads. The usual order is Open, then FillTable or AdoptTable,
 * which call ChooseSequence(0); that runs Refresh, which calls LoadCurrentEnzyme and then
 * re-clamps the scroll position and cursor. Every read of a sequence goes through SequenceAt and
 * lookup_, so a row that has gone gives nullptr instead of a stale address.
 */
#include "enzymes/digestion_view.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "enzymes/cut_descriptor.h"
#include "enzymes/site_search.h"

namespace tavorix {

DigestionOpeningOutcome DigestionView::Open(const TListeEnz& enzymes, const std::vector<RowHandle>& sequences,
                                            SequenceLookup lookup) {
    // A refusal returns before any field changes. On success the table and choices are reset, but
    // colonnes_, debut_ and curseur_ are kept for Refresh to clamp later.
    if (enzymes.empty()) return {DigestionOpening::NoEnzyme, Tr(Msg::kAucuneEnzymeSelectionnee)};
    if (sequences.empty()) return {DigestionOpening::NoSequence, Tr(Msg::kAucuneSequenceDADNNEstSelectionnee)};
    enzymes_ = enzymes;
    sequences_ = sequences;
    lookup_ = std::move(lookup);
    tableau_ = {};
    enzyme_ = 0;
    toutes_ = false;
    sequence_ = 0;
    coupureChoisie_.reset();
    return {};
}

void DigestionView::FillTable() {
    std::vector<TSequenceGen*> sequences;
    for (int i = 0; i < static_cast<int>(sequences_.size()); ++i)
        if (TSequenceGen* sequence = SequenceAt(i)) sequences.push_back(sequence);
    // The table is built only when every row is found. Otherwise the whole view resets, column
    // count included.
    if (sequences.size() != sequences_.size()) {
        // A row went between the opening and now: nothing is digested.
        *this = DigestionView();
        return;
    }
    AdoptTable(tavorix::FillTable(sequences, enzymes_));
}

void DigestionView::AdoptTable(TableauCoupures tableau) {
    tableau_ = std::move(tableau);
    enzyme_ = 0;
    ChooseSequence(0);
}

TSequenceGen* DigestionView::SequenceAt(int index) const {
    if (index < 0 || index >= static_cast<int>(sequences_.size()) || !lookup_) return nullptr;
    return lookup_(sequences_[static_cast<std::size_t>(index)]);
}

TSequenceGen* DigestionView::Sequence() const { return SequenceAt(sequence_); }

bool DigestionView::ForgetGoneRows() {
    bool gone = false, currentWent = false;
    int current = sequence_;
    // Walking backwards keeps the indices still to visit valid as rows are erased. With current 3
    // and rows 4 and 1 gone, current ends as 2.
    for (int i = static_cast<int>(sequences_.size()) - 1; i >= 0; --i) {
        if (SequenceAt(i) != nullptr) continue;
        gone = true;
        const auto at = static_cast<std::size_t>(i);
        sequences_.erase(sequences_.begin() + i);
        if (at < tableau_.sequences.size()) tableau_.sequences.erase(tableau_.sequences.begin() + i);
        if (at < tableau_.nombres.size()) tableau_.nombres.erase(tableau_.nombres.begin() + i);
        if (i == current)
            currentWent = true;
        else if (i < current)
            --current;
    }
    if (!gone) return false;
    if (sequences_.empty()) {
        // An emptied view keeps its column count, so the strip width survives.
        const int columns = colonnes_;
        *this = DigestionView();
        colonnes_ = columns;
    } else if (currentWent) {
        ChooseSequence(0);
    } else {
        sequence_ = current;
        Refresh();
    }
    return true;
}

void DigestionView::ChooseEnzyme(int index) {
    if (index < 0 || index >= static_cast<int>(enzymes_.size())) return;
    enzyme_ = index;
    toutes_ = false;
    coupureChoisie_.reset();
    LoadCurrentEnzyme();
}

void DigestionView::ChooseSequence(int index) {
    if (index < 0 || index >= static_cast<int>(sequences_.size())) return;
    sequence_ = index;
    coupureChoisie_.reset();
    Refresh();
}

void DigestionView::Refresh() {
    const TSequenceGen* sequence = Sequence();
    circulaire_ = sequence != nullptr && sequence->circular;
    haut_ = sequence ? sequence->Strand5to3() : std::string();
    bas_ = sequence ? sequence->Strand3to5() : std::string();
    // Padding bas_ to the length of haut_ lets VisibleStrip index both strands with one index.
    bas_.resize(haut_.size(), ' ');
    LoadCurrentEnzyme();
    Place(debut_);
    AdjustCursor(curseur_);
}

void DigestionView::LoadCurrentEnzyme() {
    coupures_.clear();
    sites_.clear();
    descripteur_ = {};
    if (enzymes_.empty()) return;
    const TEnzymeRest& record = enzymes_[static_cast<std::size_t>(enzyme_)];
    // The descriptor first comes from the enzyme record, so the site length is known even when
    // this sequence holds no results for the enzyme. Stored results replace it when FindEnzyme
    // finds the name.
    descripteur_ = DescripteurCoupures(record);
    const TSequenceGen* sequence = Sequence();
    if (sequence == nullptr) return;
    const int found = sequence->FindEnzyme(record.Nom);
    if (found < 0) return;
    const TCoupEnzR& results = sequence->enzymes[static_cast<std::size_t>(found)];
    coupures_ = results.PosCoupures;
    sites_ = results.PosSites;
    descripteur_ = results.Coupures;
}

std::vector<std::string> DigestionView::Infos() const {
    const TSequenceGen* sequence = Sequence();
    if (sequence == nullptr || enzymes_.empty()) return {};
    return TexteInfos(*sequence, enzymes_[static_cast<std::size_t>(enzyme_)].Nom, coupures_);
}

std::string DigestionView::AnnotationLine() const {
    const TSequenceGen* sequence = Sequence();
    std::string line;
    if (sequence == nullptr) return line;
    for (const TAnnotation& annotation : sequence->annotations)
        line +=
            annotation.label + " : " + std::to_string(annotation.first) + "-" + std::to_string(annotation.last) + " ; ";
    return line;
}

void DigestionView::MarkEnzymeShown() {
    TSequenceGen* sequence = Sequence();
    if (sequence == nullptr || enzymes_.empty()) return;
    std::vector<int> shown;
    for (std::size_t e = 0; e < enzymes_.size(); ++e)
        if (toutes_ || static_cast<int>(e) == enzyme_) shown.push_back(AddEnzyme(*sequence, enzymes_[e]));
    for (int i = 0; i < sequence->EnzymeCount(); ++i)
        sequence->enzymes[static_cast<std::size_t>(i)].Affichee = std::ranges::find(shown, i) != shown.end();
}

} // namespace tavorix
