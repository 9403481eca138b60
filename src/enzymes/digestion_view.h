#pragma once
// DigestionView: the state and rules of the digestion window, without any
// widget. It holds the chosen enzymes and sequences and the current pair,
// and, for the strand strip, the scroll position, the cursor and the keys.
// The window measures its font, hands in the number of visible columns,
// forwards keys, clicks and the scroll bar, and paints VisibleStrip(): only
// the visible columns are ever built, and the sites in view are found by
// binary search, so a 5 Mb molecule with tens of thousands of cuts scrolls
// as fast as a plasmid.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/enzyme_records.h"
#include "core/outcome.h"
#include "core/row_handle.h"
#include "core/sequence.h"
#include "core/virtual_key.h"
#include "enzymes/digestion.h"

namespace tavorix {

// Where the digested sequences live: the rows of a document, named by
// handle. The view asks again before each use, and finds nothing once a row
// or its document went; it never keeps a sequence's address.
using SequenceLookup = std::function<TSequenceGen*(const RowHandle&)>;

// A cut chosen on the map: the enzyme and the cut's position (the cut lies
// after that residue).
struct DigestionCut {
    std::string enzyme;
    std::int64_t position = 0;
    bool operator==(const DigestionCut&) const = default;
};

// What the opening leads to; the window shows the text as a warning.
enum class DigestionOpening { Opened, NoEnzyme, NoSequence };
using DigestionOpeningOutcome = Outcome<DigestionOpening>;

// One site in view: the columns it covers (1-based, clipped to the view),
// drawn over yellow on both strands.
struct VisibleSite {
    int premiereColonne = 0;
    int derniereColonne = 0;
};

// One cut drawn as a step, as column boundaries: boundary k lies between
// column k and column k + 1 (0 = the left edge). The painter clips.
struct VisibleCutStep {
    std::int64_t haut = 0;
    std::int64_t bas = 0;
};

// What one repaint of the strip shows.
struct DigestionStrip {
    std::string brinHaut; // 5'-3' strand, one character per visible column (blank past a linear end)
    std::string brinBas;  // 3'-5' strand
    std::vector<VisibleSite> sites;
    std::vector<VisibleCutStep> marches;
    int colonneCurseur = 1;
};

class DigestionView {
public:
    // The opening: the chosen enzymes (the first becomes current) and the
    // checked DNA rows, found through lookup. Without them the answer says
    // "Aucune enzyme sélectionnée" or "Aucune séquence d'ADN n'est
    // sélectionnée" and the previous state stays.
    DigestionOpeningOutcome Open(const TListeEnz& enzymes, const std::vector<RowHandle>& sequences,
                                 SequenceLookup lookup);
    // Fills the table: every enzyme applied to every sequence (the results
    // stay in the sequences' enzyme lists), then the first pair is current.
    void FillTable();
    // The same with the table computed elsewhere (in the background), the
    // sequences already holding the results.
    void AdoptTable(TableauCoupures tableau);

    bool Ready() const { return !enzymes_.empty() && !sequences_.empty(); }
    const TListeEnz& Enzymes() const { return enzymes_; }
    const std::vector<RowHandle>& Sequences() const { return sequences_; }
    // The sequence of an entry of the sequence box, nothing once its row went.
    TSequenceGen* SequenceAt(int index) const;
    // Lets go of the sequences whose rows went (deleted, their document
    // closed), with their lines of the table; the current sequence stays
    // current when it is still there, else the first one becomes current.
    // Answers whether any went; when none is left the view is empty
    // (not Ready) and shows nothing.
    bool ForgetGoneRows();
    const TableauCoupures& Table() const { return tableau_; }

    void ChooseEnzyme(int index);
    // "Toutes les enzymes cochées": every chosen enzyme digests at once. The
    // strip keeps the enzyme chosen before; the map shows them all, until
    // an enzyme is chosen again.
    void ChoisirToutesLesEnzymes() { toutes_ = !enzymes_.empty(); }
    bool ToutesLesEnzymes() const { return toutes_; }
    void ChooseSequence(int index);
    int CurrentEnzyme() const { return enzyme_; }
    int CurrentSequence() const { return sequence_; }
    // The current sequence, found again through its handle.
    TSequenceGen* Sequence() const;
    // Reads the current sequence's residues again (after an edit elsewhere).
    void Refresh();

    // The current enzyme's results on the current sequence (empty when it
    // does not cut).
    const TTableauEntiers& CutPositions() const { return coupures_; }
    const TTableauEntiers& SitePositions() const { return sites_; }
    const TCoupures& Coupures() const { return descripteur_; }

    std::vector<std::string> Infos() const;
    // The annotations of the current sequence: "nom : début-fin ; " each.
    std::string AnnotationLine() const;
    // Makes what the enzyme box says the enzymes the sequence's map shows:
    // the current enzyme, or every chosen one under "Toutes les enzymes
    // cochées" (applied to the sequence, Affichee set on them alone).
    void MarkEnzymeShown();

    // The strip.
    std::int64_t Longueur() const { return static_cast<std::int64_t>(haut_.size()); }
    bool Circular() const { return circulaire_; }
    void SetColumns(int colonnes);
    int Columns() const { return colonnes_; }
    std::int64_t ScrollMin() const;
    std::int64_t ScrollMax() const;
    std::int64_t Debut() const { return debut_; }
    // The scroll bar moved: on a circular molecule -1 turns to L - 1 and L to 0.
    void SetDebut(std::int64_t position);
    int CursorColumn() const { return curseur_; }
    std::int64_t CursorPosition() const;
    std::string CursorText() const; // "Curseur : 1234"
    void Key(int virtualKey);
    // A click on column (1-based).
    void Click(int colonne);
    // A click on a cut mark of the map: the strip is centred on the cut (as
    // Tab places one) with the cursor on the residue before it. A position
    // that cuts nothing (beyond a linear molecule) changes nothing.
    void GoToCut(const DigestionCut& cut);
    // The cut last chosen on the map, until another sequence or enzyme is chosen.
    const std::optional<DigestionCut>& ChosenCut() const { return coupureChoisie_; }

    DigestionStrip VisibleStrip() const;

private:
    void LoadCurrentEnzyme();
    void Place(std::int64_t debut);
    void AdjustCursor(int colonne);
    bool PastTheEnd(int colonne) const;
    void NextTabStop();
    void AddVisibleSites(std::int64_t decalage, DigestionStrip& bande) const;

    TListeEnz enzymes_;
    std::vector<RowHandle> sequences_;
    SequenceLookup lookup_;
    TableauCoupures tableau_;
    int enzyme_ = 0;
    bool toutes_ = false;
    int sequence_ = 0;
    TCoupures descripteur_;
    TTableauEntiers coupures_;
    TTableauEntiers sites_;
    std::string haut_, bas_; // the current sequence's two strands
    bool circulaire_ = false;
    int colonnes_ = 1;
    std::int64_t debut_ = 0;
    int curseur_ = 1;
    std::optional<DigestionCut> coupureChoisie_;
};

} // namespace tavorix
