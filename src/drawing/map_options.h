#pragma once
// TMapOptions: what the map display options dialog ("choix d'affichage")
// does to the snapshot of a map, without the dialog. Every change is
// written into the snapshot at once; the caller keeps the snapshot on OK.
// The colour swatch edits the current item of the list used last (enzymes
// or annotations); before either list has been used, the first enzyme (or
// the first annotation when there is no enzyme), so that it always names
// what it colours.
#include <array>
#include <cstdint>
#include <string>

#include "core/infosequence.h"

namespace tavorix {

enum class OptionsList { None, Enzymes, Annotations };

constexpr int kMinAnnotationOffset = -50;
constexpr int kMaxAnnotationOffset = 50;
constexpr int kOptionsHeightWithComparison = 525;
constexpr int kOptionsHeight = 487;

class TMapOptions {
public:
    // lastList: the list used last, kept by the dialog from one showing to the next.
    explicit TMapOptions(TInFoSequence snapshot, OptionsList lastList = OptionsList::None);

    const TInFoSequence& Snapshot() const { return snapshot_; }
    std::string Caption() const; // "Choix d'affichage de la séquence " and the name
    bool EnzymePanelShown() const { return !snapshot_.enzymes.empty(); }
    bool AnnotationPanelShown() const { return !snapshot_.annotations.empty(); }
    bool ComparisonPanelShown() const { return snapshot_.comparison.HasComparison(); }
    int DialogHeight() const { return ComparisonPanelShown() ? kOptionsHeightWithComparison : kOptionsHeight; }
    OptionsList LastList() const { return lastList_; }

    void SetShowName(bool shown) { snapshot_.showName = shown; }

    // A line of a list selected (click, key or tick): it becomes the current
    // item, its tick its shown flag, and the swatch edits that list.
    void SelectEnzyme(int index, bool ticked);
    void SelectAnnotation(int index, bool ticked);
    int CurrentEnzyme() const { return currentEnzyme_; }         // -1 when the list is empty
    int CurrentAnnotation() const { return currentAnnotation_; } // -1 when the list is empty
    const TCoupEnzR* Enzyme() const;
    const TAnnotation* Annotation() const;

    void SetEnzymeLegend(bool shown);      // "Afficher le nom" of the enzyme
    void SetAnnotationLegend(bool shown);  // "Afficher le nom" of the annotation
    void SetAnnotationOffset(int offset);  // "Décalage", kept within -50 to 50
    void SetAnnotationArrow(int arrow);    // "Flèche" 0 to 3
    void SetAnnotationLimits(bool marked); // "Marquer les limites"
    void SetComparisonShown(bool shown);   // "Représenter la comparaison"
    // "Choix de représentation": the class colours and viewer styles.
    void SetComparisonStyles(const PerClass<std::uint32_t>& colours, const PerClass<ViewerStyle>& styles);

    // The item the swatch edits: its name ("LNom") and colour; empty and 0
    // before a list has been used.
    std::string CurrentName() const;
    std::uint32_t CurrentColour() const;
    // Stored fully opaque in that item; false when no list has been used.
    bool SetColour(std::uint32_t rgb);

private:
    TCoupEnzR* MutableEnzyme();
    TAnnotation* MutableAnnotation();

    TInFoSequence snapshot_;
    OptionsList lastList_;
    int currentEnzyme_;
    int currentAnnotation_;
};

} // namespace tavorix
