#pragma once
// Plain records a sequence owns: simulated edits and annotations.
#include <cstdint>
#include <string>
#include <vector>

namespace tavorix {

enum class EditKind : std::uint8_t { Deletion = 0, Insertion = 1, Substitution = 2 };

// One simulated mutation. The position counts from 1 in the text left by all
// earlier edits of the list.
struct TEdit {
    EditKind kind = EditKind::Deletion;
    std::int32_t position = 0;
    char residue = ' ';
    bool operator==(const TEdit&) const = default;
};

// In the order of the annotation dialog's "Flèche" choices: aucune, droite, double, gauche.
enum class ArrowKind : std::uint8_t { None = 0, Forward = 1, Both = 2, Backward = 3 };

// How a feature qualifier was written: "/gene="rps12"", "/codon_start=1", "/pseudo".
enum class QualifierForm : std::uint8_t { Quoted, Bare, NoValue };

// One qualifier of a feature read from a GenBank or EMBL file.
struct TQualifier {
    std::string name;  // without its "/"
    std::string value; // without its quotes, doubled quotes read as one, lines joined with a blank
    QualifierForm form = QualifierForm::Quoted;
    bool operator==(const TQualifier&) const = default;
};

// One stretch of a feature of several parts (an exon of a joined CDS), on
// its own sequence: 1-based, inclusive; last below first across the origin.
struct TFeaturePart {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool operator==(const TFeaturePart&) const = default;
};

// An annotated stretch of a sequence, with its display options.
struct TAnnotation {
    std::string label;      // the name; the own files keep 25 characters of it
    std::int32_t first = 0; // counted from 1, inclusive
    std::int32_t last = 0;  // inclusive; on a circular molecule may be < first
    std::uint32_t colour = 0xFF000000;
    std::uint8_t limits = 0; // limits flag
    std::uint8_t arrow = 0;  // 0 to 3
    std::uint8_t spare = 0;
    std::int32_t offset = 0; // vertical offset
    std::uint8_t showName = 0;
    std::uint8_t shown = 1;
    std::string featureType; // the feature key read from a GenBank or EMBL file ("CDS"); empty when made here
    // What a GenBank or EMBL file gave beyond the stretch, written back as it
    // was while first, last and arrow stay as read (FeatureOfFile tells).
    std::string location;               // the location as the file wrote it, blanks removed
    std::vector<TQualifier> qualifiers; // in the file's order
    std::vector<TFeaturePart> parts;    // the parts on this sequence, when there are several
    std::int32_t readFirst = 0;         // first, last and arrow as the location gave them
    std::int32_t readLast = 0;
    std::uint8_t readArrow = 0;
    bool operator==(const TAnnotation&) const = default;
};

// True while an annotation read from a file still lies where its location
// put it: its location, parts and qualifiers are then written back as read.
inline bool FeatureOfFile(const TAnnotation& annotation) {
    return !annotation.location.empty() && annotation.first == annotation.readFirst &&
           annotation.last == annotation.readLast && annotation.arrow == annotation.readArrow;
}

// An entry's header as its GenBank or EMBL file gave it, to be written back.
struct TReference {
    std::string number;  // "1"
    std::string span;    // "(bases 1 to 5028)", "(residues 1 to 182)", "(sites)"; may be empty
    std::string authors; // lines joined with a blank
    std::string consortium;
    std::string title;
    std::string journal;
    std::string medline;
    std::string pubmed;
    std::string remark;
    bool operator==(const TReference&) const = default;
};

struct TFlatHeader {
    // Which file the header was read from ("GenBank" or "EMBL"); empty for a
    // sequence made here. lines are that format's header lines as the file
    // held them (all but the first line and the description), written back
    // unchanged in the same format.
    std::string format;
    std::vector<std::string> lines;
    std::string molecule;  // "DNA", "mRNA", "genomic DNA"...
    std::string division;  // "PLN", "SYN"...
    std::string date;      // "18-JAN-2024"
    std::string dataClass; // EMBL: "STD", "CON"...
    // The same fields, each whole, for writing in the other format.
    std::string accession; // accessions separated by blanks
    std::string version;   // "NC_005816.1"
    std::string keywords;  // "." when none
    std::string source;
    std::string organism;
    std::string taxonomy; // "Bacteria; Proteobacteria; ...; Yersinia."
    std::vector<TReference> references;
    std::string comment;              // its lines joined with "\n"
    std::vector<std::string> dbLinks; // GenBank DBLINK lines ("BioProject: PRJNA224116")
    std::vector<TAnnotation> sources; // the "source" features, with their location and qualifiers
    bool dnaLetters = false;          // an RNA entry written with T, as mRNA entries are
    bool noTopology = false;          // the LOCUS line said neither linear nor circular
    bool operator==(const TFlatHeader&) const = default;
};

} // namespace tavorix
