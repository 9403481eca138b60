/*
 * Applies each display-option choice directly to a private copy of a map snapshot. currentEnzyme_
 * and currentAnnotation_ index that copy's lists and are -1 when a list is empty. lastList_
 * decides whether the swatch's name, colour and SetColour address the enzyme or the annotation.
 * The mutable accessors reuse the const lookups, so a setter does nothing when its list is empty.
 */
#include "drawing/map_options.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "core/encoding.h"

namespace tavorix {

// The initialisers read snapshot_ after it is moved in; this works because snapshot_ is declared
// before the other members and is therefore initialised first.
TMapOptions::TMapOptions(TInFoSequence snapshot, OptionsList lastList)
    : snapshot_(std::move(snapshot)), lastList_(lastList), currentEnzyme_(snapshot_.enzymes.empty() ? -1 : 0),
      currentAnnotation_(snapshot_.annotations.empty() ? -1 : 0) {
    // The swatch shows a real choice from the start: the first enzyme, or the
    // first annotation when there is no enzyme.
    if (lastList_ == OptionsList::None)
        lastList_ = !snapshot_.enzymes.empty()       ? OptionsList::Enzymes
                    : !snapshot_.annotations.empty() ? OptionsList::Annotations
                                                     : OptionsList::None;
    // Without comparison data the display flag is cleared, so the snapshot kept on OK never asks
    // for it.
    if (!ComparisonPanelShown()) snapshot_.comparison.displayed = false;
}

std::string TMapOptions::Caption() const { return Tr(Msg::kChoixDAffichageDeLaSequence) + " " + snapshot_.name; }

void TMapOptions::SelectEnzyme(int index, bool ticked) {
    // An index outside the list is ignored, leaving the current item and lastList_ unchanged.
    if (index < 0 || index >= static_cast<int>(snapshot_.enzymes.size())) return;
    currentEnzyme_ = index;
    lastList_ = OptionsList::Enzymes;
    MutableEnzyme()->Affichee = ticked;
}

void TMapOptions::SelectAnnotation(int index, bool ticked) {
    if (index < 0 || index >= static_cast<int>(snapshot_.annotations.size())) return;
    currentAnnotation_ = index;
    lastList_ = OptionsList::Annotations;
    // The annotation's flags are stored as 1 or 0 rather than bool.
    MutableAnnotation()->shown = ticked ? 1 : 0;
}

const TCoupEnzR* TMapOptions::Enzyme() const {
    return currentEnzyme_ < 0 ? nullptr : &snapshot_.enzymes[static_cast<std::size_t>(currentEnzyme_)];
}

const TAnnotation* TMapOptions::Annotation() const {
    return currentAnnotation_ < 0 ? nullptr : &snapshot_.annotations[static_cast<std::size_t>(currentAnnotation_)];
}

// The const_cast only strips the const added by the const lookup; the snapshot itself is not
// const.
TCoupEnzR* TMapOptions::MutableEnzyme() { return const_cast<TCoupEnzR*>(Enzyme()); }
TAnnotation* TMapOptions::MutableAnnotation() { return const_cast<TAnnotation*>(Annotation()); }

void TMapOptions::SetEnzymeLegend(bool shown) {
    if (TCoupEnzR* enzyme = MutableEnzyme()) enzyme->NomAffiche = shown;
}

void TMapOptions::SetAnnotationLegend(bool shown) {
    if (TAnnotation* annotation = MutableAnnotation()) annotation->showName = shown ? 1 : 0;
}

void TMapOptions::SetAnnotationOffset(int offset) {
    if (TAnnotation* annotation = MutableAnnotation())
        annotation->offset = std::clamp(offset, kMinAnnotationOffset, kMaxAnnotationOffset);
}

void TMapOptions::SetAnnotationArrow(int arrow) {
    // Arrow codes outside 0 to 3 are clamped, so 7 becomes 3.
    if (TAnnotation* annotation = MutableAnnotation())
        annotation->arrow = static_cast<std::uint8_t>(std::clamp(arrow, 0, 3));
}

void TMapOptions::SetAnnotationLimits(bool marked) {
    if (TAnnotation* annotation = MutableAnnotation()) annotation->limits = marked ? 1 : 0;
}

// Ticking the box cannot turn the display on when there is nothing to compare.
void TMapOptions::SetComparisonShown(bool shown) { snapshot_.comparison.displayed = shown && ComparisonPanelShown(); }

void TMapOptions::SetComparisonStyles(const PerClass<std::uint32_t>& colours, const PerClass<ViewerStyle>& styles) {
    snapshot_.comparison.colours = colours;
    snapshot_.comparison.styles = styles;
}

std::string TMapOptions::CurrentName() const {
    if (lastList_ == OptionsList::Enzymes && Enzyme()) return Enzyme()->Nom;
    if (lastList_ == OptionsList::Annotations && Annotation()) return Annotation()->label;
    return {};
}

std::uint32_t TMapOptions::CurrentColour() const {
    if (lastList_ == OptionsList::Enzymes && Enzyme()) return Enzyme()->Couleur;
    if (lastList_ == OptionsList::Annotations && Annotation()) return Annotation()->colour;
    return 0;
}

bool TMapOptions::SetColour(std::uint32_t rgb) {
    // Alpha is forced to full: 0x123456 is stored as 0xFF123456.
    const std::uint32_t opaque = rgb | 0xFF000000u;
    // When the list used last is empty the accessor returns null and the call falls through to
    // false.
    if (lastList_ == OptionsList::Enzymes && MutableEnzyme()) {
        MutableEnzyme()->Couleur = opaque;
        return true;
    }
    if (lastList_ == OptionsList::Annotations && MutableAnnotation()) {
        MutableAnnotation()->colour = opaque;
        return true;
    }
    return false;
}

} // namespace tavorix
