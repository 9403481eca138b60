// The alignment window inside the real main window: keys pressed on the
// workbench move its cursor and scroll it, an Anagène file it saved opens
// again as it was, a save that cannot be made says why, and "Informations"
// under two checked rows says why it shows nothing.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "align/alignment_by_extension.h"
#include "align/ui/child_seq_align.h"
#include "app/ui/tavorix_main.h"
#include "core/data_files.h"
#include "core/encoding.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

// Each test builds a fresh main window on a new temporary folder, with scripted messages and file
// dialogs in place of real ones, so no test sees another's files, windows or messages.
class TestAlignmentMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempDir> dir;
    std::unique_ptr<TTavorixMain> main;
    // Not owning: these point into the objects handed to main in init, so they are valid only
    // until cleanup resets main.
    ScriptedMessages* messages = nullptr;
    ScriptedFileDialogs* dialogs = nullptr;

    // Looks the action up by object name among the main window's children; the tests trigger it
    // directly, as a menu click would.
    QAction* Action(const char* name) { return main->findChild<QAction*>(QString::fromLatin1(name)); }
    void PressKey(Qt::Key key) {
        // When nothing has focus, the key goes to the main window itself rather than being lost.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main.get();
        QTest::keyClick(target, key);
    }
    TChildSeqAlign& OpenGlobins() {
        main->OpenFiles({test::ExamplesDir() / "globines.aln"}, false);
        // QVERIFY expands to a return statement, which cannot stand in a function returning a
        // reference, so it runs inside a lambda returning void.
        [&] { QVERIFY(main->AlignmentWindow() != nullptr); }();
        return *main->AlignmentWindow();
    }

private slots:
    void init() {
        dir = std::make_unique<test::TempDir>();
        // The aligner's work files go to the test's folder.
        test::WriteFile(dir->path() / "configtavorix.txt",
                        (dir->path() / "ouvrir").string() + "\n" + dir->path().string() + "\n");
        main = std::make_unique<TTavorixMain>(dir->path());
        auto scriptedMessages = std::make_unique<ScriptedMessages>();
        // The raw pointer is taken before the move, because after it scriptedMessages is empty and
        // main owns the object.
        messages = scriptedMessages.get();
        main->SetMessages(std::move(scriptedMessages));
        auto scriptedDialogs = std::make_unique<ScriptedFileDialogs>();
        dialogs = scriptedDialogs.get();
        main->SetFileDialogs(std::move(scriptedDialogs));
        main->resize(1000, 700);
        main->show();
        // Key presses and focus need a window that is on screen, so the tests start only once it
        // is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    void cleanup() {
        // The window goes first, while the temporary folder it was built on still exists.
        main.reset();
        dir.reset();
    }

    void keysOnTheWorkbenchMoveTheAlignmentCursor() {
        TChildSeqAlign& window = OpenGlobins();
        TAlignView& view = window.View();
        // Key clicks are sent to the focus widget, which needs main to be the active window.
        QApplication::setActiveWindow(main.get());
        QTRY_VERIFY(main->isActiveWindow());
        const int visible = view.VisibleColumns();
        const int last = view.ScrollMaximum();
        // With one column or a page that reaches the end, paging could not be told apart from End.
        QVERIFY(visible > 1 && visible < last);
        // For example, with 30 visible columns and a last position of 50, twice is 50 rather than
        // 60.
        const int twice = std::min(2 * visible, last); // the scroll stops at the last column
        struct Step {
            Qt::Key key;
            int scroll;
            int cursor;
        };
        // Applied in order, each row giving the key and the scroll and cursor expected after it.
        // With 30 visible and last 50: Tab scrolls to 30, PageUp to 50, PageDown to 20, End to 50.
        // The final Left shows that the cursor stays at 1.
        const Step steps[] = {
            {Qt::Key_Right, 0, 2},     {Qt::Key_Right, 0, 3},      {Qt::Key_Left, 0, 2},
            {Qt::Key_Tab, visible, 2}, {Qt::Key_PageUp, twice, 2}, {Qt::Key_PageDown, twice - visible, 2},
            {Qt::Key_End, last, 1},    {Qt::Key_Home, 0, 1},       {Qt::Key_Left, 0, 1},
        };
        for (const Step& step : steps) {
            PressKey(step.key);
            QCOMPARE(view.ScrollPosition(), step.scroll);
            QCOMPARE(view.CursorColumn(), step.cursor);
        }
        // The caption follows the cursor.
        PressKey(Qt::Key_Right);
        // The steps left the cursor at 1, so this Right moves it to 2.
        QCOMPARE(ToQString(window.Frame().cursorCaption), QStringLiteral("Acide aminé sous le curseur : 2"));
    }

    void anAnageneFileItSavedOpensAsItWas() {
        TChildSeqAlign& window = OpenGlobins();
        // A copy, taken before the save, to compare the reopened rows against.
        const TAlignment before = window.Alignment();
        const auto saved = dir->path() / "globines.alg";
        // The scripted dialog gives this answer when Save As asks for a file.
        dialogs->saveAnswers = {SaveChoice{saved, 0}};
        Action("EnregistrerSous")->trigger();
        QVERIFY(messages->shown.empty());
        // Only the open window changes, so the reopened file must show what was saved, not the
        // window's current state.
        window.View().SetChecked(0, false); // the window changes after the save
        main->OpenFiles({saved}, false);
        QVERIFY(messages->shown.empty());
        // A window of its own, beside the one the user changed.
        QVERIFY(main->AlignmentWindow() != &window);
        QVERIFY(!window.Alignment().rows[0].checked);
        const TAlignment& reopened = main->AlignmentWindow()->Alignment();
        QCOMPARE(reopened.RowCount(), 7);
        for (int i = 0; i < 7; ++i) {
            const auto index = static_cast<std::size_t>(i);
            QCOMPARE(reopened.rows[index].label, before.rows[index].label);
            QCOMPARE(reopened.rows[index].residues, before.rows[index].residues);
            // Every row was checked at save time, so every row must reopen checked.
            QVERIFY(reopened.rows[index].checked);
        }
        QCOMPARE(window.Frame().rows.size(), std::size_t(7));
    }

    // A save with no checked row, or into a folder that is not there, says
    // so and leaves the file already saved as it was.
    void aFailedSaveSaysWhyAndKeepsTheOldFile() {
        TChildSeqAlign& window = OpenGlobins();
        const auto saved = dir->path() / "globines.aln";
        dialogs->saveAnswers = {SaveChoice{saved, 1}};
        Action("EnregistrerSous")->trigger();
        // The first save succeeds and writes the content that both failing saves below must leave
        // untouched.
        const std::string before = test::ReadFile(saved);
        QVERIFY(before.starts_with("CLUSTAL"));
        for (int i = 0; i < 7; ++i)
            window.View().SetChecked(i, false);
        dialogs->saveAnswers = {SaveChoice{saved, 1}};
        Action("EnregistrerSous")->trigger();
        // Exactly one message, for the no-checked-row case.
        QCOMPARE(messages->shown.size(), std::size_t(1));
        QCOMPARE(messages->shown[0].text, Fr("Aucune séquence n'est cochée : rien n'a été enregistré."));
        QCOMPARE(test::ReadFile(saved), before);
        window.View().SetChecked(0, true);
        window.View().SetChecked(1, true);
        dialogs->saveAnswers = {SaveChoice{dir->path() / "absent" / "g.aln", 1}};
        Action("EnregistrerSous")->trigger();
        QCOMPARE(messages->shown.size(), std::size_t(2));
        QCOMPARE(messages->shown[1].icon, MessageIcon::Error);
        QVERIFY2(messages->shown[1].text.find("dossier introuvable") != std::string::npos,
                 messages->shown[1].text.c_str());
        // The failed save must not create the missing folder on its way.
        QVERIFY(!std::filesystem::exists(dir->path() / "absent"));
    }

    // "Alignement" with one checked sequence does nothing and says nothing;
    // the aligner is never started.
    void alignementUnderTwoCheckedSequencesDoesNothing() {
        main->SetAlignerProgram((test::TestDataDir() / "fake_aligners" / "aligns.sh").string());
        test::WriteFile(dir->path() / "deux.txt", ">a\nACGTACGTACGTAA\n>b\nACGAACGTACGTAA\n");
        main->OpenFiles({dir->path() / "deux.txt"}, false);
        QVERIFY(main->SequenceWindow() != nullptr);
        TSequenceSet& rows = main->SequenceWindow()->Set();
        rows.CheckAll(false);
        rows.Row(0).checked = true;
        // Tells the window its rows changed, so the action's enabled state follows the new checks.
        main->SequenceWindow()->RowsChanged();
        QVERIFY(!Action("Alignement")->isEnabled()); // shown disabled, and idle when triggered all the same
        Action("Alignement")->trigger();
        // Waits for the workbench to go idle, then a little longer, so that a run started late
        // would already show a window, a dialog or a pid file.
        QTRY_VERIFY(!main->Workbench().Wait().Busy());
        QTest::qWait(100);
        QVERIFY(main->AlignmentWindow() == nullptr);
        QVERIFY(main->AlignerProgressDialog() == nullptr || !main->AlignerProgressDialog()->isVisible());
        QVERIFY(messages->shown.empty());
        // The pid file appears once the aligner has run, as the two-row case below confirms.
        QVERIFY(!std::filesystem::exists(dir->path() / "fake_aligner.pid"));
        // With two it starts.
        rows.Row(1).checked = true;
        main->SequenceWindow()->RowsChanged();
        Action("Alignement")->trigger();
        QTRY_VERIFY(main->AlignmentWindow() != nullptr);
        QVERIFY(std::filesystem::exists(dir->path() / "fake_aligner.pid"));
    }

    void informationsUnderTwoCheckedRowsSaysWhy() {
        TChildSeqAlign& window = OpenGlobins();
        for (int i = 1; i < 7; ++i)
            window.View().SetChecked(i, false);
        // A window shown by mistake would wait here: close it and say so.
        bool shown = false;
        // If Information opened a modal window, trigger would block in its event loop; this timer
        // closes any such window every 200 ms and records that one was shown, so the test fails
        // instead of hanging.
        QTimer guard;
        connect(&guard, &QTimer::timeout, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = true;
                modal->close();
            }
        });
        guard.start(200);
        window.Command(AlignCommand::Information)->trigger();
        QVERIFY(!shown);
        QCOMPARE(messages->shown.size(), std::size_t(1));
        // A warning through the message service, not a window.
        QCOMPARE(messages->shown[0].text, Fr("Il faut sélectionner au moins 2 Séquences pour les comparer"));
        QCOMPARE(messages->shown[0].icon, MessageIcon::Warning);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Called before any test builds a window, with the program's path taken from argv[0].
    SetProgramPath(argv[0]);
    InstallFontSubstitutions();
    TestAlignmentMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_alignment_main_window.moc"
