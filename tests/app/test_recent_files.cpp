// The recent files of "Fichier" and the "A propos de" text.
#include <gtest/gtest.h>

#include "app/about.h"
#include "app/recent_files.h"
#include "core/encoding.h"

using namespace tavorix;

TEST(RecentFiles, LastOpenedFirstEachOnceAndAtMostEight) {
    TRecentFiles recent;
    for (int i = 0; i < 10; ++i)
        recent.Add("/seq/f" + std::to_string(i) + ".edi");
    ASSERT_EQ(recent.Files().size(), kMaxRecentFiles);
    EXPECT_EQ(recent.Files().front(), "/seq/f9.edi");
    EXPECT_EQ(recent.Files().back(), "/seq/f2.edi");
    recent.Add("/seq/./autre/../f5.edi"); // the same file, written otherwise
    EXPECT_EQ(recent.Files().front(), "/seq/f5.edi");
    EXPECT_EQ(recent.Files().size(), kMaxRecentFiles);
    EXPECT_EQ(std::count(recent.Files().begin(), recent.Files().end(), "/seq/f5.edi"), 1);
    recent.Remove("/seq/f9.edi");
    EXPECT_EQ(recent.Files().size(), kMaxRecentFiles - 1);
    recent.Add("");
    EXPECT_EQ(recent.Files().size(), kMaxRecentFiles - 1);
}

TEST(RecentFiles, RestoreKeepsTheSavedOrder) {
    TRecentFiles recent;
    recent.Restore({"/a.edi", "/b.edi", "/a.edi", "/c.edi"});
    EXPECT_EQ(recent.Files(), (std::vector<std::filesystem::path>{"/a.edi", "/b.edi", "/c.edi"}));
    recent.Add("relatif.edi");
    EXPECT_TRUE(recent.Files().front().is_absolute());
}

TEST(About, NameVersionAndLicence) {
    const std::string text = AboutText();
    EXPECT_EQ(text.rfind("Tavorix version 0.1.0", 0), 0u);
    EXPECT_NE(text.find(Fr("licence publique générale GNU")), std::string::npos);
}
