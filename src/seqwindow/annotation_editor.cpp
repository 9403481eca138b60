/*
 * Keeps the annotation dialog's working record and the place it will go. BeginNew or BeginModify
 * must come first: each sets the mode, the target (a list of checked sequences with a chosen
 * index, or one sequence with an annotation index), the largest position and the record to edit.
 * The setters clamp each value into its range as the dialog writes it. Accept then checks the
 * bounds against the target's present length before adding or replacing. Target resolves the
 * sequence in either mode, so Caption, SequenceLine and Accept all work on the same one.
 */
#include "seqwindow/annotation_editor.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "files/flat_writing.h"

namespace tavorix {
namespace {

// The current length, narrowed to 32 bits, so that the record's positions can be compared with it.
std::int32_t LengthOf(const TSequenceGen& sequence) { return static_cast<std::int32_t>(sequence.CurrentLength()); }

} // namespace

TAnnotation ProposedAnnotation(const TSequenceGen& sequence) {
    TAnnotation record;
    // The label counts the annotations already there: a sequence holding 2 gets "A_3", whether or
    // not that label is already in use.
    record.label = "A_" + std::to_string(sequence.AnnotationCount() + 1);
    record.first = 1;
    record.last = 1;
    record.colour = 0xFF0000FFu;
    record.limits = 1;
    record.arrow = 0;
    record.spare = 0;
    record.offset = 0;
    record.showName = 1;
    record.shown = 1;
    return record;
}

const std::vector<std::string>& FeatureTypeChoices() {
    // Built once, on the first call, and returned by reference. The first entry is the default
    // key, which an empty featureType stands for.
    static const std::vector<std::string> choices{kDefaultFeatureKey,
                                                  "gene",
                                                  "CDS",
                                                  "promoter",
                                                  "terminator",
                                                  "RBS",
                                                  "rep_origin",
                                                  "primer_bind",
                                                  "protein_bind",
                                                  "misc_binding",
                                                  "exon",
                                                  "intron",
                                                  "mRNA",
                                                  "misc_RNA",
                                                  "5'UTR",
                                                  "3'UTR",
                                                  "polyA_signal",
                                                  "enhancer",
                                                  "regulatory",
                                                  "repeat_region",
                                                  "mobile_element",
                                                  "sig_peptide",
                                                  "mat_peptide",
                                                  "variation"};
    return choices;
}

void TAnnotationEditor::SetFeatureType(const std::string& key) {
    // Line breaks are dropped and blanks become underscores, then underscores at either end are
    // trimmed: " my cds\r\n" gives "my_cds".
    std::string word;
    for (char c : key)
        if (c != '\r' && c != '\n') word += c == ' ' || c == '\t' ? '_' : c;
    while (!word.empty() && word.front() == '_')
        word.erase(0, 1);
    while (!word.empty() && word.back() == '_')
        word.pop_back();
    // The default key is stored as empty, so choosing it and never choosing a type leave the same
    // record, and FeatureType reads both back as the default.
    record_.featureType = word == kDefaultFeatureKey ? std::string{} : word;
}

std::string TAnnotationEditor::FeatureType() const {
    return record_.featureType.empty() ? kDefaultFeatureKey : record_.featureType;
}

// substr counts bytes of the string; a name of 25 bytes or fewer comes back unchanged.
std::string AnnotationName(const std::string& name) { return name.substr(0, kAnnotationNameLength); }

std::vector<TAnnotationMenuEntry> AnnotationMenuEntries(const TSequenceGen* firstChecked) {
    std::vector<TAnnotationMenuEntry> entries;
    // Without a checked sequence the menus get no entries. Otherwise each entry pairs an
    // annotation's label with its index, which BeginModify takes back.
    if (firstChecked == nullptr) return entries;
    for (int i = 0; i < firstChecked->AnnotationCount(); ++i)
        entries.push_back({firstChecked->annotations[static_cast<std::size_t>(i)].label, i});
    return entries;
}

// On an empty list nothing is reset and the editor keeps its previous state. The proposal and the
// maximum come from the first checked sequence, at chosen index 0. A nameLimit_ of 0 leaves
// NameLimit at 25.
bool TAnnotationEditor::BeginNew(const std::vector<TSequenceGen*>& checked) {
    if (checked.empty()) return false;
    mode_ = Mode::New;
    candidates_ = checked;
    modified_ = nullptr;
    modifiedIndex_ = -1;
    chosen_ = 0;
    maximum_ = LengthOf(*checked.front());
    record_ = ProposedAnnotation(*checked.front());
    nameLimit_ = 0;
    return true;
}

// The index is checked before any state changes. nameLimit_ takes the label's length, so SetName
// does not cut a longer label read from a file: a 30-character label keeps a limit of 30.
bool TAnnotationEditor::BeginModify(TSequenceGen& sequence, int index) {
    if (index < 0 || index >= sequence.AnnotationCount()) return false;
    mode_ = Mode::Modify;
    candidates_.clear();
    chosen_ = 0;
    modified_ = &sequence;
    modifiedIndex_ = index;
    maximum_ = LengthOf(sequence);
    record_ = sequence.GetAnnotation(index);
    nameLimit_ = record_.label.size();
    return true;
}

std::string TAnnotationEditor::Caption() const {
    return mode_ == Mode::New ? Tr(Msg::kNouvelleAnnotation) : Tr(Msg::kModificationDUneAnnotation);
}

std::string TAnnotationEditor::SequenceLine() const {
    const TSequenceGen* target = Target();
    // A null target leaves only the label and the space.
    return Tr(Msg::kSequence5) + " " + (target ? target->name : std::string());
}

std::vector<std::string> TAnnotationEditor::SequenceNames() const {
    std::vector<std::string> names;
    for (const TSequenceGen* sequence : candidates_)
        names.push_back(sequence->name);
    return names;
}

void TAnnotationEditor::ChooseSequence(int index) {
    // Ignored in Modify mode, where the sequence is fixed, and for an index outside the list.
    if (mode_ != Mode::New || index < 0 || index >= static_cast<int>(candidates_.size())) return;
    chosen_ = index;
    // The length of the residues themselves: a protein has no 5'-3' strand,
    // and its annotations count amino acids.
    maximum_ = LengthOf(*candidates_[static_cast<std::size_t>(index)]);
    // The bounds already typed are pulled into the new length: with first 80 and last 120, a move
    // to a 100-residue sequence keeps first at 80 and makes last 100.
    record_.first = ClampPosition(record_.first);
    record_.last = ClampPosition(record_.last);
}

void TAnnotationEditor::SetOffset(std::int32_t value) {
    // The offset limit is 50, so 70 is stored as 50 and -70 as -50.
    record_.offset = std::clamp(value, -kAnnotationOffsetLimit, kAnnotationOffsetLimit);
}

// Clamped before narrowing to a byte: 7 stores 3 and -1 stores 0.
void TAnnotationEditor::SetArrow(int value) { record_.arrow = static_cast<std::uint8_t>(std::clamp(value, 0, 3)); }

std::int32_t TAnnotationEditor::ClampPosition(std::int32_t value) const {
    // Positions start at 1. The max with 1 keeps the range non-empty when the length is 0, so
    // clamp never gets a high below its low; every value then becomes 1.
    return std::clamp(value, 1, std::max(maximum_, 1));
}

TSequenceGen* TAnnotationEditor::Target() const {
    // Modify mode ignores the candidate list. New mode checks chosen_ first, so an empty list
    // gives null instead of an out-of-range read.
    if (mode_ == Mode::Modify) return modified_;
    if (chosen_ < 0 || chosen_ >= static_cast<int>(candidates_.size())) return nullptr;
    return candidates_[static_cast<std::size_t>(chosen_)];
}

bool TAnnotationEditor::Accept() {
    TSequenceGen* target = Target();
    if (target == nullptr) return false;
    // The bounds are tested against the target's length read now, not against maximum_.
    const std::int32_t length = LengthOf(*target);
    if (record_.first > length || record_.last > length) return false;
    // A range whose last lies below its first is refused on a linear sequence: first 90 with last
    // 10 is accepted only when the sequence is circular.
    if (record_.last < record_.first && !target->circular) return false;
    if (mode_ == Mode::New) {
        target->AddAnnotation(record_);
    } else {
        // If the annotation count has dropped to the index or below since BeginModify, the change
        // is refused rather than written out of range.
        if (modifiedIndex_ >= target->AnnotationCount()) return false;
        target->SetAnnotation(modifiedIndex_, record_);
    }
    return true;
}

} // namespace tavorix
