/*
 * Holds one motif search over the 5'-3' strand of the first checked non-protein sequence. Search
 * normalises the typed motif and records the motif, hit positions and result lines. Only when
 * there are hits does it also remember the sequence's address and strand. KeepAsAnnotations relies
 * on that record, so it must follow a Search, and it adds annotations only if the same object is
 * still listed with an unchanged strand.
 */
#include "seqwindow/motif_search.h"

#include <cctype>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "enzymes/site_search.h"
#include "seqwindow/annotation_editor.h"

namespace tavorix {
namespace {

// Blanks anywhere are dropped and letters upper-cased: " at g " becomes "ATG".
std::string NormalisedMotif(const std::string& typed) {
    std::string motif;
    for (unsigned char c : typed)
        if (!std::isspace(c)) motif += static_cast<char>(std::toupper(c));
    return motif;
}

} // namespace

int TMotifSearch::SearchedSequence(const std::vector<TSequenceGen*>& sequences, const std::vector<bool>& checked) {
    for (std::size_t i = 0; i < sequences.size() && i < checked.size(); ++i)
        if (checked[i] && sequences[i]->Type() != SequenceType::Protein) return static_cast<int>(i);
    return -1;
}

std::string TMotifSearch::Caption(const TSequenceGen& sequence) {
    return Tr(Msg::kRechercheDUneSequenceDADNDans) + " " + sequence.name;
}

bool TMotifSearch::Search(const std::string& typed, const std::vector<TSequenceGen*>& sequences,
                          const std::vector<bool>& checked) {
    const std::string motif = NormalisedMotif(typed);
    if (motif.empty()) return false;
    const int index = SearchedSequence(sequences, checked);
    if (index < 0) return false;
    const TSequenceGen& sequence = *sequences[static_cast<std::size_t>(index)];
    const std::string strand = sequence.Strand5to3();
    // The record is replaced only after both checks pass, so a refused search leaves the previous
    // results as they were.
    motif_ = motif;
    hits_ = ChercherSites(strand, motif, false, sequence.circular);
    resultLines_.clear();
    resultLines_.push_back(std::to_string(hits_.size()) + " " + Tr(Msg::kPositionsTrouvees));
    for (std::int32_t position : hits_)
        resultLines_.push_back(std::to_string(position));
    if (!hits_.empty()) {
        searched_ = &sequence;
        searchedStrand_ = strand;
    }
    return true;
}

int TMotifSearch::KeepAsAnnotations(const std::vector<TSequenceGen*>& sequences) const {
    TSequenceGen* target = nullptr;
    for (TSequenceGen* sequence : sequences)
        if (sequence == searched_) target = sequence;
    // The sequence is matched by address and its strand by value, so a sequence edited since the
    // search yields 0.
    if (target == nullptr || target->Strand5to3() != searchedStrand_) return 0;
    const auto length = static_cast<std::int32_t>(searchedStrand_.size());
    const auto motifLength = static_cast<std::int32_t>(motif_.size());
    int added = 0;
    for (std::size_t k = 0; k < hits_.size(); ++k) {
        TAnnotation record = ProposedAnnotation(*target);
        record.label = MotifAnnotationName(motif_, static_cast<int>(k));
        record.first = hits_[k];
        record.last = hits_[k] + motifLength - 1;
        // A hit across the origin of a circular molecule ends near its start.
        if (record.last > length) record.last -= length;
        // The swatch's low 24 bits are kept and its top byte is replaced by kOpaque.
        record.colour = kOpaque | (colour & 0x00FFFFFFu);
        target->AddAnnotation(record);
        ++added;
    }
    return added;
}

std::string MotifAnnotationName(const std::string& motif, int hitIndex) {
    return AnnotationName(motif.substr(0, 19) + " " + std::to_string(hitIndex + 1));
}

} // namespace tavorix
