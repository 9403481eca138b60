// Saves replace the file a user named without surprises: its permissions and
// links survive, and what killed writers left behind is cleared.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/atomic_file.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Writes text through WriteFileAtomically. The callback reports the stream state after the write
// as its success, so a failing stream makes the save fail.
WriteResult Save(const std::filesystem::path& target, const std::string& text) {
    return WriteFileAtomically(target, [&text](std::ostream& out) { return static_cast<bool>(out << text); });
}

// Keeps the permission bits, setuid, setgid and sticky included, and drops the file type bits, so
// the result compares directly with chmod modes.
mode_t Mode(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// The id of a process that has ended.
pid_t EndedProcess() {
    // The child leaves through _exit, so it runs no exit handlers or test teardown copied from the
    // parent. waitpid then reaps it, so the returned id names no live process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Moves the modification time an hour back, so the clearing of leftovers counts the file as old.
void AgeByAnHour(const std::filesystem::path& path) {
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

// A read-only mode, 0444, is included: the save must still replace the contents and keep that
// mode.
TEST(AtomicSave, NewFileKeepsThePermissionsOfTheOldOne) {
    TempDir dir;
    for (mode_t mode : {0600, 0640, 0444, 0755}) {
        const auto target = dir / ("f" + std::to_string(mode));
        WriteFile(target, "ancien");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(Save(target, "nouveau").Ok());
        EXPECT_EQ(ReadFile(target), "nouveau");
        EXPECT_EQ(Mode(target), mode);
    }
}

// lien2.edi points by absolute path to lien.edi, which points by relative path to vrai/seq.edi.
// The save must follow both links, write the real file and leave both links in place.
TEST(AtomicSave, SavingThroughALinkReplacesThePointedFileAndKeepsTheLink) {
    TempDir dir;
    std::filesystem::create_directory(dir / "vrai");
    WriteFile(dir / "vrai" / "seq.edi", "ancien");
    std::filesystem::create_symlink("vrai/seq.edi", dir / "lien.edi");
    std::filesystem::create_symlink(dir / "lien.edi", dir / "lien2.edi"); // a link to a link
    ASSERT_TRUE(Save(dir / "lien2.edi", "nouveau").Ok());
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "lien.edi"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "lien2.edi"));
    EXPECT_EQ(ReadFile(dir / "vrai" / "seq.edi"), "nouveau");
    // Nothing was left in the folder of the link.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

// Names follow .<target>.tmp<process id>-<number>. Only abandoned meets every condition: its own
// target, an ended writer and an hour of age. The writer of running is alive, unrelated lacks the
// id and number, otherTarget belongs to another file, and recent is fresh.
TEST(AtomicSave, TemporaryFilesOfEndedWritersAreCleared) {
    TempDir dir;
    const auto target = dir / "carte.png";
    const auto abandoned = dir / (".carte.png.tmp" + std::to_string(EndedProcess()) + "-17");
    // The parent of the test process stays alive for the whole test, so its id marks a running
    // writer.
    const auto running = dir / (".carte.png.tmp" + std::to_string(::getppid()) + "-18");
    const auto unrelated = dir / ".carte.png.tmpnotes";
    const auto otherTarget = dir / (".autre.png.tmp" + std::to_string(EndedProcess()) + "-19");
    const auto recent = dir / (".carte.png.tmp" + std::to_string(EndedProcess()) + "-20");
    for (const auto& path : {abandoned, running, unrelated, otherTarget, recent})
        WriteFile(path, "x");
    for (const auto& path : {abandoned, running, unrelated, otherTarget})
        AgeByAnHour(path);
    ASSERT_TRUE(Save(target, "image").Ok());
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    // Written to lately: its writer may run on another machine.
    EXPECT_TRUE(std::filesystem::exists(recent));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(unrelated));
    EXPECT_TRUE(std::filesystem::exists(otherTarget));
}

// Any temporary name built from this 250-character name is longer than the name itself. Both saves
// must still succeed and leave only the target in the folder. The save in the failure message runs
// only when the assertion fails, to print its reason.
TEST(AtomicSave, LongestNamesTheSystemTakesCanBeSaved) {
    TempDir dir;
    const auto target = dir / std::string(250, 'n');
    ASSERT_TRUE(Save(target, "premier").Ok()) << Save(target, "premier").text;
    ASSERT_TRUE(Save(target, "second").Ok());
    EXPECT_EQ(ReadFile(target), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A missing folder, and a folder standing where the file should go, both fail with a French
// reason. The folder named like the target must survive untouched.
TEST(AtomicSave, FailuresGiveTheReasonInFrench) {
    TempDir dir;
    const WriteResult missingFolder = Save(dir / "absent" / "f.edi", "x");
    EXPECT_FALSE(missingFolder.Ok());
    EXPECT_NE(missingFolder.text.find("dossier introuvable"), std::string::npos) << missingFolder.text;
    std::filesystem::create_directory(dir / "dossier.edi");
    const WriteResult ontoFolder = Save(dir / "dossier.edi", "x");
    EXPECT_FALSE(ontoFolder.Ok());
    EXPECT_NE(ontoFolder.text.find("dossier"), std::string::npos) << ontoFolder.text;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "dossier.edi"));
}

TEST(AtomicSave, AbandonedWriteKeepsTheOldFileAndLeavesNothing) {
    TempDir dir;
    const auto target = dir / "liste.tvr";
    WriteFile(target, "ancien");
    // The callback writes half the text and then reports failure. The save fails with a message
    // naming the file, the old contents stay, and the folder again holds only the target, so the
    // temporary file was removed.
    const WriteResult result = WriteFileAtomically(target, [](std::ostream& out) {
        out << "moiti";
        return false;
    });
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.text.find("liste.tvr"), std::string::npos);
    EXPECT_EQ(ReadFile(target), "ancien");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

} // namespace
} // namespace tavorix
