// The genetic code, symbols and notepad windows as the menus show them.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "app/ui/codage.h"
#include "app/ui/code_genet.h"
#include "app/ui/notes.h"
#include "app/ui/saisie_seq.h"
#include "app/ui/tavorix_main.h"
#include "support/testsupport.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

using Position = TGeneticCodeGrid::Position;

namespace {

// The shown controls of a window a screen reader would announce without a name.
QStringList UnnamedControls(QWidget& window) {
    // Only these roles count as controls, so plain labels and other static widgets may stay
    // nameless. Being a static local, the list is built once for all calls.
    static const QList<QAccessible::Role> kControls = {
        QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::EditableText,
        QAccessible::ScrollBar,  QAccessible::SpinBox,  QAccessible::ComboBox,    QAccessible::Slider,
        QAccessible::PageTab,    QAccessible::Table,    QAccessible::ButtonMenu,  QAccessible::ButtonDropDown};
    QStringList unnamed;
    // findChildren searches recursively, so nested widgets are checked too. Hidden widgets are
    // skipped, which is why the test makes the scroll bars appear before calling this function.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        // Widgets with no accessible interface are passed over. Each nameless control is recorded
        // by its class and object name, so a failing comparison shows which control lacks a name.
        if (widget->isVisible() && control && kControls.contains(control->role()) &&
            control->text(QAccessible::Name).isEmpty())
            unnamed << QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                   widget->objectName());
    }
    return unnamed;
}

} // namespace

class TestToolWindows : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

    QAction* Action(const char* name) { return main->findChild<QAction*>(QString::fromLatin1(name)); }
    QString Box(const char* name) {
        return main->GeneticCodeWindow()->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }

private slots:
    void init() { StartWorkbench(Shown::AtItsOwnSize); }
    void cleanup() { StopWorkbench(); }

    void everyControlHasAnAccessibleName() {
        for (QWidget* window : std::initializer_list<QWidget*>{main->EntryDialog(), main->GeneticCodeWindow(),
                                                               main->SymbolsWindow(), main->Notepad()}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // A text longer and wider than its field shows both scroll bars.
            for (QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>())
                text->setPlainText((QString(300, QLatin1Char('A')) + QLatin1Char('\n')).repeated(100));
            QCoreApplication::processEvents();
            // Comparing with an empty list, rather than checking a count, prints the offending
            // controls when the test fails.
            QCOMPARE(UnnamedControls(*window), QStringList());
            window->hide();
        }
    }

    void menuCommandsShowTheWindows() {
        for (const char* name : {"EntreeDUneSequence", "CodeGenetique", "SymbolesUtilises"})
            QVERIFY2(Action(name)->isEnabled(), name);
        Action("CodeGenetique")->trigger();
        QVERIFY(main->GeneticCodeWindow()->isVisible());
        QCOMPARE(main->GeneticCodeWindow()->windowTitle(), QStringLiteral("Code Génétique"));
        Action("SymbolesUtilises")->trigger();
        QVERIFY(main->SymbolsWindow()->isVisible());
        QCOMPARE(main->SymbolsWindow()->windowTitle(), QStringLiteral("Symboles utilisés"));
        // "Bloc-note" in the menu bar is a command, without an empty drop-down.
        QVERIFY(Action("BlocNote")->menu() == nullptr);
        Action("BlocNote")->trigger();
        QVERIFY(main->Notepad()->isVisible());
        QCOMPARE(main->Notepad()->windowTitle(), QStringLiteral("Bloc-note"));
    }

    void cellClickAndCodeSwitch() {
        TCodeGenet& window = *main->GeneticCodeWindow();
        window.show();
        QTableWidget* table = window.Table();
        QCOMPARE(table->item(2, 3)->text(), QStringLiteral("Stop"));
        // The signal is emitted directly, not through a mouse click, so the window's slot runs
        // with row 2, column 3.
        emit table->cellClicked(2, 3);
        QCOMPARE(Box("Codon"), QStringLiteral("UGA"));
        QCOMPARE(Box("AcAmine"), QStringLiteral("Stop"));
        window.findChild<QRadioButton*>(QStringLiteral("Mitochondrial"))->click();
        // Switching to the mitochondrial code changes the same cell from "Stop" to "Trp" without
        // any new click on it.
        QCOMPARE(table->item(2, 3)->text(), QStringLiteral("Trp"));
        emit table->cellClicked(2, 3);
        QCOMPARE(Box("AcAmine"), QStringLiteral("Trp"));
        // After the second click only one cell is selected, so the earlier selection is not kept.
        QCOMPARE(table->selectedItems().size(), 1);
    }

    void baseButtonsBuildADnaCodon() {
        TCodeGenet& window = *main->GeneticCodeWindow();
        window.show();
        window.findChild<QRadioButton*>(QStringLiteral("ADN"))->click();
        QCOMPARE(window.BaseButton(Position::kFirst, 0)->text(), QStringLiteral("T"));
        QCOMPARE(window.BaseButton(Position::kThird, 12)->text(), QStringLiteral("T"));
        QCOMPARE(window.BaseButton(Position::kSecond, 0)->accessibleName(), QStringLiteral("Deuxième base T"));
        window.BaseButton(Position::kThird, 3)->click();
        // With only the third base chosen, the unknown positions show as dots, and the amino acid
        // stays "..." until the codon is complete.
        QCOMPARE(Box("Codon"), QStringLiteral("..G"));
        QCOMPARE(Box("AcAmine"), QStringLiteral("..."));
        QVERIFY(!window.BaseButton(Position::kThird, 3)->styleSheet().isEmpty()); // shown chosen
        // First button 0 (T), second button 2 and the third base G chosen earlier make "TAG". That
        // codon reads "Stop", and exactly one table cell in row 3 gets selected.
        window.BaseButton(Position::kFirst, 0)->click();
        window.BaseButton(Position::kSecond, 2)->click();
        QCOMPARE(Box("Codon"), QStringLiteral("TAG"));
        QCOMPARE(Box("AcAmine"), QStringLiteral("Stop"));
        QCOMPARE(window.Table()->selectedItems().size(), 1);
        QCOMPARE(window.Table()->selectedItems().front()->row(), 3);
    }

    void symbolsListTheAminoAcids() {
        QStringList texts;
        for (QLabel* label : main->SymbolsWindow()->findChildren<QLabel*>())
            texts << label->text();
        // Each text must match a whole label exactly, so "M" alone and "Met" are checked as
        // separate labels.
        for (const char* text : {"Méthionine", "Met", "M", "Ac. aspartique", "Asp", "R : purine ;  Y : pyrimidine"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    }

    void notepadStaysOnTopUntilUnchecked() {
        TNotes& notes = *main->Notepad();
        QVERIFY(notes.StayOnTop()->isChecked());
        QVERIFY(notes.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        notes.show();
        notes.Text()->setPlainText(QStringLiteral("à retenir"));
        notes.StayOnTop()->trigger();
        // Changing window flags in Qt hides a shown window, so the checks that it is still visible
        // confirm that the window is shown again after each toggle.
        QVERIFY(!notes.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(notes.isVisible());
        notes.StayOnTop()->trigger();
        QVERIFY(notes.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        notes.close();
        // The same TNotes object is shown again after close, so the text typed before closing is
        // still there.
        main->BlocNoteClick();
        QCOMPARE(notes.Text()->toPlainText(), QStringLiteral("à retenir")); // kept while the program runs
    }
};

QTEST_MAIN(TestToolWindows)
#include "test_tool_windows.moc"
