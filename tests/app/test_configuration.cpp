#include <gtest/gtest.h>

#include <sstream>

#include "app/configuration.h"
#include "app/file_routing.h"
#include "support/testsupport.h"

using namespace tavorix;

namespace {
const std::filesystem::path kStart = "/home/eleve/tp";

TConfiguration Read(const std::string& text) {
    std::istringstream in(text);
    return ReadConfiguration(in, kStart);
}
} // namespace

TEST(Configuration, CommentedValuesWithWindowsLineEnds) {
    const TConfiguration c = Read("// dossier des fichiers\r\nDonnees\r\n// dossier temporaire\r\nC:\\Temp\r\n");
    EXPECT_EQ(c.openFolder, kStart / "Donnees");
    EXPECT_EQ(c.temporaryFolder, "C:/Temp");
}

TEST(Configuration, ValuesWithoutCommentsAndLeadingBlanks) {
    const TConfiguration c = Read("   Sauve\\Seq\n  /var/tmp\n");
    EXPECT_EQ(c.openFolder, kStart / "Sauve/Seq");
    EXPECT_EQ(c.temporaryFolder, "/var/tmp");
}

TEST(Configuration, OnlyOneCommentLineIsSkipped) {
    // The second comment line becomes the value, as files written for the
    // program have always been read.
    const TConfiguration c = Read("// un\n// deux\nDonnees\n");
    EXPECT_NE(c.openFolder, kStart / "Donnees");
    EXPECT_EQ(c.temporaryFolder, "Donnees");
}

TEST(Configuration, MissingValuesFallBackToUsableFolders) {
    const TConfiguration c = Read("// seulement un commentaire\n");
    EXPECT_EQ(c.openFolder, kStart);
    EXPECT_FALSE(c.temporaryFolder.empty());
}

TEST(Configuration, MissingFileGivesTheDefaults) {
    test::TempDir dir;
    const TConfiguration c = LoadConfiguration(dir.path());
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
    test::WriteFile(dir / kConfigurationFileName, "//c\nDonnees\n//c\n/tmp/alignements\n");
    const TConfiguration c = LoadConfiguration(dir.path());
    EXPECT_EQ(c.openFolder, dir.path() / "Donnees");
    EXPECT_EQ(c.temporaryFolder, "/tmp/alignements");
}

struct RouteCase {
    const char* file;
    FileRoute route;
};
class Routing : public testing::TestWithParam<RouteCase> {};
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
    const auto entries = ParseFilter("Courants|*.ADN;*.PRO|ADN|*.ADN|Tous|*.*");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].label, "Courants");
    EXPECT_EQ(entries[0].patterns, (std::vector<std::string>{"*.ADN", "*.PRO"}));
    EXPECT_EQ(entries[2].patterns, (std::vector<std::string>{"*.*"}));
    EXPECT_EQ(CaseInsensitivePatterns(entries[1]), (std::vector<std::string>{"*.[aA][dD][nN]"}));
    EXPECT_EQ(CaseInsensitivePatterns(entries[2]), (std::vector<std::string>{"*.*"}));
}

TEST(FileFilters, TypedNameGetsTheChosenEntrysExtension) {
    const auto entries = ParseFilter("Anagène|*.edi|FASTA (Texte)|*.Txt");
    EXPECT_EQ(WithDefaultExtension("/d/plasmide", entries[0]), "/d/plasmide.edi");
    EXPECT_EQ(WithDefaultExtension("/d/plasmide", entries[1]), "/d/plasmide.Txt");
    EXPECT_EQ(WithDefaultExtension("/d/plasmide.fa", entries[1]), "/d/plasmide.fa");
}
