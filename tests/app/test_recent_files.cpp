// The recent files of "Fichier" and the "A propos de" text.
#include <gtest/gtest.h>

#include "app/about.h"
#include "app/recent_files.h"
#include "core/encoding.h"
#include "support/testsupport.h"

using namespace tavorix;

TEST(RecentFiles, LastOpenedFirstEachOnceAndAtMostEight) {
    TRecentFiles recent;
    // Ten distinct files go into a list of at most kMaxRecentFiles, eight here; the newest is
    // first, and f0 and f1 have fallen off the end.
    for (int i = 0; i < 10; ++i)
        recent.Add("/seq/f" + std::to_string(i) + ".edi");
    ASSERT_EQ(recent.Files().size(), kMaxRecentFiles);
    EXPECT_EQ(recent.Files().front(), "/seq/f9.edi");
    EXPECT_EQ(recent.Files().back(), "/seq/f2.edi");
    // Paths are normalised lexically, so this names /seq/f5.edi; adding it again moves it to the
    // front without a second entry or a change of size.
    recent.Add("/seq/./autre/../f5.edi"); // the same file, written otherwise
    EXPECT_EQ(recent.Files().front(), "/seq/f5.edi");
    EXPECT_EQ(recent.Files().size(), kMaxRecentFiles);
    EXPECT_EQ(std::count(recent.Files().begin(), recent.Files().end(), "/seq/f5.edi"), 1);
    recent.Remove("/seq/f9.edi");
    EXPECT_EQ(recent.Files().size(), kMaxRecentFiles - 1);
    // An empty path is ignored.
    recent.Add("");
    EXPECT_EQ(recent.Files().size(), kMaxRecentFiles - 1);
}

TEST(RecentFiles, RestoreKeepsTheSavedOrder) {
    TRecentFiles recent;
    // Restore keeps the first place of a repeated path and drops the later one.
    recent.Restore({"/a.edi", "/b.edi", "/a.edi", "/c.edi"});
    EXPECT_EQ(recent.Files(), (std::vector<std::filesystem::path>{"/a.edi", "/b.edi", "/c.edi"}));
    recent.Add("relatif.edi");
    // A relative path is made absolute when added.
    EXPECT_TRUE(recent.Files().front().is_absolute());
}

TEST(About, NameVersionAndLicence) {
    const std::string text = AboutText();
    // rfind from position 0 tests that the text starts with the name and version.
    EXPECT_EQ(text.rfind("Tavorix version 0.1.0", 0), 0u);
    EXPECT_NE(text.find(Fr("licence publique générale GNU")), std::string::npos);
}

// The version shown is the project's, and the licence named is the one shipped.
TEST(About, VersionAndLicenceMatchTheRepository) {
    const std::string cmake = test::ReadFile(test::SourceDir() / "CMakeLists.txt");
    // kProgramVersion must equal the version in the project line of CMakeLists.txt; the trailing
    // space stops a longer version from matching.
    EXPECT_NE(cmake.find(std::string("project(Tavorix VERSION ") + kProgramVersion + " "), std::string::npos);
    const std::string licence = test::ReadFile(test::SourceDir() / "COPYING");
    // COPYING must be the GNU GPL version 3 text, and the About text must point to that file.
    EXPECT_NE(licence.find("GNU GENERAL PUBLIC LICENSE"), std::string::npos);
    EXPECT_NE(licence.find("Version 3, 29 June 2007"), std::string::npos);
    EXPECT_NE(AboutText().find("COPYING"), std::string::npos);
}
