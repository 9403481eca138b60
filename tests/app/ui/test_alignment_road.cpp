// The alignment road through the real main window: a PDB entry's chains A
// and B aligned by the real ClustalW, kept as annotations and exported as a
// viewer script; an aligner that never ends cancelled from the progress
// dialog; the export when the desktop has no program for ".rsm".
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <fstream>

#include "align/ui/child_seq_align.h"
#include "app/ui/tavorix_main.h"
#include "core/data_files.h"
#include "core/encoding.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "structure/document_opener.h"
#include "support/testsupport.h"
#include "support/ui/when_modal.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

namespace {

// Records each document the window asks the desktop to open and returns answer. That is
// kOpenSucceeded by default; kOpenNoAssociation acts as a desktop with no program for the file.
class RecordingOpener : public DocumentOpener {
public:
    int answer = kOpenSucceeded;
    std::vector<std::string> opened;
    int OpenDocument(const std::string& document, const std::string&) override {
        opened.push_back(document);
        return answer;
    }
};

// RasMol, installed or not, never started for real.
class FakePrograms : public ProgramLauncher {
public:
    // FindProgram returns this path whatever program is asked for, so an empty value means none is
    // found.
    std::string rasmol; // empty: not installed
    std::vector<std::vector<std::string>> started;
    std::string FindProgram(const std::string&) override { return rasmol; }
    // Records one command per start, the program first and then its arguments, and reports success
    // without starting anything.
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string&) override {
        started.push_back({program});
        started.back().insert(started.back().end(), arguments.begin(), arguments.end());
        return true;
    }
};

} // namespace

// Each test gets a temporary directory with a configuration and a shown, exposed main window. Its
// messages, file dialogs, document opener and program launcher are all scripted.
class TestAlignmentRoad : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempDir> dir;
    std::unique_ptr<TTavorixMain> main;
    ScriptedMessages* messages = nullptr;
    ScriptedFileDialogs* dialogs = nullptr;
    // These four pointers point into objects the window owns; they are valid only while main
    // lives.
    RecordingOpener* opener = nullptr;
    FakePrograms* programs = nullptr;

    QAction* Action(const char* name) { return main->findChild<QAction*>(QString::fromLatin1(name)); }
    // Two lines: the open folder, "ouvrir" under the directory, then the temporary folder, which
    // is the directory itself.
    void WriteConfiguration() {
        std::ofstream config(dir->path() / "configtavorix.txt");
        config << (dir->path() / "ouvrir").string() << "\n" << dir->path().string() << "\n";
    }
    // Checks the rows of the given chains only.
    void CheckChains(const std::string& chains) {
        // A row is checked when its chain id is among the given ids: "AB" checks chains A and B
        // and unchecks every other row.
        TSequenceSet& set = main->SequenceWindow()->Set();
        for (int i = 0; i < set.Count(); ++i)
            set.Row(i).checked = chains.find(set.Sequence(i).chainId) != std::string::npos;
        main->SequenceWindow()->Redraw();
    }
    // Leaves script empty when a step did not come.
    void AlignKeepAndExport(const std::string& scriptName, std::filesystem::path& script) {
        // The real aligner gets up to 60 s before the alignment window must exist.
        Action("Alignement")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(main->AlignmentWindow() != nullptr, 60000);
        // Arranged before the trigger that opens the comparison options, so that their OK is
        // pressed.
        test::WhenModal(nullptr, "OK"); // the comparison options
        main->AlignmentWindow()->Command(AlignCommand::KeepAsAnnotation)->trigger();
        QMenu* rastop = main->RastopMenu();
        QVERIFY(rastop->isEnabled());
        // Exactly one viewer item, the export triggered below.
        QCOMPARE(rastop->actions().size(), 1);
        const auto chosen = dir->path() / scriptName;
        // The save dialog answers with the script's path in the temporary directory.
        dialogs->saveAnswers = {SaveChoice{chosen, 0}};
        test::WhenModal(nullptr, "OK"); // hetero groups and water
        rastop->actions().front()->trigger();
        // Set only once every step has passed: a failing QVERIFY above returns first, which leaves
        // script empty for the caller's check.
        script = chosen;
    }

private slots:
    void init() {
        dir = std::make_unique<test::TempDir>();
        WriteConfiguration();
        main = std::make_unique<TTavorixMain>(dir->path());
        auto scriptedMessages = std::make_unique<ScriptedMessages>();
        messages = scriptedMessages.get();
        main->SetMessages(std::move(scriptedMessages));
        auto scriptedDialogs = std::make_unique<ScriptedFileDialogs>();
        dialogs = scriptedDialogs.get();
        main->SetFileDialogs(std::move(scriptedDialogs));
        auto recordingOpener = std::make_unique<RecordingOpener>();
        opener = recordingOpener.get();
        main->SetDocumentOpener(std::move(recordingOpener));
        auto fakePrograms = std::make_unique<FakePrograms>();
        programs = fakePrograms.get();
        main->SetPrograms(std::move(fakePrograms));
        main->resize(1000, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    void cleanup() {
        main.reset();
        dir.reset();
    }

    // Chains A and B of the hemoglobin entry are aligned, kept and exported. The result must be
    // two rows, no message, and the script handed to the opener once.
    void hemoglobinChainsAlignedKeptAndExported() {
        main->OpenFiles({test::ExamplesDir() / "hemoglobine.pdb"}, false);
        QVERIFY(main->SequenceWindow() != nullptr);
        CheckChains("AB");
        std::filesystem::path script;
        AlignKeepAndExport("hemoglobine.rsm", script);
        QVERIFY(!script.empty());
        QVERIFY2(messages->shown.empty(), messages->shown.empty() ? "" : messages->shown[0].text.c_str());
        QCOMPARE(main->AlignmentWindow()->Alignment().RowCount(), 2);
        QCOMPARE(opener->opened.size(), std::size_t(1));
        const std::string text = test::ReadFile(script);
        // Both chains get their identical and different stretches, red where they differ.
        for (const char* definition : {"Define A_identiques Selected", "Define B_identiques Selected"})
            QVERIFY2(text.find(definition) != std::string::npos, definition);
        // The search for red runs backwards from A's differing-stretch definition to the nearest
        // selection of chain A before it. The colour must therefore lie in that block, not
        // anywhere in the script.
        const std::size_t differentA = text.find(Fr("Define A_différentes Selected"));
        QVERIFY(differentA != std::string::npos);
        const std::size_t blockA = text.rfind("Select (*A and (", differentA);
        QVERIFY(blockA != std::string::npos);
        QVERIFY(text.substr(blockA, differentA - blockA).find("Colour [255,0,0]") != std::string::npos);
        QVERIFY(text.find(Fr("Define B_différentes Selected")) != std::string::npos);
    }

    void anAlignerThatNeverEndsIsCancelled() {
        // The aligner is set straight to a script in the test data, without the menu.
        main->SetAlignerProgram((test::TestDataDir() / "fake_aligners" / "hangs.sh").string());
        const auto fasta = dir->path() / "deux.txt";
        // Two short DNA records, enough to align.
        test::WriteFile(fasta, ">a\nACGTACGTACGTAA\n>b\nACGAACGTACGTAA\n");
        main->OpenFiles({fasta}, false);
        main->SequenceWindow()->Set().CheckAll(true);
        main->SequenceWindow()->RowsChanged();
        Action("Alignement")->trigger();
        QVERIFY2(messages->shown.empty(), messages->shown.empty() ? "" : messages->shown[0].text.c_str());
        // While the aligner runs, the progress dialog is visible and the workbench's wait reports
        // busy.
        QTRY_VERIFY(main->AlignerProgressDialog() != nullptr && main->AlignerProgressDialog()->isVisible());
        QVERIFY(main->Workbench().Wait().Busy());
        // The test waits for this file, then reads a process id from it before pressing Annuler.
        const auto pidFile = dir->path() / "fake_aligner.pid";
        QTRY_VERIFY(std::filesystem::exists(pidFile));
        const pid_t pid = std::stoi(test::ReadFile(pidFile));
        main->AlignerProgressDialog()->findChild<QPushButton*>(QStringLiteral("Annuler"))->click();
        QTRY_VERIFY(!main->Workbench().Wait().Busy());
        // Signal 0 only checks that the process exists, so kill fails once cancelling has ended
        // it.
        QVERIFY(::kill(pid, 0) != 0); // its process is gone
        QVERIFY(main->AlignmentWindow() == nullptr);
        QVERIFY(messages->shown.empty());
    }

    // With no association the script is still written. One message starts with "Fichier non
    // trouvé" and names the script. Since FindProgram finds no RasMol, it also names the package,
    // and nothing is started.
    void aDesktopWithoutAViewerIsToldWhereTheScriptIs() {
        opener->answer = kOpenNoAssociation;
        main->OpenFiles({test::ExamplesDir() / "hemoglobine.pdb"}, false);
        CheckChains("AB");
        std::filesystem::path script;
        AlignKeepAndExport("sans_visionneuse.rsm", script);
        QVERIFY(std::filesystem::exists(script));
        QCOMPARE(messages->shown.size(), std::size_t(1));
        QVERIFY(messages->shown[0].text.find("sans_visionneuse.rsm") != std::string::npos);
        QVERIFY(messages->shown[0].text.find(Fr("Fichier non trouvé")) == 0);
        // Without RasMol either, the user is told what to install.
        QVERIFY(messages->shown[0].text.find(Fr("paquet « rasmol »")) != std::string::npos);
        QVERIFY(programs->started.empty());
    }

    // With RasMol found, the user is asked, and exactly one command is started.
    void rasMolShowsTheComparisonWhenTheDesktopHasNoViewer() {
        opener->answer = kOpenNoAssociation;
        programs->rasmol = "/usr/bin/rasmol";
        main->OpenFiles({test::ExamplesDir() / "hemoglobine.pdb"}, false);
        CheckChains("AB");
        std::filesystem::path script;
        AlignKeepAndExport("avec_rasmol.rsm", script);
        QVERIFY(std::filesystem::exists(script));
        QVERIFY(!messages->asked.empty());
        QVERIFY(messages->asked.back().find("avec RasMol ?") != std::string::npos);
        QCOMPARE(programs->started.size(), std::size_t(1));
        const std::vector<std::string>& command = programs->started[0];
        // Four parts: the program, "-script", an existing script path, and the structure file.
        QCOMPARE(command.size(), std::size_t(4));
        QCOMPARE(command[1], std::string("-script"));
        QVERIFY(std::filesystem::exists(command[2]));
        QVERIFY(command[3].ends_with("hemoglobine.pdb"));
        QVERIFY(messages->shown.empty());
    }
};

// Its own main instead of QTEST_MAIN: it sets the program path from argv[0] and installs the font
// substitutions before the test object runs.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetProgramPath(argv[0]);
    InstallFontSubstitutions();
    TestAlignmentRoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_alignment_road.moc"
