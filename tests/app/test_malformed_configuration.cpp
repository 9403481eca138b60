// Damaged configuration files: any line ends, NUL bytes, a line of 100 MB.
// The two folders are still found where the file gives them, or fall back
// to the defaults; nothing is held beyond a folder name's length.
#include <gtest/gtest.h>

#include <sstream>

#include "app/configuration.h"
#include "support/damaged_text.h"

namespace tavorix {
namespace {

TConfiguration Read(const std::string& text) {
    std::istringstream in(text);
    return ReadConfiguration(in, "/depart");
}

// Old Macintosh files end their lines with CR alone; files edited on several
// systems mix the three kinds.
TEST(MalformedConfiguration, EveryKindOfLineEndSeparatesTheValues) {
    for (const std::string text : {"// ouverture\rSauve\r// temporaire\r/tmp/tavorix\r",
                                   "// ouverture\r\nSauve\n// temporaire\r/tmp/tavorix", "Sauve\r\r/tmp/tavorix\n"}) {
        const TConfiguration configuration = Read(text);
        EXPECT_EQ(configuration.openFolder, std::filesystem::path("/depart/Sauve")) << text;
        if (text.find("//") != std::string::npos) {
            EXPECT_EQ(configuration.temporaryFolder, std::filesystem::path("/tmp/tavorix")) << text;
        }
    }
}

TEST(MalformedConfiguration, CutFilesAndNulBytesGiveUsableFolders) {
    const std::string full = "// ouverture\r\nSauve\r\n// temporaire\r\n/tmp/tavorix\r\n";
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        const TConfiguration configuration = Read(full.substr(0, cut));
        EXPECT_FALSE(configuration.openFolder.empty()) << cut;
        EXPECT_FALSE(configuration.temporaryFolder.empty()) << cut;
    }
    const TConfiguration withNul = Read(std::string("Sau\0ve\n/tmp\n", 12));
    EXPECT_EQ(withNul.temporaryFolder, std::filesystem::path("/tmp"));
}

TEST(MalformedConfiguration, HundredMegabyteLineIsCutAndTheNextValueRead) {
    test::RepeatedByteStream in("", 'x', test::kHundredMegabytes, "\n/tmp/tavorix\n");
    const TConfiguration configuration = ReadConfiguration(in, "/depart");
    EXPECT_LE(configuration.openFolder.string().size(), 70'000u);
    EXPECT_EQ(configuration.temporaryFolder, std::filesystem::path("/tmp/tavorix"));
}

} // namespace
} // namespace tavorix
