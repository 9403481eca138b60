#pragma once
// TSeqView: the state and rules of the sequence window, without any widget.
// The window measures its font and area, hands the sizes in, forwards keys,
// clicks, scroll and menu commands, and paints the TSeqFrame that Prepare()
// returns. Only the visible columns of the visible sequences are ever
// built, so ten sequences of several megabases, or twenty thousand short
// ones, repaint as fast as ten short ones.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/sequence_set.h"
#include "core/user_messages.h"
#include "core/virtual_key.h"
#include "seqwindow/mutation_state.h"
#include "seqwindow/row_sources.h"

namespace tavorix {

// One painted row.
struct TSeqRowPaint {
    int sequenceIndex = 0;
    RowKind kind = RowKind::Dna5to3;
    int y = 0;                // top pixel in the sequence area
    std::uint32_t colour = 0; // ARGB text colour of the kind
    bool ownStrand = false;   // drawn on OwnStrandColour
    std::string text;         // visible text, comparison marks applied
};

struct TRulerTick {
    int x = 0;
    int top = 0; // the tick goes from top down to y = 19
};

// Everything a repaint needs, computed by TSeqView::Prepare().
struct TSeqFrame {
    int charWidth = 0; // CharWidth and LineHeight the rows were laid out with
    int lineHeight = 0;
    std::int64_t scroll = 0; // scroll position: column scroll + 1 is the first shown
    int top = 0;             // content pixel at the top of the area (vertical scroll)
    // The sequences whose blocks meet the area: firstSequence, then one per
    // entry of controlTops. Every y below is in area pixels (content - top).
    int firstSequence = 0;
    std::vector<TSeqRowPaint> rows;
    std::vector<int> separators;  // y of the line drawn under each block but the last
    std::vector<int> controlTops; // per shown sequence: top of its check box, name and shift label
    // Under the rows of a sequence whose annotations show their names
    // ("Afficher le nom"), the line that writes them.
    struct NameLine {
        int sequenceIndex = 0;
        int y = 0;
    };
    std::vector<NameLine> nameLines;
    int contentHeight = 0; // the final y of all blocks, in content pixels
    bool cursorVisible = false;
    int cursorLeft = 0, cursorTop = 0, cursorWidth = 0, cursorHeight = 0;
    bool cursorRed = false;  // mutation mode (red) or not (blue)
    std::string baseCaption; // Windows-1252
    std::string aminoAcidCaption;
};

// Where the information panel puts its parts (refresh display mode).
struct TSeqInfoLayout {
    int panelHeight = 40; // PanelInfo and PanIdent
    bool baseCaptionVisible = true;
    int baseCaptionTop = 2;
    bool aminoAcidCaptionVisible = false;
    int aminoAcidCaptionTop = 2;
    bool frameChoiceVisible = false;
    int scrollBarTop = 4;
};

// Visibility and check marks of the "Affichage" items the rules change.
struct TSeqMenuState {
    bool oneLetterChecked = false; // "Code 1 lettre"
    bool oneLetterVisible = false;
    bool nucleicItemsVisible = true; // "ADN 5' - 3'", "ADN 3' - 5'", "ARN"
    bool proteinEnabled = true;      // "Protéine"
    bool comparison = false;         // "Comparaison"
    bool showShifts = false;         // "Afficher le décalage"
};

class TSeqView {
public:
    explicit TSeqView(TSequenceSet& set);

    TSequenceSet& Set() { return set_; }
    const TSequenceSet& Set() const { return set_; }
    int SequenceCount() const { return set_.Count(); }

    // --- Sizes measured by the window ---------------------------------
    // widthOf24: text width of "ATCGATCGATCGATCGATCGATCG"; textHeight: of "ATCG".
    void SetFontMetrics(int widthOf24, int textHeight);
    void SetAreaWidth(int pixels);
    int CharWidth() const { return charWidth_; }
    int LineHeight() const { return lineHeight_; }
    int VisibleColumns() const { return visibleColumns_; }
    // Height of the sequence area; 0 (the default) lays out every sequence.
    void SetAreaHeight(int pixels) { areaHeight_ = std::max(0, pixels); }
    int AreaHeight() const { return areaHeight_; }

    // --- Vertical scrolling: blocks of rows, one per sequence -------------
    // The content pixel shown at the top of the area; Prepare() keeps it
    // within the blocks.
    void SetTopPixel(int pixel) { top_ = std::max(0, pixel); }
    int TopPixel() const { return top_; }
    // Lays out the blocks for the rows shown now. BlockTops()[i] is the top
    // of sequence i's first row in content pixels (the first is 2), and
    // BlockTops()[Count()] is where a next block would start: the final y
    // plus the 3 pixels of a separator.
    const std::vector<int>& LayOutBlocks();
    const std::vector<int>& BlockTops() const { return blockTops_; }
    // The largest top pixel (the last block's end at the area's bottom).
    int TopPixelMaximum() const;
    // Scrolls vertically as little as needed to show sequence index's block.
    void RevealSequence(int index);

    // --- Display state --------------------------------------------------
    bool ShowRow(RowKind kind) const { return set_.TypeShown(kind); }
    // True when the sequence shows a line of its annotations' names: one of
    // them has "Afficher le nom" ticked and the row that carries them shows.
    bool ShowsAnnotationNames(int index) const;
    const TSeqMenuState& Menu() const { return menu_; }
    const TSeqInfoLayout& InfoLayout() const { return info_; }
    TranslationModes TranslationMode() const { return translationMode_; }
    int FrameNumber() const { return frameNumber_; }
    int FrameOffset() const { return frameOffset_; }
    int CursorStep() const { return cursorStep_; }
    bool CursorBaseMode() const { return cursorBaseMode_; }
    int ResiduesPerAminoAcid() const { return residuesPerAminoAcid_; }
    int CursorColumn() const { return cursorColumn_; }
    bool AllProtein() const { return allProtein_; }
    bool CircularDisplay() const { return circularDisplay_; }
    std::int64_t MaxLength() const { return maxLength_; }
    char IdentityChar() const { return identityChar_; }
    TMutationState& Mutation() { return mutation_; }
    // The bottom line ("Première séquence cochée (éditable) : ...") and the
    // sign of the simulation show while mutations are simulated.
    bool BottomPanelVisible() const { return mutation_.mode; }

    // --- Scrolling ------------------------------------------------------
    std::int64_t ScrollPosition() const { return scroll_; }
    std::int64_t ScrollMinimum() const { return scrollMin_; }
    std::int64_t ScrollMaximum() const { return scrollMax_; }
    // Clamps to the range, wraps in circular display (minimum becomes
    // maximum - 1, maximum becomes 0) and snaps down to a whole cursor step.
    void SetScroll(std::int64_t position);
    void Wheel(int delta);

    // --- Commands -------------------------------------------------------
    // After rows were filled, replaced or edited from outside.
    void RowsChanged();
    // After a file was read into the rows: the view starts at position 0.
    void RowsLoaded();
    void RefreshDisplayMode();
    void ToggleRow(RowKind kind);                      // "ADN 5' - 3'", "ADN 3' - 5'", "ARN", "Protéine"
    void ToggleComparison();                           // "Comparaison"
    void ToggleOneLetter();                            // "Code 1 lettre"
    void CheckAll(bool checked);                       // "Tout cocher" / "Tout décocher"
    void ToggleShifts();                               // "Afficher le décalage"
    void ChooseTranslationMode(TranslationModes mode); // "Traduction" sub-menu
    void Transcription();                              // "Transcription"
    void ChooseFrame(int number);                      // buttons "1", "2", "3"
    void ShiftRow(int index, int delta);               // a row's shift arrows
    void MoveCheckedUp();                              // BHaut
    void MoveCheckedDown();                            // BBas
    // Asks "Supprimer les séquences cochées ?"; true when rows were deleted.
    bool DeleteChecked(UserMessages& messages);
    // The checked sequences in display order (the program-wide list).
    std::vector<TSequenceGen*> CheckedSequences();

    // --- What commands would act on -------------------------------------
    // A command with nothing to act on shows disabled rather than idle.
    bool AnyChecked() const { return set_.CheckedCount() > 0; }              // "Tout décocher", "Dessiner..."
    bool AnyUnchecked() const { return set_.CheckedCount() < set_.Count(); } // "Tout cocher"
    bool AnyMutation() const;                                                // "Annuler tout"
    // Whether a row item ("ADN 5' - 3'"...) would change the rows shown: the
    // last row shown cannot be hidden when it is the first sequence's own.
    bool RowCanToggle(RowKind kind) const;
    bool LastMutationUndoable() const; // "Annuler la dernière": the selected mutation row's sequence has one

    // --- Keys and mouse -------------------------------------------------
    // The key table: virtual key -> handler returning the new cursor column
    // candidate c. Later commands add their keys with SetKey.
    using KeyHandler = std::function<int(TSeqView&, int key)>;
    void SetKey(int key, KeyHandler handler) { keys_[key] = std::move(handler); }
    // Runs the key's handler (if any), then the cursor rules. Returns true
    // when the area must be redrawn.
    bool Key(int key);
    // A click at x pixels in the sequence area; false when ignored.
    bool Click(int x);

    // --- Painting ---------------------------------------------------------
    TSeqFrame Prepare();
    // The ruler's ticks for a ruler of that width with the label columns'
    // widths on each side (0 when hidden).
    std::vector<TRulerTick> RulerTicks(int rulerWidth, int leftColumn, int rightColumn) const;
    // The client height the window wants for a frame.
    int WantedHeight(const TSeqFrame& frame, int bottomPanelHeight) const;
    // The residue number under the cursor (N), or offset columns right of it,
    // wrapped in circular display.
    std::int64_t CursorResidue(int offset = 0) const;
    // Whether row index is drawn as a ring: its molecule is circular and the
    // window shows circular display. Other rows end with their text.
    bool RowWraps(int index) const {
        return circularDisplay_ && index >= 0 && index < set_.Count() && set_.Sequence(index).circular;
    }

private:
    void InstallKeys();
    void UpdateExtent();
    void ApplyCursorRules(int c);
    // In codon mode: the first column of the codon of the current frame that
    // holds column (the first shown codon for a column left of it).
    int CodonColumn(int column) const;
    // After the cursor step changed: scroll and cursor on whole codons.
    void SnapToStep();
    void Captions(TSeqFrame& frame) const;
    void SetShowRow(RowKind kind, bool shown) { set_.SetTypeShown(kind, shown); }
    bool AnyNucleicRow() const {
        return ShowRow(RowKind::Dna5to3) || ShowRow(RowKind::Dna3to5) || ShowRow(RowKind::Rna);
    }
    std::string RowText(int index, RowKind kind);
    // Whether sequence index shows a row of that kind (a protein beside
    // nucleic rows shows its own row only).
    bool SequenceShowsRow(int index, RowKind kind) const;
    int RowsOfSequence(int index) const; // its rows and its line of annotation names
    void ReorderRows(const std::vector<int>& order);
    void MoveSources(const std::vector<int>& order);
    void RefreshMutationRows();
    int ScreenStep() const;
    TRowSources& Sources(int index);

    TSequenceSet& set_;
    std::vector<std::unique_ptr<TRowSources>> sources_; // stable: rows point into them
    TMutationState mutation_;
    TSeqMenuState menu_;
    TSeqInfoLayout info_;
    std::map<int, KeyHandler> keys_;
    int charWidth_ = 8;
    int lineHeight_ = 14;
    int areaWidth_ = 0;
    int areaHeight_ = 0;
    int top_ = 0;
    std::vector<int> blockTops_{2};
    int visibleColumns_ = 0;
    TranslationModes translationMode_ = TranslationModes::ToFirstStop;
    int frameNumber_ = 1;
    int chosenFrameOffset_ = 0;
    int frameOffset_ = 0;
    int cursorStep_ = 1;
    bool cursorBaseMode_ = true;
    int residuesPerAminoAcid_ = 3;
    int cursorColumn_ = 1;
    bool allProtein_ = false;
    bool circularDisplay_ = false;
    std::int64_t maxLength_ = 0;
    std::int64_t scroll_ = 0;
    std::int64_t scrollMin_ = 0;
    std::int64_t scrollMax_ = 0;
    char identityChar_ = '-';
};

} // namespace tavorix
