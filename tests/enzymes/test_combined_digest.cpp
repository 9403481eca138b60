/*
 * Tests digestion of a molecule by several enzymes at once. DigererEnsemble cuts a sequence with a
 * chosen enzyme list. CombinerCoupures merges per-enzyme cut positions into named cuts and
 * fragments, and each fragment end carries the enzymes that cut there. TexteInfosCombine turns a
 * digestion into report lines. The helpers load the default enzyme list and example sequences,
 * pick enzymes by name and split tab-separated rows of a reference table. The test rebuilds the
 * cut and fragment strings in the table's comma-joined form so they can be compared whole.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/encoding.h"
#include "enzymes/combined_digest.h"
#include "enzymes/enzyme_list_files.h"
#include "files/sequence_reader.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Splits on each separator with getline. Consecutive separators give empty parts, a trailing
// separator adds no empty last part, and empty text gives no parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

// A read failure is recorded with EXPECT rather than ASSERT, so the caller goes on with whatever
// the list holds.
TListeEnz DefaultList() {
    TListeEnz list;
    EXPECT_TRUE(LireListeEnzymes(test::SourceDir() / "data" / kListeEnzymesDefaut, list, 0).Ok());
    return list;
}

// The result follows the order of the names, not the list. A name matching several records adds
// each of them, and an unknown name adds none. The size check compares the number of records found
// with the number of names.
TListeEnz Named(const TListeEnz& list, const std::vector<std::string>& names) {
    TListeEnz chosen;
    for (const std::string& name : names)
        for (const TEnzymeRest& record : list)
            if (record.Nom == name) chosen.push_back(record);
    EXPECT_EQ(chosen.size(), names.size());
    return chosen;
}

// Only the first record of the file is used. at(0) throws if the reader returned no record. The
// circular flag is checked with the file name in the message.
TSequenceGen Example(const std::string& file, bool circular) {
    std::vector<TSequenceGen> records;
    EXPECT_TRUE(ReadSequenceFile(test::ExamplesDir() / file, 0, records).Ok());
    TSequenceGen sequence = records.at(0);
    EXPECT_EQ(sequence.circular, circular) << file;
    return sequence;
}

// Cut positions and fragments that Biopython's restriction analysis gives for
// the same enzymes on the same molecules (make_combined_cuts.py).
TEST(CombinedDigest, AgreesWithAnotherProgramOnRealMolecules) {
    const TListeEnz list = DefaultList();
    std::ifstream table(test::TestDataDir() / "enzymes" / "combined_cuts.tsv");
    int cases = 0;
    // The loop increment counts every line that is read, so a table that fails to open leaves
    // cases at 0.
    for (std::string line; std::getline(table, line); ++cases) {
        const std::vector<std::string> column = Split(line, '\t');
        // Columns in order: file, topology word, comma-separated enzyme names, expected cut
        // positions, expected fragments as debut-fin:longueur.
        ASSERT_EQ(column.size(), 5u) << line;
        const std::string what = column[0] + " " + column[2];
        TSequenceGen sequence = Example(column[0], column[1] == "circular");
        const DigestionCombinee digestion = DigererEnsemble(sequence, Named(list, Split(column[2], ',')));

        std::string cuts;
        for (const CoupureNommee& cut : digestion.coupures)
            cuts += (cuts.empty() ? "" : ",") + std::to_string(cut.position);
        EXPECT_EQ(cuts, column[3]) << what;
        std::string fragments;
        for (const FragmentCombine& f : digestion.fragments)
            fragments += (fragments.empty() ? "" : ",") + std::to_string(f.fragment.debut) + "-" +
                         std::to_string(f.fragment.fin) + ":" + std::to_string(f.fragment.longueur);
        EXPECT_EQ(fragments, column[4]) << what;
    }
    // Fails when the table is missing or short, since an empty table would otherwise pass with no
    // comparison made.
    EXPECT_GE(cases, 8);
}

TEST(CombinedDigest, EachEndNamesTheEnzymesThatCutThere) {
    // Linear 100: A cuts at 30 and 60, B at 60 and 80 (and outside, at 104).
    const DigestionCombinee d = CombinerCoupures({{"A", {30, 60}}, {"B", {104, 60, 80}}}, 100, false);
    // Positions 30, 60 and 80 fall inside the molecule and 104 is dropped, so the fragments are
    // 1-30, 31-60, 61-80 and 81-100.
    ASSERT_EQ(d.fragments.size(), 4u);
    using Names = std::vector<std::string>;
    // A linear molecule's first start and last end are molecule ends, so no enzyme is named there.
    EXPECT_EQ(d.fragments[0].enzymesDebut, Names{});
    EXPECT_EQ(d.fragments[0].enzymesFin, Names{"A"});
    // At the shared cut 60, the names come in the order the enzymes were given, A then B.
    EXPECT_EQ(d.fragments[1].enzymesFin, (Names{"A", "B"}));
    EXPECT_EQ(d.fragments[2].enzymesDebut, (Names{"A", "B"}));
    EXPECT_EQ(d.fragments[3].enzymesFin, Names{});
    // Cuts are sorted and each position appears once, carrying every enzyme that cuts there.
    EXPECT_EQ(d.coupures, (std::vector<CoupureNommee>{{30, {"A"}}, {60, {"A", "B"}}, {80, {"B"}}}));

    // Circular 100: a cut at the origin (100) starts the first fragment at 1.
    const DigestionCombinee c = CombinerCoupures({{"A", {40}}, {"B", {0}}}, 100, true);
    // Cut 0 counts as the origin, like 100, so the two fragments are 1-40 and 41-100 and none of
    // them wraps.
    ASSERT_EQ(c.fragments.size(), 2u);
    EXPECT_EQ(c.fragments[0].fragment, (Fragment{1, 40, 40}));
    EXPECT_EQ(c.fragments[0].enzymesDebut, Names{"B"});
    EXPECT_EQ(c.fragments[1].enzymesFin, Names{"B"});
}

// For EcoRI and HindIII on pPCP1 the first fragment wraps the origin: 856 residues from 8754 to
// 9609 plus 546 give 1402. The four lengths sum to the total 9609.
TEST(CombinedDigest, InfosNameTheEnzymesAndTheEnds) {
    const TListeEnz list = DefaultList();
    TSequenceGen plasmid = Example("pPCP1.edi", true);
    const DigestionCombinee d = DigererEnsemble(plasmid, Named(list, {"EcoRI", "HindIII"}));
    const std::vector<std::string> lines = TexteInfosCombine(plasmid, d);
    const std::vector<std::string> expected{
        Fr("Séquence circulaire pPCP1 coupée par les enzymes EcoRI et HindIII"),
        "4 coupures",
        Fr("(les positions de coupure sont données pour le brin 5'-3')"),
        Fr("Extrémités des fragments (début / fin) :"),
        "fragment 8754-546 : EcoRI / EcoRI",
        "fragment 547-1962 : EcoRI / EcoRI",
        "fragment 1963-7835 : EcoRI / HindIII",
        "fragment 7836-8753 : HindIII / EcoRI",
        "Fragments :",
        "8754-546 longueur : 1402",
        "547-1962 longueur : 1416",
        "1963-7835 longueur : 5873",
        "7836-8753 longueur : 918",
        "total : 9609",
    };
    EXPECT_EQ(lines, expected);

    // One enzyme: exactly that enzyme's own text.
    const TListeEnz ecoRI = Named(list, {"EcoRI"});
    const DigestionCombinee one = DigererEnsemble(plasmid, ecoRI);
    const int index = plasmid.FindEnzyme("EcoRI");
    ASSERT_GE(index, 0);
    // DigererEnsemble leaves each enzyme's cuts on the sequence, so FindEnzyme can reach EcoRI's
    // own positions for the single-enzyme report.
    EXPECT_EQ(TexteInfosCombine(plasmid, one), TexteInfos(plasmid, "EcoRI", plasmid.enzymes[index].PosCoupures));

    // Enzymes that do not cut: the count line only; a linear end is named.
    TSequenceGen pax6 = Example("pax6.fasta", false);
    EXPECT_EQ(TexteInfosCombine(pax6, DigererEnsemble(pax6, Named(list, {"NotI", "SfiI"}))).size(), 2u);
    const auto linear = TexteInfosCombine(pax6, DigererEnsemble(pax6, Named(list, {"EcoRI", "PvuII"})));
    // Index 4 is the first fragment-end line: title, count, strand note, ends heading, then
    // fragments. The start of a linear molecule is named as an end, not an enzyme.
    EXPECT_EQ(linear.at(4), Fr("fragment 1-548 : extrémité / EcoRI"));
}

} // namespace
} // namespace tavorix
