#pragma once
// The state behind the annotation dialog: a new annotation on one of the
// checked sequences, or the change of an existing one. The dialog writes
// every control's value here at once; OK applies the record.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/sequence.h"

namespace tavorix {

constexpr std::size_t kAnnotationNameLength = 25;
constexpr std::int32_t kAnnotationOffsetLimit = 50;
constexpr std::uint32_t kOpaque = 0xFF000000u;

// The record "nouvelle" proposes for a sequence: "A_" + (count + 1), 1 to 1,
// opaque blue, limits marked, no arrow, name shown, drawn on the map.
TAnnotation ProposedAnnotation(const TSequenceGen& sequence);

// The feature keys the dialog offers for the annotation's type (one may
// also be typed); the first, misc_feature, is the type of an annotation
// for which none was chosen.
const std::vector<std::string>& FeatureTypeChoices();

// A name cut to the 25 characters a record holds.
std::string AnnotationName(const std::string& name);

// One entry of the "modifier" and "supprimer" sub-menus.
struct TAnnotationMenuEntry {
    std::string caption;
    int index = 0;
};
// The entries for the first checked sequence (none without one), in list order.
std::vector<TAnnotationMenuEntry> AnnotationMenuEntries(const TSequenceGen* firstChecked);

class TAnnotationEditor {
public:
    enum class Mode { New, Modify };

    // "nouvelle": the record proposed for the first of the checked sequences,
    // which the drop-down list offers. False, with nothing changed, when none is checked.
    bool BeginNew(const std::vector<TSequenceGen*>& checked);
    // "modifier": annotation `index` of that sequence. False when it has none such.
    bool BeginModify(TSequenceGen& sequence, int index);

    Mode mode() const { return mode_; }
    // "Nouvelle annotation" or "Modification d'une annotation".
    std::string Caption() const;
    // The top line when the sequence is fixed: "Séquence" + " " + name.
    std::string SequenceLine() const;
    bool ShowsSequenceList() const { return mode_ == Mode::New; }
    std::vector<std::string> SequenceNames() const;
    int chosenSequence() const { return chosen_; }
    // Choosing another sequence of the list: the bounds may not pass its length.
    void ChooseSequence(int index);

    // Largest position "début" and "fin" accept: the sequence's length.
    std::int32_t Maximum() const { return maximum_; }

    const TAnnotation& record() const { return record_; }
    // A name typed here holds 25 characters; a longer one read from a file
    // stays whole while it is changed.
    void SetName(const std::string& name) { record_.label = name.substr(0, NameLimit()); }
    std::size_t NameLimit() const { return std::max(kAnnotationNameLength, nameLimit_); }
    // The feature key the annotation is written with; blanks become "_".
    void SetFeatureType(const std::string& key);
    std::string FeatureType() const;
    void SetFirst(std::int32_t value) { record_.first = ClampPosition(value); }
    void SetLast(std::int32_t value) { record_.last = ClampPosition(value); }
    // The chooser gives RGB; records keep opaque ARGB.
    void SetColour(std::uint32_t rgb) { record_.colour = kOpaque | (rgb & 0x00FFFFFFu); }
    void SetShowName(bool value) { record_.showName = value ? 1 : 0; }
    void SetLimits(bool value) { record_.limits = value ? 1 : 0; }
    void SetOffset(std::int32_t value);
    void SetArrow(int value);

    // OK. Adds the record to the chosen sequence, or replaces the annotation
    // being changed. An end below the start is kept only on a circular
    // sequence; otherwise nothing changes. True when a sequence changed.
    bool Accept();

private:
    std::int32_t ClampPosition(std::int32_t value) const;
    TSequenceGen* Target() const;

    Mode mode_ = Mode::New;
    std::vector<TSequenceGen*> candidates_;
    int chosen_ = 0;
    TSequenceGen* modified_ = nullptr;
    int modifiedIndex_ = -1;
    std::int32_t maximum_ = 1;
    std::size_t nameLimit_ = 0; // the length of the name the record came with
    TAnnotation record_;
};

} // namespace tavorix
