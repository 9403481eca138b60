// The workbench from the keyboard: menu titles open with Alt+letter and F10,
// the desktop's shortcuts name their commands, Escape closes the tool
// windows.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/ui/codage.h"
#include "app/ui/code_genet.h"
#include "app/ui/tavorix_main.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

// The enabled item of a menu, or of its submenus, that a key sequence triggers.
QAction* ActionIn(const QList<QAction*>& actions, const QKeySequence& keys) {
    // Depth-first walk: each item is checked itself before its submenu is searched, and the
    // submenu is searched before the item's later siblings. A disabled item with the right keys is
    // passed over, so an enabled item further on with the same keys can still be returned.
    for (QAction* action : actions) {
        if (action->shortcut() == keys && action->isEnabled()) return action;
        if (action->menu() != nullptr)
            if (QAction* found = ActionIn(action->menu()->actions(), keys)) return found;
    }
    // Null when no enabled item anywhere in the tree carries the keys. The Ctrl+W check after
    // closing the document expects exactly this.
    return nullptr;
}

// The enabled item of a window's menu bar that a key sequence triggers.
QAction* ActionOf(QMainWindow& window, const QKeySequence& keys) { return ActionIn(window.menuBar()->actions(), keys); }

} // namespace

// Each test slot runs between init and cleanup, so every test gets a fresh workbench from
// StartWorkbench and gives it up through StopWorkbench. The main window is used throughout as
// main.
class TestKeyboard : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

private slots:
    void init() { StartWorkbench(); }
    void cleanup() { StopWorkbench(); }

    // pPCP1 is opened first so the sequence window's merged menus are on the bar and their titles
    // are checked too. Hidden titles are skipped.
    void everyMenuTitleHasItsOwnLetter() {
        main->OpenFiles({test::ExamplesDir() / "pPCP1.edi"}, false);
        QSet<QChar> letters;
        for (QAction* action : main->menuBar()->actions()) {
            if (!action->isVisible()) continue;
            // QKeySequence::mnemonic is empty when the text has no '&' marker, so a title without
            // an Alt letter fails, with its own text as the message.
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            QVERIFY2(!mnemonic.isEmpty(), qPrintable(action->text()));
            // The character after the first '&', lowered: "&Fichier" gives 'f'. Clashes are
            // therefore caught whatever the case of the letter.
            const QChar letter = action->text().at(action->text().indexOf(QLatin1Char('&')) + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
            letters.insert(letter);
        }
        // Pins the file menu's letter to F, so Alt+F reaches it.
        QCOMPARE(main->FileMenu()->title(), QStringLiteral("&Fichier"));
    }

    // QTRY waits because the popup opens through the event loop. The active bar action must be the
    // file menu's title, and Escape sent to the open menu must close it.
    void f10OpensTheFileMenu() {
        QTest::keyClick(main.get(), Qt::Key_F10);
        QTRY_VERIFY(main->FileMenu()->isVisible());
        QCOMPARE(main->menuBar()->activeAction(), main->FileMenu()->menuAction());
        QTest::keyClick(main->FileMenu(), Qt::Key_Escape);
        QTRY_VERIFY(!main->FileMenu()->isVisible());
    }

    // Each key sequence must resolve to an enabled item whose objectName is the command name. The
    // command name is the failure message when no item is found.
    void theDesktopShortcutsNameTheirCommands() {
        main->OpenFiles({test::ExamplesDir() / "pPCP1.edi"}, false);
        const struct {
            QKeySequence keys;
            const char* command;
        } shortcuts[] = {{QKeySequence(Qt::CTRL | Qt::Key_O), "ChargerDesSequences"},
                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "EnregistrerSous"},
                         {QKeySequence(Qt::CTRL | Qt::Key_W), "FermerDocument"},
                         {QKeySequence(Qt::CTRL | Qt::Key_Q), "Quitter"}};
        for (const auto& shortcut : shortcuts) {
            QAction* action = ActionOf(*main, shortcut.keys);
            QVERIFY2(action != nullptr, shortcut.command);
            QCOMPARE(action->objectName(), QString::fromLatin1(shortcut.command));
        }
        // The drawing sheet prints, saves its picture and closes with the same keys.
        QMainWindow* sheet = main->findChild<QMainWindow*>(QStringLiteral("FeuilleDessin"));
        QVERIFY(sheet != nullptr);
        // The sheet is found by object name among main's children, and its own menu bar is
        // searched the same way as the desktop's.
        QCOMPARE(ActionOf(*sheet, QKeySequence(Qt::CTRL | Qt::Key_P))->objectName(), QStringLiteral("Imprimer"));
        QCOMPARE(ActionOf(*sheet, QKeySequence(Qt::CTRL | Qt::Key_S))->objectName(),
                 QStringLiteral("EnregistrerCommeFichierDImage"));
        QCOMPARE(ActionOf(*sheet, QKeySequence(Qt::CTRL | Qt::Key_W))->objectName(), QStringLiteral("Fermer"));
    }

    // Ctrl+W is sent from inside the document. Afterwards no sequence window remains, and no
    // enabled item answers Ctrl+W any more.
    void ctrlWClosesTheDocumentInFront() {
        main->OpenFiles({test::ExamplesDir() / "pPCP1.edi"}, false);
        QVERIFY(main->SequenceWindow() != nullptr);
        // From inside the document too, whose own menu also knows Ctrl+W.
        main->SequenceWindow()->setFocus();
        QTest::keyClick(main->SequenceWindow(), Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(main->SequenceWindow() == nullptr);
        QTRY_VERIFY(!ActionOf(*main, QKeySequence(Qt::CTRL | Qt::Key_W)));
    }

    // The symbols window and the genetic-code window, found by type, are each shown, activated and
    // waited for until exposed before Escape is sent to them.
    void escapeClosesTheToolWindows() {
        for (QWidget* tool : QList<QWidget*>{main->SymbolsWindow(), main->findChild<TCodeGenet*>()}) {
            tool->show();
            tool->activateWindow();
            QVERIFY(QTest::qWaitForWindowExposed(tool));
            QTest::keyClick(tool, Qt::Key_Escape);
            QTRY_VERIFY2(!tool->isVisible(), qPrintable(tool->windowTitle()));
        }
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order.
QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
