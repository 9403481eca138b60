// The aligner chosen in "Document > Aligneur": remembered in the
// configuration file across a restart of the main window, run by
// "Alignement" (the real ClustalW, Clustal Omega and MUSCLE through the same
// job, and a program by its path, on titles as databases give them); a
// missing program and a configuration that cannot be written are said.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "align/aligner_choice.h"
#include "align/ui/child_seq_align.h"
#include "app/configuration.h"
#include "app/ui/tavorix_main.h"
#include "core/encoding.h"
#include "files/sequence_writers.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/when_modal.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

// The configuration's folder lines, with CRLF line ends and each folder under a '//' line.
// FoldersLines adds the temporary folder. For a directory D this gives the open folder D/Donnees,
// where the relative name resolves against D as theChoiceIsRememberedAcrossARestart checks, and
// the temporary folder D.
const char* const kFolders = "// dossier des fichiers\r\nDonnees\r\n// dossier temporaire\r\n";

// Titles as databases give them, which aligners rewrite (first word only,
// cut at ':' ',' ';' '(' ')'): each row must still come back under its own
// name.
const char* const kProteins[][2] = {
    {"NC_000011.10:5225464-5229395 Homo sapiens", "MVLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHF"},
    {"HBB_HUMAN Sw:Hbb_Human => HBB_HUMAN", "MVHLTPEEKSAVTALWGKVNVDEVGGEALGRLLVVYPWTQRFFESF"},
    {"myo(whale);globin,muscle", "MGLSDGEWQQVLNVWGKVEADIAGHGQEVLIRLFTGHPETLEKFDKF"},
};

// Drops every '-' so an aligned row can be compared with the residues given: "MV-HL--T" gives
// "MVHLT".
std::string WithoutGaps(std::string text) {
    std::erase(text, '-');
    return text;
}

} // namespace

// Each test gets its own temporary directory, holding a configuration with only the folder lines,
// and a main window started on it.
class TestAlignerMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempDir> dir;
    std::unique_ptr<TTavorixMain> main;
    // Owned by the window through SetMessages and SetFileDialogs, so these pointers are valid only
    // while main lives; every Start takes them again.
    ScriptedMessages* messages = nullptr;
    ScriptedFileDialogs* dialogs = nullptr;

    std::filesystem::path ConfigurationFile() const { return dir->path() / kConfigurationFileName; }
    std::string FoldersLines() const { return kFolders + dir->path().string() + "\r\n"; }
    // Finds the menu item by its object name, not its caption; a name that no action bears gives
    // null.
    QAction* Aligner(const char* name) const {
        return main->AlignerMenu()->findChild<QAction*>(QString::fromLatin1(name));
    }
    // The main window as the program starts it, reading the configuration.
    void Start() {
        main = std::make_unique<TTavorixMain>(dir->path());
        // The pointer is taken before ownership passes to the window, so tests can read what it
        // showed and script the next open dialog.
        auto scriptedMessages = std::make_unique<ScriptedMessages>();
        messages = scriptedMessages.get();
        main->SetMessages(std::move(scriptedMessages));
        auto scriptedDialogs = std::make_unique<ScriptedFileDialogs>();
        dialogs = scriptedDialogs.get();
        main->SetFileDialogs(std::move(scriptedDialogs));
        main->resize(1000, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    void Restart() {
        // The old window is destroyed first, so the new one reads the configuration as the old one
        // left it.
        main.reset();
        Start();
    }
    // Each shown text is converted from Cp1252 to UTF-8, one per line, to form the description
    // that QVERIFY2 prints when a message was not expected.
    std::string ShownTexts() const {
        std::string texts;
        for (const auto& shown : messages->shown)
            texts += Cp1252ToUtf8(shown.text) + "\n";
        return texts;
    }

private slots:
    void init() {
        dir = std::make_unique<test::TempDir>();
        // Only the folder lines are written, with no aligner among them, and the first test
        // expects ClustalW checked at start.
        test::WriteFile(ConfigurationFile(), FoldersLines());
        Start();
    }
    void cleanup() {
        // The window goes before the directory that holds its configuration.
        main.reset();
        dir.reset();
    }

    // Choosing MUSCLE must check it alone and show nothing. It must write the choice without
    // touching the folder lines. After a restart it must come back checked, with the folders
    // unchanged.
    void theChoiceIsRememberedAcrossARestart() {
        QVERIFY(main->AlignerMenu() != nullptr);
        QCOMPARE(main->AlignerMenu()->title(), QStringLiteral("Aligneur"));
        QVERIFY(Aligner("alignerClustalW")->isChecked());
        Aligner("alignerMuscle")->trigger();
        QVERIFY2(messages->shown.empty(), ShownTexts().c_str());
        QVERIFY(Aligner("alignerMuscle")->isChecked());
        QVERIFY(!Aligner("alignerClustalW")->isChecked());
        // The folders' lines stay as they were written.
        QVERIFY(test::ReadFile(ConfigurationFile()).starts_with(FoldersLines()));
        Restart();
        QVERIFY(Aligner("alignerMuscle")->isChecked());
        // A named aligner keeps an empty program path.
        QCOMPARE(main->Configuration().aligner, (AlignerChoice{AlignerKind::Muscle, {}}));
        QCOMPARE(main->Configuration().openFolder, dir->path() / "Donnees");
        QCOMPARE(main->Configuration().temporaryFolder, dir->path());

        // Another program, by its path; a cancelled choice keeps it.
        const std::filesystem::path program = test::TestDataDir() / "fake_aligners" / "hangs.sh";
        // Two scripted answers for the two triggers below: first the script's path, then an empty
        // answer, which is the cancelled choice.
        dialogs->openAnswers = {{program}, {}};
        Aligner("alignerOther")->trigger();
        QVERIFY2(messages->shown.empty(), ShownTexts().c_str());
        // Cancelled, so alignerOther stays the choice and hangs.sh stays its program.
        Aligner("alignerOther")->trigger();
        Restart();
        QVERIFY(Aligner("alignerOther")->isChecked());
        QVERIFY(!Aligner("alignerMuscle")->isChecked());
        // The caption carries the chosen file's name, and the configuration carries its absolute
        // path.
        QCOMPARE(Aligner("alignerOther")->text(), QStringLiteral("Autre programme (hangs.sh)..."));
        QCOMPARE(main->Configuration().aligner.program, std::filesystem::absolute(program).string());
    }

    // Only the last row answers the open dialog; the three named aligners run from their own menu
    // items.
    void eachAlignerRunsFromTheWindow_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("program"); // chosen in the open dialog for "Autre programme"
        QTest::newRow("ClustalW") << QStringLiteral("alignerClustalW") << QString();
        QTest::newRow("Clustal Omega") << QStringLiteral("alignerClustalOmega") << QString();
        QTest::newRow("MUSCLE") << QStringLiteral("alignerMuscle") << QString();
        QTest::newRow("a program path") << QStringLiteral("alignerOther") << QStringLiteral("/usr/bin/clustalw");
    }
    void eachAlignerRunsFromTheWindow() {
        QFETCH(QString, action);
        QFETCH(QString, program);
        // One FASTA record per protein, each title written whole after '>'.
        std::string fasta;
        for (const auto& [name, residues] : kProteins)
            fasta += std::string(">") + name + "\n" + residues + "\n";
        test::WriteFile(dir->path() / "globines.fasta", fasta);
        // An empty program means the row needs no dialog answer.
        if (!program.isEmpty()) dialogs->openAnswers = {{program.toStdString()}};
        Aligner(action.toLatin1().constData())->trigger();
        QVERIFY2(messages->shown.empty(), ShownTexts().c_str());
        main->OpenFiles({dir->path() / "globines.fasta"}, false);
        QVERIFY(main->SequenceWindow() != nullptr);
        main->SequenceWindow()->Set().CheckAll(true);
        main->SequenceWindow()->RowsChanged();
        // Taken before aligning: the labels the aligner is given, in the order of kProteins. Each
        // returned row must match one of them exactly.
        const std::vector<std::string> names = FastaWrittenNames(main->SequenceWindow()->Set());
        main->findChild<QAction*>(QStringLiteral("Alignement"))->trigger();
        // Waits up to 60 s for the real aligner; a message ends the wait early so that the next
        // check prints it.
        QTRY_VERIFY_WITH_TIMEOUT(main->AlignmentWindow() != nullptr || !messages->shown.empty(), 60000);
        QVERIFY2(messages->shown.empty(), ShownTexts().c_str());
        const TAlignment& alignment = main->AlignmentWindow()->Alignment();
        QCOMPARE(alignment.RowCount(), 3);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const char* residues = kProteins[i][1];
            // The sequence's own name as FASTA writes it: blanks as '_'.
            QVERIFY(names[i].find(' ') == std::string::npos);
            // Each name starts as its title does in its first five characters, none of them a
            // blank: "NC_00", "HBB_H", "myo(w".
            QVERIFY(names[i].starts_with(std::string(kProteins[i][0]).substr(0, 5)));
            int found = 0;
            for (const TAlignmentRow& row : alignment.rows) {
                // Exactly one row must carry the name. With gaps removed it must hold the
                // protein's residues, and it must have the first row's length, since every aligned
                // row has the same width.
                if (row.label != names[i]) continue;
                ++found;
                QCOMPARE(WithoutGaps(row.residues), std::string(residues));
                QCOMPARE(row.residues.size(), alignment.rows[0].residues.size());
            }
            QCOMPARE(found, 1);
        }
    }

    void aMissingProgramIsSaid() {
        const std::filesystem::path absent = dir->path() / "absent";
        // A path in the temporary directory that no file bears.
        dialogs->openAnswers = {{absent}};
        Aligner("alignerOther")->trigger();
        // One message names the path, yet the item stays checked, so the choice is kept even
        // though the program cannot start.
        QCOMPARE(messages->shown.size(), std::size_t(1));
        QCOMPARE(messages->shown[0].text,
                 Fr("Le programme ") + absent.string() + Fr(" est introuvable ou ne peut pas être lancé."));
        QVERIFY(Aligner("alignerOther")->isChecked());
    }

    void aConfigurationThatCannotBeWrittenIsSaid() {
        // A folder in place of the file: it can be neither read nor replaced.
        std::filesystem::remove(ConfigurationFile());
        std::filesystem::create_directory(ConfigurationFile());
        // After the restart the choice must still take effect for the session. It shows one
        // message that begins with the session sentence, and the directory is left where it was.
        Restart();
        Aligner("alignerClustalOmega")->trigger();
        QCOMPARE(messages->shown.size(), std::size_t(1));
        QVERIFY2(messages->shown[0].text.starts_with(
                     Fr("Le choix de l'aligneur vaut pour cette séance mais n'a pas pu être enregistré : ")),
                 ShownTexts().c_str());
        QCOMPARE(main->Configuration().aligner, (AlignerChoice{AlignerKind::ClustalOmega, {}}));
        QVERIFY(std::filesystem::is_directory(ConfigurationFile()));
    }
};

QTEST_MAIN(TestAlignerMenu)
#include "test_aligner_menu.moc"
