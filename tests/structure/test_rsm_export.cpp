/*
 * Checks ExporterScriptRsm, which writes a viewer script for one molecule and passes it to a
 * DocumentOpener, and DesktopOpener, which runs an external command to open a document. The
 * result's reason tells which step stopped the export: no comparison, a failed write, or an opener
 * that found no program. The panel text is set only once the script exists. FakeOpener records
 * each call and returns a fixed status, while the DesktopOpener cases run a small shell script
 * whose exit status maps to the kOpen constants.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "core/encoding.h"
#include "structure/document_opener.h"
#include "structure/rsm_export.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Records the document and folder of every call and returns the status fixed at construction.
class FakeOpener : public DocumentOpener {
public:
    explicit FakeOpener(int answer) : answer_(answer) {}
    int OpenDocument(const std::string& document, const std::string& folder) override {
        documents.push_back(document);
        folders.push_back(folder);
        return answer_;
    }
    std::vector<std::string> documents, folders;

private:
    int answer_;
};

class RsmExportTest : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("TAVORIX_DATA", dir_.path().c_str(), 1);
        test::WriteFile(dir_ / "EnTeteRsm.txt", "background black\n");
        test::WriteFile(dir_ / "entry.pdb", "ATOM      1  CA  ALA A   1\n");
        molecule_.pdbFile = (dir_ / "entry.pdb").string();
        // The molecule keeps a pointer to chain_, so the chain id and residues set after this line
        // still reach the export.
        molecule_.AddSequence(&chain_);
        chain_.chainId = "A";
        chain_.residues = "AAAA";
    }
    void TearDown() override { ::unsetenv("TAVORIX_DATA"); }

    test::TempDir dir_;
    TSequenceGen chain_;
    TRefMoleculePDB molecule_;
};

TEST_F(RsmExportTest, WritesOpensAndTellsTheStatus) {
    chain_.comparison.runs[ComparisonClass::Identical] = {{1, 4}};
    FakeOpener opener(42);
    const std::string script = (dir_ / "vue.rsm").string();
    const RsmExportResult result = ExporterScriptRsm(molecule_, script, opener);
    EXPECT_EQ(result.reason, RsmExportReason::Opened);
    EXPECT_TRUE(result.Written());
    EXPECT_EQ(result.panelText,
              Fr("Fichier rsm créé à partir de ") + molecule_.pdbFile + Fr(" ; Fichier rsm : ") + script);
    ASSERT_EQ(opener.documents.size(), 1u);
    EXPECT_EQ(opener.documents[0], script);
    // The folder passed to the opener is the temporary folder, which here holds both the script
    // and the data files.
    EXPECT_EQ(opener.folders[0], dir_.path().string());
    EXPECT_EQ(result.text, "");
    EXPECT_TRUE(result.warnings.empty());
}

TEST_F(RsmExportTest, NoViewerWarnsFileNotFound) {
    chain_.comparison.runs[ComparisonClass::Identical] = {{1, 4}};
    // With no associated program the script stays written and the panel still names it; only the
    // message reports the failure.
    FakeOpener opener(kOpenNoAssociation);
    const RsmExportResult result = ExporterScriptRsm(molecule_, (dir_ / "vue.rsm").string(), opener);
    EXPECT_EQ(result.reason, RsmExportReason::NotOpened);
    EXPECT_TRUE(result.Written());
    EXPECT_FALSE(result.panelText.empty());
    EXPECT_EQ(result.text, Fr("Fichier non trouvé"));
}

TEST_F(RsmExportTest, NothingHappensWithoutComparison) {
    FakeOpener opener(42);
    const std::string script = (dir_ / "vue.rsm").string();
    const RsmExportResult result = ExporterScriptRsm(molecule_, script, opener);
    EXPECT_EQ(result.reason, RsmExportReason::NoComparison);
    EXPECT_FALSE(result.Written());
    EXPECT_TRUE(opener.documents.empty());
    // With no run in any class the export stops before writing, so no file appears and the opener
    // is never called.
    EXPECT_FALSE(std::filesystem::exists(script));
    EXPECT_EQ(result.text, "");
}

TEST_F(RsmExportTest, ScriptNotWrittenIsNotOpened) {
    chain_.comparison.runs[ComparisonClass::Identical] = {{1, 4}};
    FakeOpener opener(42);
    // The script's folder does not exist, so the write fails and the opener is skipped.
    const RsmExportResult result = ExporterScriptRsm(molecule_, (dir_ / "absent" / "vue.rsm").string(), opener);
    EXPECT_EQ(result.reason, RsmExportReason::NotWritten);
    EXPECT_TRUE(opener.documents.empty());
    EXPECT_EQ(result.text, Fr("Problème d'enregistrement RSM"));
    EXPECT_TRUE(result.panelText.empty());
}

// A stand-in for the desktop's opener: a script that notes its argument and
// folder, then exits with the status it is given.
std::string FakeCommand(const test::TempDir& dir, const std::string& body) {
    const auto path = dir / "fake-open";
    test::WriteFile(path, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return path.string();
}

TEST(DesktopOpener, MapsTheOpenersExitStatus) {
    test::TempDir dir;
    test::WriteFile(dir / "doc.rsm", "exit\n");
    const std::string document = (dir / "doc.rsm").string();
    struct Case {
        const char* body;
        int expected;
    };
    // Only the first body records where it ran, in the document's name plus .where; exit 3 and
    // exit 4 both mean no association, and exit 2 means file not found.
    for (const Case& c : {Case{"pwd > \"$1.where\"; exit 0", kOpenSucceeded}, Case{"exit 3", kOpenNoAssociation},
                          Case{"exit 4", kOpenNoAssociation}, Case{"exit 2", kOpenFileNotFound}}) {
        DesktopOpener opener(FakeCommand(dir, c.body));
        EXPECT_EQ(opener.OpenDocument(document, dir.path().string()), c.expected) << c.body;
    }
    // canonical resolves symbolic links in the temporary path the way pwd does, so a match shows
    // the command ran in the folder it was given.
    EXPECT_EQ(test::ReadFile(dir / "doc.rsm.where"), std::filesystem::canonical(dir.path()).string() + "\n");
}

TEST(DesktopOpener, ProgramStillRunningCountsAsOpened) {
    test::TempDir dir;
    test::WriteFile(dir / "doc.rsm", "exit\n");
    // With the second argument of 100 the opener does not wait for the two-second sleep to end; a
    // command still running counts as opened.
    DesktopOpener opener(FakeCommand(dir, "sleep 2"), 100);
    EXPECT_EQ(opener.OpenDocument((dir / "doc.rsm").string(), dir.path().string()), kOpenSucceeded);
}

TEST(DesktopOpener, MissingDocumentOrOpener) {
    test::TempDir dir;
    test::WriteFile(dir / "doc.rsm", "exit\n");
    DesktopOpener noCommand("tavorix-no-such-opener");
    EXPECT_EQ(noCommand.OpenDocument((dir / "doc.rsm").string(), dir.path().string()), kOpenNoAssociation);
    DesktopOpener opener(FakeCommand(dir, "exit 0"));
    // A missing document gives kOpenFileNotFound even though the command itself would exit 0.
    EXPECT_EQ(opener.OpenDocument((dir / "absent.rsm").string(), dir.path().string()), kOpenFileNotFound);
    EXPECT_FALSE(OpenWorked(kOpenNoAssociation));
    EXPECT_TRUE(OpenWorked(kOpenSucceeded));
}

} // namespace
} // namespace tavorix
