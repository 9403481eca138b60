// RasMol in place of a missing ".rsm" association: when it is offered, what
// it is given, and why it sometimes cannot be.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/encoding.h"
#include "structure/document_opener.h"
#include "structure/viewer_fallback.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// FakePrograms replaces the program launcher: FindProgram records each name looked up and answers
// with installed, and StartProgram records the start and answers with starts. An empty installed
// makes the plan report that RasMol is missing.
class FakePrograms : public ProgramLauncher {
public:
    std::string installed; // the path FindProgram answers
    bool starts = true;
    std::string FindProgram(const std::string& name) override {
        asked.push_back(name);
        return installed;
    }
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder) override {
        started.push_back(program);
        startedArguments = arguments;
        startedFolder = folder;
        return starts;
    }
    // asked and started keep every call in order, while startedArguments and startedFolder hold
    // only the latest start's values.
    std::vector<std::string> asked, started, startedArguments;
    std::string startedFolder;
};

class ViewerFallbackTest : public testing::Test {
protected:
    void SetUp() override {
        // The entry uses LF line ends and the script uses CR LF, so the commands file shows
        // whether line ends were converted and entry lines dropped.
        test::WriteFile(entry_, "HEADER    TEST\nATOM      1  CA  ALA A   1\nEND\n");
        // The script as the writer makes it: the entry's lines, then the commands.
        test::WriteFile(script_, "HEADER    TEST\r\nATOM      1  CA  ALA A   1\r\nEND\r\nbackground black\r\n"
                                 "Select (*A and (1-1))\r\nDefine A_" +
                                     Fr("différentes") + " Selected\r\n\r\nexit\r\n");
        // By default RasMol is found, so a plan made with kOpenNoAssociation offers RasMol unless
        // the entry cannot be read.
        programs_.installed = "/usr/bin/rasmol";
    }

    // dir_ is declared before entry_ and script_ because members initialise in declaration order,
    // and their initialisers use dir_.
    test::TempDir dir_;
    std::string entry_ = (dir_ / "entry.pdb").string();
    std::string script_ = (dir_ / "vue.rsm").string();
    FakePrograms programs_;
};

TEST_F(ViewerFallbackTest, IsOfferedOnlyWhenNoProgramIsAssociated) {
    // Answers other than kOpenNoAssociation produce no plan, and RasMol is never even looked up
    // for them.
    for (int answer : {int{kOpenSucceeded}, int{kOpenFileNotFound}, int{kOpenOutOfResources}})
        EXPECT_EQ(PlanViewerFallback(answer, script_, entry_, programs_).kind, ViewerFallbackKind::None);
    EXPECT_TRUE(programs_.asked.empty());
    // With no association, RasMol is looked up once by the name "rasmol", and the question names
    // both files by file name only.
    const ViewerFallback plan = PlanViewerFallback(kOpenNoAssociation, script_, entry_, programs_);
    EXPECT_EQ(plan.kind, ViewerFallbackKind::OfferRasMol);
    EXPECT_EQ(programs_.asked, std::vector<std::string>{"rasmol"});
    EXPECT_EQ(plan.text, Fr("Aucun programme n'est associé aux scripts Rastop (.rsm). Ouvrir l'entrée entry.pdb et "
                            "le script vue.rsm avec RasMol ?"));
}

TEST_F(ViewerFallbackTest, SaysWhyWhenRasMolIsMissingOrTheEntryIsGone) {
    FakePrograms none;
    // none has an empty installed, so FindProgram answers an empty string and no offer can be
    // made.
    const ViewerFallback missing = PlanViewerFallback(kOpenNoAssociation, script_, entry_, none);
    EXPECT_EQ(missing.kind, ViewerFallbackKind::CannotOffer);
    EXPECT_NE(missing.text.find(Fr("installez le paquet « rasmol »")), std::string::npos);
    // parti.pdb is never written, so the plan must explain that the entry is unreadable and give
    // its full path.
    const std::string gone = (dir_ / "parti.pdb").string();
    const ViewerFallback noEntry = PlanViewerFallback(kOpenNoAssociation, script_, gone, programs_);
    EXPECT_EQ(noEntry.kind, ViewerFallbackKind::CannotOffer);
    EXPECT_NE(noEntry.text.find(Fr("l'entrée PDB ") + gone + Fr(" n'est plus lisible")), std::string::npos);
}

TEST_F(ViewerFallbackTest, RasMolGetsTheEntryAndTheCommandsWithoutCoordinates) {
    const ViewerFallback plan = PlanViewerFallback(kOpenNoAssociation, script_, entry_, programs_);
    const RasMolStart start = StartRasMol(plan, programs_);
    ASSERT_TRUE(start.started) << start.text;
    // The commands file goes beside the script and is named from the script's stem: vue.rsm gives
    // vue-rasmol.spt.
    EXPECT_EQ(start.commandsFile, (dir_ / "vue-rasmol.spt").string());
    EXPECT_EQ(programs_.started, std::vector<std::string>{"/usr/bin/rasmol"});
    EXPECT_EQ(programs_.startedArguments, (std::vector<std::string>{"-script", start.commandsFile, entry_}));
    EXPECT_EQ(programs_.startedFolder, dir_.path().string());
    // The expected commands have the HEADER, ATOM and END lines removed, CR LF turned into LF, the
    // define name without its accent, and the blank line before exit kept.
    EXPECT_EQ(test::ReadFile(start.commandsFile), "background black\nSelect (*A and (1-1))\n"
                                                  "Define A_differentes Selected\n\nexit\n");
    // When starting fails, the message names the program that was tried and points to the .rsm
    // script, not to the commands file.
    programs_.starts = false;
    const RasMolStart failed = StartRasMol(plan, programs_);
    EXPECT_FALSE(failed.started);
    EXPECT_EQ(failed.text,
              Fr("RasMol n'a pas pu être lancé (/usr/bin/rasmol). Le script a été écrit dans ") + script_ + ".");
}

// RasMol starts in the script's folder: an entry named from elsewhere must
// still be found.
TEST_F(ViewerFallbackTest, RasMolIsGivenAbsolutePaths) {
    // The relative path is taken against the current working directory, which is not the script's
    // folder.
    const std::string relativeEntry = std::filesystem::relative(entry_).string();
    const ViewerFallback plan = PlanViewerFallback(kOpenNoAssociation, script_, relativeEntry, programs_);
    ASSERT_EQ(plan.kind, ViewerFallbackKind::OfferRasMol);
    ASSERT_TRUE(StartRasMol(plan, programs_).started);
    ASSERT_EQ(programs_.startedArguments.size(), 3u);
    for (const std::string& path : {programs_.startedArguments[1], programs_.startedArguments[2]})
        EXPECT_TRUE(std::filesystem::path(path).is_absolute()) << path;
    // equivalent compares the files themselves, since the absolute path may be written differently
    // from entry_.
    EXPECT_TRUE(std::filesystem::equivalent(programs_.startedArguments[2], entry_));
}

TEST(DesktopPrograms, FindsAndStartsProgramsWithoutWaiting) {
    DesktopPrograms programs;
    // A name that cannot be found answers an empty string, the same signal FakePrograms uses.
    EXPECT_EQ(programs.FindProgram("tavorix-no-such-program"), "");
    const std::string shell = programs.FindProgram("sh");
    ASSERT_FALSE(shell.empty());
    test::TempDir dir;
    // StartProgram returns without waiting, so the trace file may appear later; the loop polls for
    // up to 200 × 10 ms, about two seconds.
    EXPECT_TRUE(programs.StartProgram(shell, {"-c", "echo lance > trace"}, dir.path().string()));
    for (int i = 0; i < 200 && !std::filesystem::exists(dir / "trace"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(dir / "trace"));
    // A program path that does not exist makes StartProgram return false.
    EXPECT_FALSE(programs.StartProgram((dir / "absent").string(), {}, dir.path().string()));
}

} // namespace
} // namespace tavorix
