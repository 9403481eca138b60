/*
 * Checks how configuration text is read. After at most one skipped comment line each, the first
 * value is the file-opening folder, joined to the start folder; the second is the temporary
 * folder, taken as written with backslashes turned into slashes; the third is the aligner.
 * LoadConfiguration reads the file named kConfigurationFileName in the start folder and falls back
 * to defaults when that file is missing or unreadable. ConfigurationWithAligner and
 * SaveAlignerChoice rewrite only the aligner value, so the next load finds it. Routing by
 * extension and the parsing of dialog filter strings are checked at the end.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/configuration.h"
#include "app/file_routing.h"
#include "core/encoding.h"
#include "support/testsupport.h"

using namespace tavorix;

namespace {
// Start folder passed to every Read; relative open folders are joined to it.
const std::filesystem::path kStart = "/home/eleve/tp";

// Parses text from a string stream as though it were a configuration file in kStart.
TConfiguration Read(const std::string& text) {
    std::istringstream in(text);
    return ReadConfiguration(in, kStart);
}
} // namespace

TEST(Configuration, CommentedValuesWithWindowsLineEnds) {
    // CRLF line ends are stripped and the backslash becomes a slash; the temporary folder is not
    // joined to the start folder.
    const TConfiguration c = Read("// dossier des fichiers\r\nDonnees\r\n// dossier temporaire\r\nC:\\Temp\r\n");
    EXPECT_EQ(c.openFolder, kStart / "Donnees");
    EXPECT_EQ(c.temporaryFolder, "C:/Temp");
}

TEST(Configuration, ValuesWithoutCommentsAndLeadingBlanks) {
    // Leading blanks are dropped before a value is used.
    const TConfiguration c = Read("   Sauve\\Seq\n  /var/tmp\n");
    EXPECT_EQ(c.openFolder, kStart / "Sauve/Seq");
    EXPECT_EQ(c.temporaryFolder, "/var/tmp");
}

TEST(Configuration, OnlyOneCommentLineIsSkipped) {
    // The second comment line becomes the value, as files written for the
    // program have always been read.
    const TConfiguration c = Read("// un\n// deux\nDonnees\n");
    // "// deux" is thus taken as the open folder and "Donnees" as the temporary folder.
    EXPECT_NE(c.openFolder, kStart / "Donnees");
    EXPECT_EQ(c.temporaryFolder, "Donnees");
}

TEST(Configuration, MissingValuesFallBackToUsableFolders) {
    // When the stream runs out, the open folder is the start folder itself, while the temporary
    // folder still gets some non-empty default.
    const TConfiguration c = Read("// seulement un commentaire\n");
    EXPECT_EQ(c.openFolder, kStart);
    EXPECT_FALSE(c.temporaryFolder.empty());
}

TEST(Configuration, MissingFileGivesTheDefaults) {
    test::TempDir dir;
    const TConfiguration c = LoadConfiguration(dir.path());
    // Without the file, the open folder is "Sauve" under the start folder, unlike a stream without
    // values, and the temporary folder is the system's.
    EXPECT_EQ(c.openFolder, dir.path() / "Sauve");
    EXPECT_EQ(c.temporaryFolder, std::filesystem::temp_directory_path());
}

TEST(Configuration, UnreadableFileGivesTheDefaults) {
    test::TempDir dir;
    // A folder in place of the file cannot be read as text.
    std::filesystem::create_directory(dir / kConfigurationFileName);
    const TConfiguration c = LoadConfiguration(dir.path());
    EXPECT_EQ(c.openFolder, dir.path() / "Sauve");
}

TEST(Configuration, FileInTheStartFolderIsRead) {
    test::TempDir dir;
    // Each value here follows one comment line, which is skipped.
    test::WriteFile(dir / kConfigurationFileName, "//c\nDonnees\n//c\n/tmp/alignements\n");
    const TConfiguration c = LoadConfiguration(dir.path());
    EXPECT_EQ(c.openFolder, dir.path() / "Donnees");
    EXPECT_EQ(c.temporaryFolder, "/tmp/alignements");
}

TEST(Configuration, TheAlignerIsTheThirdValue) {
    struct Case {
        const char* text;
        // A default AlignerChoice {} is what a missing or unknown name gives.
        AlignerChoice aligner;
    } const cases[] = {
        {"Donnees\n/tmp\n", {}},
        {"Donnees\n/tmp\n// aligneur\nmuscle\n", {AlignerKind::Muscle, {}}},
        {"Donnees\r\n/tmp\r\n  ClustalO  \r\n", {AlignerKind::ClustalOmega, {}}},
        {"Donnees\n/tmp\n/opt/clustal/clustalw2\n", {AlignerKind::ClustalW, "/opt/clustal/clustalw2"}},
        // A name the program does not know leaves the default.
        {"Donnees\n/tmp\nmafft\n", {}},
    };
    // Names match after trimming and regardless of case, and a path selects ClustalW run from that
    // path. The temporary folder stays /tmp in every case, so a comment line before the aligner is
    // skipped like the others.
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.text).aligner, c.aligner) << c.text;
        EXPECT_EQ(Read(c.text).temporaryFolder, "/tmp") << c.text;
    }
}

// Feeds the former file text through a stream and returns the rewritten text.
std::string WithAligner(const char* former, const AlignerChoice& choice) {
    std::istringstream in(former);
    return ConfigurationWithAligner(&in, choice);
}

TEST(Configuration, WritingTheAlignerKeepsTheOtherLines) {
    const std::string aligner = Fr("// Aligneur : clustalw, clustalo (Clustal Omega), muscle, ou le chemin d'un "
                                   "programme lancé comme ClustalW\r\n");
    const AlignerChoice muscle{AlignerKind::Muscle, {}};
    // With no former file, the whole default file is written with CRLF line ends: the open folder
    // "Sauve", an empty temporary-folder line, then the aligner comment and name.
    EXPECT_EQ(ConfigurationWithAligner(nullptr, muscle),
              Fr("// Dossier d'ouverture des fichiers, dans le dossier de départ\r\nSauve\r\n"
                 "// Dossier des fichiers de travail de l'aligneur (vide : le dossier temporaire du système)\r\n\r\n") +
                  aligner + "muscle\r\n");
    // The folders' lines are kept byte for byte, the former aligner replaced,
    // and the lines after it kept.
    EXPECT_EQ(WithAligner("// o\n  Donnees\n/tmp\n//a\nclustalw\nla suite\n", muscle),
              "// o\r\n  Donnees\r\n/tmp\r\n" + aligner + "muscle\r\nla suite\r\n");
    // A value the file lacks is written empty, so the aligner keeps its place.
    EXPECT_EQ(WithAligner("Donnees\n// temporaire\n", muscle),
              "Donnees\r\n// temporaire\r\n\r\n" + aligner + "muscle\r\n");
    // For empty, cut and comment-ended files, reading the rewritten text gives the same folders as
    // reading the former text, plus the new aligner.
    for (const char* former : {"", "// seul", "Donnees", "Donnees\r\n// t\r\n/tmp\r\n// a"}) {
        const TConfiguration before = Read(former);
        const TConfiguration after = Read(WithAligner(former, muscle));
        EXPECT_EQ(after.openFolder, before.openFolder) << former;
        EXPECT_EQ(after.temporaryFolder, before.temporaryFolder) << former;
        EXPECT_EQ(after.aligner, muscle) << former;
    }
}

TEST(Configuration, TheAlignerChosenIsReadAtTheNextStart) {
    test::TempDir dir;
    // A path with a space and an accented letter must survive the write and the read.
    const AlignerChoice path{AlignerKind::ClustalW, (dir / "aligneur é").string()};
    for (const AlignerChoice& choice : {AlignerChoice{AlignerKind::ClustalOmega, {}}, path}) {
        // The second pass overwrites the file the first pass wrote.
        ASSERT_TRUE(SaveAlignerChoice(dir.path(), choice).Ok());
        const TConfiguration read = LoadConfiguration(dir.path());
        EXPECT_EQ(read.aligner, choice);
        // Without a file before, the folders are the defaults.
        EXPECT_EQ(read.openFolder, dir.path() / "Sauve");
        EXPECT_EQ(read.temporaryFolder, std::filesystem::temp_directory_path());
    }
    // A folder in place of the file cannot be replaced: said, nothing broken.
    test::TempDir blocked;
    std::filesystem::create_directory(blocked / kConfigurationFileName);
    const WriteResult refused = SaveAlignerChoice(blocked.path(), path);
    EXPECT_FALSE(refused.Ok());
    EXPECT_FALSE(refused.text.empty());
    // The directory standing in the file's place is left as it was.
    EXPECT_TRUE(std::filesystem::is_directory(blocked / kConfigurationFileName));
}

struct RouteCase {
    const char* file;
    FileRoute route;
};
class Routing : public testing::TestWithParam<RouteCase> {};
// RouteOf looks only at the last extension, ignoring case; a name with no extension or an unlisted
// one goes to Sequences, as "archive.pdb.txt" does.
TEST_P(Routing, ByExtensionWithoutRegardToCase) { EXPECT_EQ(RouteOf(GetParam().file), GetParam().route); }
INSTANTIATE_TEST_SUITE_P(Extensions, Routing,
                         testing::Values(RouteCase{"a/globines.aln", FileRoute::ClustalAlignment},
                                         RouteCase{"GLOBINES.ALN", FileRoute::ClustalAlignment},
                                         RouteCase{"x.Alg", FileRoute::AnageneAlignment},
                                         RouteCase{"1abc.PDB", FileRoute::Pdb},
                                         RouteCase{"p.edi", FileRoute::Sequences},
                                         RouteCase{"seq.ADN", FileRoute::Sequences},
                                         RouteCase{"sans_extension", FileRoute::Sequences},
                                         RouteCase{"archive.pdb.txt", FileRoute::Sequences}));

TEST(FileFilters, SplitsLabelsAndPatterns) {
    // Labels and pattern lists alternate between bars, and a pattern list splits on semicolons.
    const auto entries = ParseFilter("Courants|*.ADN;*.PRO|ADN|*.ADN|Tous|*.*");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].label, "Courants");
    EXPECT_EQ(entries[0].patterns, (std::vector<std::string>{"*.ADN", "*.PRO"}));
    EXPECT_EQ(entries[2].patterns, (std::vector<std::string>{"*.*"}));
    // Each letter of a pattern becomes a bracket holding both cases; a pattern without letters,
    // such as "*.*", is unchanged.
    EXPECT_EQ(CaseInsensitivePatterns(entries[1]), (std::vector<std::string>{"*.[aA][dD][nN]"}));
    EXPECT_EQ(CaseInsensitivePatterns(entries[2]), (std::vector<std::string>{"*.*"}));
}

TEST(FileFilters, TypedNameGetsTheChosenEntrysExtension) {
    const auto entries = ParseFilter("Anagène|*.edi|FASTA (Texte)|*.Txt");
    // A name without an extension gets the entry's first pattern extension, with its case kept
    // (".Txt"); a name that already has an extension keeps it even if the filter lists another.
    EXPECT_EQ(WithDefaultExtension("/d/plasmide", entries[0]), "/d/plasmide.edi");
    EXPECT_EQ(WithDefaultExtension("/d/plasmide", entries[1]), "/d/plasmide.Txt");
    EXPECT_EQ(WithDefaultExtension("/d/plasmide.fa", entries[1]), "/d/plasmide.fa");
}
