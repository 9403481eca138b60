// The viewer-script export through the real main window and its dialogs:
// an entry holding a zinc ion (a hetero group) and a water molecule, its
// two chains compared from an alignment file and kept as annotations, then
// exported with each choice of the hetero-group and water dialog. The
// script's last commands follow the choices; "Annule" keeps the previous
// ones; the choices and colours stay with the molecule for the next export;
// an entry loaded over the compared one takes its item away.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <set>

#include "align/ui/child_seq_align.h"
#include "align/ui/choix_comp.h"
#include "app/ui/tavorix_main.h"
#include "core/data_files.h"
#include "core/encoding.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "structure/document_opener.h"
#include "structure/ui/choix_hetero.h"
#include "support/testsupport.h"
#include "support/ui/when_modal.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

class RecordingOpener : public DocumentOpener {
public:
    std::vector<std::string> opened;
    int OpenDocument(const std::string& document, const std::string&) override {
        opened.push_back(document);
        return kOpenSucceeded;
    }
};

// The dialog's list entries, in order.
enum HeteroEntry { kSpheres = 0, kBallsAndSticks = 1, kWireframe = 2, kHidden = 3 };

// The commands after the class blocks, as the viewer reads them.
const std::string kHeteroSelect = "Select(hetero) and (not water)\r\n";
const std::string kWaterBlock = "Select water\r\nspacefill on\r\nColour [255,255,255]\r\n\r\n";
const std::string kEnd = "Select all\r\n\r\nexit\r\n";

std::string HeteroBlock(const std::string& styleLines, const std::string& colour = "Colour [128,0,128]") {
    return kHeteroSelect + styleLines + colour + "\r\n\r\n";
}

// What the dialog is told before OK, and what it showed when it opened.
struct DialogAnswer {
    int heteroEntry = kSpheres;
    bool hideWater = true;
    int shownEntry = -1;
    bool shownHideWater = false;
};

} // namespace

class TestExportScript : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT
    RecordingOpener* opener = nullptr;

    static std::filesystem::path Fixture(const char* name) { return test::TestDataDir() / "structure" / name; }

    // Both chains of the entry compared from the alignment file and kept.
    void OpenAndKeepComparison() {
        main->OpenFiles({Fixture("two_chains.pdb")}, false);
        QVERIFY(main->SequenceWindow() != nullptr);
        main->OpenFiles({Fixture("two_chains.aln")}, true);
        QVERIFY(main->AlignmentWindow() != nullptr);
        QCOMPARE(main->AlignmentWindow()->Alignment().Selection().size(), std::size_t(2));
        test::WhenModal(nullptr, "OK"); // the comparison options
        main->AlignmentWindow()->Command(AlignCommand::KeepAsAnnotation)->trigger();
        QVERIFY(main->RastopMenu()->isEnabled());
        QCOMPARE(main->RastopMenu()->actions().size(), 1);
        QCOMPARE(main->RastopMenu()->actions().front()->text(), QStringLiteral("two_chains.pdb"));
    }

    // Exports through the menu, answering the save dialog with name and the
    // hetero dialog with answer (pressing button); the script's text.
    std::string Export(const char* name, DialogAnswer& answer, const char* button = "OK") {
        const auto script = dir->path() / name;
        dialogs->saveAnswers = {SaveChoice{script, 0}};
        test::WhenModal(
            [&answer](QWidget* dialog) {
                auto* entries = dialog->findChild<QComboBox*>(QStringLiteral("RepresentationHetero"));
                auto* water = dialog->findChild<QCheckBox*>(QStringLiteral("MasquerEau"));
                answer.shownEntry = entries->currentIndex();
                answer.shownHideWater = water->isChecked();
                entries->setCurrentIndex(answer.heteroEntry);
                water->setChecked(answer.hideWater);
            },
            button);
        main->RastopMenu()->actions().front()->trigger();
        return std::filesystem::exists(script) ? test::ReadFile(script) : std::string();
    }

private slots:
    void init() {
        StartWorkbench(Shown::No);
        auto recordingOpener = std::make_unique<RecordingOpener>();
        opener = recordingOpener.get();
        main->SetDocumentOpener(std::move(recordingOpener));
        main->resize(900, 600);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        OpenAndKeepComparison();
    }
    void cleanup() { StopWorkbench(); }

    void scriptFollowsTheHeteroAndWaterChoices_data() {
        QTest::addColumn<int>("heteroEntry");
        QTest::addColumn<bool>("hideWater");
        QTest::addColumn<QString>("expectedEnd"); // what follows the last class block
        QTest::addColumn<bool>("heteroGroupsShown");
        const auto row = [](const char* name, int entry, bool hideWater, const std::string& end) {
            QTest::newRow(name) << entry << hideWater << QString::fromStdString(end) << (entry != kHidden);
        };
        row("sphères, eau masquée", kSpheres, true, HeteroBlock("spacefill on\r\n") + kEnd);
        row("sphères, eau montrée", kSpheres, false, HeteroBlock("spacefill on\r\n") + kWaterBlock + kEnd);
        row("boules et bâtonnets, eau montrée", kBallsAndSticks, false,
            HeteroBlock("wireframe 0.1\r\nspacefill 0.4\r\n") + kWaterBlock + kEnd);
        row("fil de fer, eau masquée", kWireframe, true, HeteroBlock("\r\n") + kEnd);
        row("hétéroatomes masqués, eau montrée", kHidden, false, kWaterBlock + kEnd);
        row("tout masqué", kHidden, true, kEnd);
    }
    void scriptFollowsTheHeteroAndWaterChoices() {
        QFETCH(int, heteroEntry);
        QFETCH(bool, hideWater);
        QFETCH(QString, expectedEnd);
        QFETCH(bool, heteroGroupsShown);
        DialogAnswer answer{heteroEntry, hideWater};
        const std::string text = Export("vue.rsm", answer);
        QVERIFY2(messages->shown.empty(), messages->shown.empty() ? "" : messages->shown[0].text.c_str());
        QCOMPARE(opener->opened.size(), std::size_t(1));
        // A new molecule shows its hetero groups as spheres and hides its water.
        QCOMPARE(answer.shownEntry, int(kSpheres));
        QVERIFY(answer.shownHideWater);

        // The entry's atoms, the zinc and the water among them, come first;
        // the commands end with the last chain's last class block.
        QVERIFY(text.starts_with("HEADER    TEST PROTEIN"));
        QVERIFY(text.find("HETATM   47  ZN   ZN A 101") != std::string::npos);
        QVERIFY(text.find("HETATM   48  O   HOH A 201") != std::string::npos);
        for (const char* definition : {"Define A_identiques Selected", "Define B_identiques Selected"})
            QVERIFY2(text.find(definition) != std::string::npos, definition);
        const std::size_t lastDefinition = text.rfind("Define B_");
        QVERIFY(lastDefinition != std::string::npos);
        const std::size_t afterClasses = text.find("\r\n\r\n", lastDefinition) + 4;
        QCOMPARE(QString::fromStdString(text.substr(afterClasses)), expectedEnd);
        QCOMPARE(text.find(kHeteroSelect) != std::string::npos, heteroGroupsShown);
        QCOMPARE(text.find("Select water") != std::string::npos, !hideWater);
        QVERIFY(main->statusBar()->currentMessage().endsWith(QStringLiteral(" ; Fichier rsm : ") +
                                                             PathToQString(dir->path() / "vue.rsm")));
    }

    // The molecule keeps its choices from one export to the next, and
    // "Annule" leaves them as they were: the script is still written.
    void choicesStayWithTheMolecule() {
        DialogAnswer first{kBallsAndSticks, false};
        const std::string firstText = Export("premier.rsm", first);
        QVERIFY(firstText.find("Select water") != std::string::npos);

        DialogAnswer cancelled{kHidden, true};
        const std::string cancelledText = Export("annule.rsm", cancelled, "Annule");
        QCOMPARE(cancelled.shownEntry, int(kBallsAndSticks));
        QVERIFY(!cancelled.shownHideWater);
        QVERIFY(cancelledText.ends_with(HeteroBlock("wireframe 0.1\r\nspacefill 0.4\r\n") + kWaterBlock + kEnd));

        DialogAnswer third{kHidden, true};
        const std::string thirdText = Export("troisieme.rsm", third);
        QCOMPARE(third.shownEntry, int(kBallsAndSticks));
        QVERIFY(!third.shownHideWater);
        QVERIFY(thirdText.find(kHeteroSelect) == std::string::npos);
        QVERIFY(thirdText.find("Select water") == std::string::npos);

        // "masquer" keeps the style underneath: choosing to show the groups
        // again starts from the same list entry.
        DialogAnswer fourth{kBallsAndSticks, true};
        (void)Export("quatrieme.rsm", fourth);
        QCOMPARE(fourth.shownEntry, int(kHidden));
        QVERIFY(fourth.shownHideWater);
        QCOMPARE(opener->opened.size(), std::size_t(4));
        QVERIFY(messages->shown.empty());
    }

    // The colour squares ask the colour chooser; the colours chosen reach
    // the script fully opaque and stay for the next export; a chooser
    // closed without a colour changes nothing.
    void coloursChosenInTheSquaresColourTheScript() {
        std::vector<std::uint32_t> answers{0x00102030u, 0xFF010203u};
        std::vector<std::uint32_t> offered;
        main->HeteroChooser()->SetColourChooser([&](std::uint32_t current) -> std::optional<std::uint32_t> {
            offered.push_back(current);
            if (answers.empty()) return std::nullopt;
            const std::uint32_t chosen = answers.front();
            answers.erase(answers.begin());
            return chosen;
        });
        const auto clickSquares = [](QWidget* dialog) {
            dialog->findChild<QPushButton*>(QStringLiteral("CouleurHetero"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("CouleurEau"))->click();
            dialog->findChild<QCheckBox*>(QStringLiteral("MasquerEau"))->setChecked(false);
        };
        const auto script = dir->path() / "couleurs.rsm";
        dialogs->saveAnswers = {SaveChoice{script, 0}};
        test::WhenModal(clickSquares, "OK");
        main->RastopMenu()->actions().front()->trigger();
        QCOMPARE(offered, (std::vector<std::uint32_t>{0xFF800080u, 0xFFFFFFFFu}));
        const std::string expected = HeteroBlock("spacefill on\r\n", "Colour [16,32,48]") +
                                     "Select water\r\nspacefill on\r\nColour [1,2,3]\r\n\r\n" + kEnd;
        QVERIFY(test::ReadFile(script).ends_with(expected));

        // Next time the squares offer the colours chosen; both choosers are
        // closed without a colour.
        offered.clear();
        dialogs->saveAnswers = {SaveChoice{script, 0}};
        test::WhenModal(clickSquares, "OK");
        main->RastopMenu()->actions().front()->trigger();
        QCOMPARE(offered, (std::vector<std::uint32_t>{0xFF102030u, 0xFF010203u}));
        QVERIFY(test::ReadFile(script).ends_with(expected));
    }

    // The colours and drawings chosen in the comparison options when the
    // comparison is kept colour and draw the classes' selections.
    void classChoicesKeptWithTheComparisonReachTheScript() {
        main->ComparisonChooser()->SetColourChooser(
            [](std::uint32_t) { return std::optional<std::uint32_t>(0x0000FF); });
        test::WhenModal(
            [](QWidget* dialog) {
                dialog->findChild<QPushButton*>(QStringLiteral("Couleur1"))->click(); // "identiques": pure blue
                auto* different = dialog->findChild<QComboBox*>(QStringLiteral("Representation0"));
                different->setCurrentIndex(1); // "rubans"
                emit different->activated(1);
            },
            "OK");
        main->AlignmentWindow()->Command(AlignCommand::KeepAsAnnotation)->trigger();
        QCOMPARE(main->RastopMenu()->actions().size(), 1);
        DialogAnswer answer;
        const std::string text = Export("classes.rsm", answer);
        // Each block ends with its definition: the lines before it are its own.
        const auto blockOf = [&text](const std::string& definition) {
            const std::size_t end = text.find(definition);
            if (end == std::string::npos) return std::string();
            const std::size_t start = text.rfind("Select (*", end);
            return text.substr(start, end - start);
        };
        for (const char* chain : {"A", "B"}) {
            const std::string identical = blockOf("Define " + std::string(chain) + "_identiques Selected");
            QVERIFY2(identical.find("Colour [0,0,255]\r\nspacefill on\r\n") != std::string::npos, identical.c_str());
        }
        // Only chain A has residues facing something else (B faces a gap there).
        const std::string different = blockOf(Fr("Define A_différentes Selected"));
        QVERIFY2(different.find("Colour [255,0,0]\r\nribbon on\r\n") != std::string::npos, different.c_str());
        QVERIFY(text.find(Fr("Define B_différentes")) == std::string::npos);
    }

    // Another entry loaded opens beside the compared one, whose item stays;
    // closing the compared one's window releases its molecule: the export
    // menu no longer offers it, and an item kept from before does nothing
    // (it must not reach the released molecule).
    void closingTheComparedEntryLeavesNoItemForIt() {
        QPointer<QAction> before = main->RastopMenu()->actions().front();
        TChildSeqGen* compared = main->SequenceWindow();
        main->OpenFiles({Fixture("two_chains.pdb")}, false);
        QCOMPARE(main->RastopMenu()->actions().size(), 1);
        messages->saveAnswers = {SaveAnswer::DontSave};
        QVERIFY(main->SubWindowOf(compared)->close());
        QTRY_VERIFY(!main->RastopMenu()->isEnabled());
        QCOMPARE(main->Molecules().Count(), 1);
        QVERIFY(main->RastopMenu()->actions().isEmpty());
        if (before) {
            dialogs->saveAnswers = {SaveChoice{dir->path() / "perime.rsm", 0}};
            before->trigger();
            QVERIFY(dialogs->filtersSeen.empty());
        }
        QVERIFY(!std::filesystem::exists(dir->path() / "perime.rsm"));
        QVERIFY(opener->opened.empty());
        QVERIFY(messages->shown.empty());
    }

    // Cancelling the save dialog writes nothing, asks nothing and opens nothing.
    void cancelledSaveDialogDoesNothing() {
        const auto entries = [this] {
            std::set<std::filesystem::path> found;
            for (const auto& entry : std::filesystem::directory_iterator(dir->path()))
                found.insert(entry.path());
            return found;
        };
        const std::set<std::filesystem::path> before = entries();
        dialogs->saveAnswers = {std::nullopt};
        main->RastopMenu()->actions().front()->trigger(); // a hetero dialog shown would wait here
        QVERIFY(opener->opened.empty());
        QVERIFY(messages->shown.empty());
        QVERIFY(entries() == before);
        QVERIFY(main->statusBar()->currentMessage().isEmpty() ||
                !main->statusBar()->currentMessage().contains(QStringLiteral("rsm")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetProgramPath(argv[0]);
    TestExportScript test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_export_script.moc"
