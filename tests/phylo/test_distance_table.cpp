// Tables of distances read from text: the shapes `compare` and spreadsheets
// write, and every fault named by its line and cell.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/encoding.h"
#include "phylo/distance_table.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Fr converts the UTF-8 test text to the engine's text. The stream is read as if from a file named
// t.tsv, and each fault message starts with that name.
DistanceTableResult Read(const std::string& utf8) {
    std::istringstream in(Fr(utf8));
    return ReadDistanceTable(in, "t.tsv");
}

// Every shape must yield the names A, B and C in header order, the same value both ways and a zero
// diagonal.
void ExpectThreeTaxa(const DistanceTableResult& result, double ab, double ac, double bc) {
    ASSERT_TRUE(result.Ok()) << result.text;
    ASSERT_EQ(result.matrix.names, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_DOUBLE_EQ(result.matrix.At(0, 1), ab);
    EXPECT_DOUBLE_EQ(result.matrix.At(1, 0), ab);
    EXPECT_DOUBLE_EQ(result.matrix.At(0, 2), ac);
    EXPECT_DOUBLE_EQ(result.matrix.At(1, 2), bc);
    EXPECT_DOUBLE_EQ(result.matrix.At(2, 2), 0);
}

struct ShapeCase {
    const char* what;
    const char* text;
    double ab, ac, bc;
};

class TableShapes : public ::testing::TestWithParam<ShapeCase> {};

// SCOPED_TRACE labels any failure with the shape's description.
TEST_P(TableShapes, Read) {
    const ShapeCase& c = GetParam();
    SCOPED_TRACE(c.what);
    ExpectThreeTaxa(Read(c.text), c.ab, c.ac, c.bc);
}

// An optional title may precede the header, and the header's corner cell may hold any text. Values
// may fill the upper triangle, the lower triangle or the full square. In the reordered case, row C
// gives C/A = 5 and C/B = 4, and row B gives B/A = 3; row A's empty cells add nothing. Blanks
// around cells and blank lines are ignored. A decimal comma with " %", a plus sign and exponents
// are all read as numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableShapes,
    ::testing::Values(
        ShapeCase{"upper triangle with a title, as compare writes it",
                  "Tableau des différences\r\nSéquences\tA\tB\tC\r\nA\t0\t3\t5\r\nB\t\t0\t4\r\nC\t\t\t0\r\n", 3, 5, 4},
        ShapeCase{"lower triangle without title, any corner", "x\tA\tB\tC\nA\t0\nB\t3\t0\nC\t5\t4\t0\n", 3, 5, 4},
        ShapeCase{"full square", "\tA\tB\tC\nA\t0\t3\t5\nB\t3\t0\t4\nC\t5\t4\t0\n", 3, 5, 4},
        ShapeCase{"percentages with a decimal comma",
                  "Tableau des différences (%)\nSéquences\tA\tB\tC\n"
                  "A\t0,00 %\t33,33 %\t50,00 %\nB\t\t0,00 %\t12,5 %\nC\t\t\t0,00 %\n",
                  33.33, 50, 12.5},
        ShapeCase{"rows in another order, no diagonal, blank lines and spaces",
                  "\n Séquences \t A \t B \t C \t\n\nC\t5\t4\nB\t3\nA\t\t\t\n\n", 3, 5, 4},
        ShapeCase{"exponents and a plus sign", "-\tA\tB\tC\nA\t0\t+3\t5e0\nB\t\t0\t0.4E1\nC\t\t\t0\n", 3, 5, 4}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// message holds the expected text that follows the file name, so most messages start with the line
// and column.
struct FaultCase {
    const char* what;
    const char* text;
    DistanceTableReason reason;
    const char* message; // UTF-8, after "t.tsv"
};

class TableFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TableFaults, OneMessageNamingTheLineAndCell) {
    const FaultCase& c = GetParam();
    const DistanceTableResult result = Read(c.text);
    EXPECT_EQ(result.reason, c.reason) << c.what;
    EXPECT_EQ(Cp1252ToUtf8(result.text), std::string("t.tsv") + c.message) << c.what;
}

// Asymmetry is reported at the later cell, quoting the earlier value and its line. In the
// missing-value case, neither A/C nor C/A is given. A missing row is reported at the header line.
// The value 1e999 does not fit in a double and is reported as not a number. A resemblance title is
// refused. With two lines and no tab, the second line is taken as the header. An empty input names
// no line at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableFaults,
    ::testing::Values(
        FaultCase{"not a number", "T\tA\tB\nA\t0\tdix\nB\t\t0\n", DistanceTableReason::BadValue,
                  ", ligne 2, colonne 3 (A / B) : « dix » n'est pas un nombre"},
        FaultCase{"negative", "T\tA\tB\nA\t0\nB\t-2\t0\n", DistanceTableReason::BadValue,
                  ", ligne 3, colonne 2 (B / A) : distance négative (-2)"},
        FaultCase{"NC", "Tableau des différences\nS\tA\tB\tC\nA\t0\t1\tNC\nB\t\t0\t2\nC\t\t\t0\n",
                  DistanceTableReason::NotComputable,
                  ", ligne 3, colonne 4 (A / C) : distance non calculable (NC) entre A / C"},
        FaultCase{
            "not symmetric", "T\tA\tB\nA\t0\t3\nB\t4\t0\n", DistanceTableReason::Asymmetric,
            ", ligne 3, colonne 2 (B / A) : 4 alors que A / B vaut 3 (ligne 2) : le tableau n'est pas symétrique"},
        FaultCase{"a value missing", "T\tA\tB\tC\nA\t0\t3\nB\t\t0\t4\nC\t\t\t0\n", DistanceTableReason::MissingValue,
                  ", ligne 2, colonne 4 (A / C) : distance manquante entre A / C"},
        FaultCase{"a row too long", "T\tA\tB\nA\t0\t1\t2\nB\t1\t0\n", DistanceTableReason::Malformed,
                  ", ligne 2, colonne 4 : plus de valeurs que de noms (2) : le tableau n'est pas carré"},
        FaultCase{"a row missing", "T\tA\tB\tC\nA\t0\t1\t2\nB\t1\t0\t3\n", DistanceTableReason::Malformed,
                  ", ligne 1 : aucune ligne pour « C » : le tableau n'est pas carré"},
        FaultCase{"a duplicate name", "T\tA\tB\tA\n", DistanceTableReason::Malformed,
                  ", ligne 1, colonne 4 : le nom « A » figure deux fois"},
        FaultCase{"a row twice", "T\tA\tB\nA\t0\t1\nA\t0\t1\n", DistanceTableReason::Malformed,
                  ", ligne 3 : deuxième ligne pour « A » (la première est la ligne 2)"},
        FaultCase{"an unknown row", "T\tA\tB\nA\t0\t1\nZ\t1\t0\n", DistanceTableReason::Malformed,
                  ", ligne 3 : « Z » n'est pas un nom de l'en-tête (ligne 1)"},
        FaultCase{"one name", "Séquences\tA\nA\t0\n", DistanceTableReason::TooFewTaxa,
                  ", ligne 1 : un seul nom dans l'en-tête : il en faut au moins deux pour un arbre"},
        FaultCase{"self distance", "T\tA\tB\nA\t1\t1\nB\t\t0\n", DistanceTableReason::BadValue,
                  ", ligne 2, colonne 2 (A / A) : la distance d'un nom à lui-même doit être 0 (1)"},
        FaultCase{"resemblances", "Tableau des ressemblances\nS\tA\tB\n", DistanceTableReason::Malformed,
                  ", ligne 1 : un tableau de ressemblances n'est pas un tableau de distances (écrivez les "
                  "différences)"},
        FaultCase{"two lines without tabs", "Titre\nA B C\n", DistanceTableReason::Malformed,
                  ", ligne 2 : l'en-tête doit donner les noms séparés par des tabulations"},
        FaultCase{"empty", "\n\n", DistanceTableReason::Malformed, " : aucun tableau de distances dans le fichier"},
        FaultCase{"infinite", "T\tA\tB\nA\t0\t1e999\nB\t\t0\n", DistanceTableReason::BadValue,
                  ", ligne 2, colonne 3 (A / B) : « 1e999 » n'est pas un nombre"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The leading UTF-8 byte order mark is skipped, and UTF-8 names become engine text equal to Fr of
// the same words.
TEST(DistanceTable, Utf8FromASpreadsheetBecomesEngineText) {
    std::istringstream in(
        "\xEF\xBB\xBFS\xC3\xA9quences\t\xC3\x89pinard\tBl\xC3\xA9\n\xC3\x89pinard\t0\t2\nBl\xC3\xA9\t2\t0\n");
    const DistanceTableResult result = ReadDistanceTable(in, "t.tsv");
    ASSERT_TRUE(result.Ok()) << result.text;
    EXPECT_EQ(result.matrix.names, (std::vector<std::string>{Fr("Épinard"), Fr("Blé")}));
}

TEST(DistanceTable, BinaryBytesAreNoTable) {
    // The explicit length of 13 keeps the NUL byte and the byte after it, which a plain C string
    // would cut off.
    std::istringstream in(std::string("T\tA\tB\nA\t0\t\0\x01\n", 13));
    const DistanceTableResult result = ReadDistanceTable(in, "t.tsv");
    EXPECT_EQ(result.reason, DistanceTableReason::NotText);
}

// The loop writes kMaxTreeTaxa + 1 names; the message shows 1001 against a limit of 1000. The
// header alone is enough for the refusal, so no value rows are needed.
TEST(DistanceTable, TooManyNamesAreRefusedBeforeAnyValue) {
    std::string header = "T";
    for (int i = 0; i <= kMaxTreeTaxa; ++i)
        header += "\tn" + std::to_string(i);
    std::istringstream in(header + "\n");
    const DistanceTableResult result = ReadDistanceTable(in, "t.tsv");
    EXPECT_EQ(result.reason, DistanceTableReason::TooManyTaxa);
    EXPECT_EQ(result.text, "t.tsv, ligne 1 : 1001 noms : un arbre en prend au plus 1000");
}

// A missing file is reported by its file name alone. A folder exists but cannot be read as a
// table, so it gives CannotOpen.
TEST(DistanceTable, MissingFileAndFolder) {
    test::TempDir dir;
    EXPECT_EQ(ReadDistanceTableFile(dir / "absent.tsv").text, Fr("Fichier non trouvé : absent.tsv"));
    EXPECT_EQ(ReadDistanceTableFile(dir.path()).reason, DistanceTableReason::CannotOpen);
}

} // namespace
} // namespace tavorix
