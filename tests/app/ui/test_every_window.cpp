// Every window and dialog of the workbench on small screens. Run twice by
// CTest: on a 1024×768 screen, and on a 1600×1000 screen at 150 % (the
// offscreen platform's screen is set from tests/data/screens). Each window
// opens within what the screen leaves once a desktop has added a title bar,
// borders and a task bar; shrunk to that room, its buttons stay in sight; it
// reaches the accessibility tree as a window named by its title, minimised
// too; its controls and scroll bars have names.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "align/ui/child_seq_align.h"
#include "app/ui/codage.h"
#include "app/ui/code_genet.h"
#include "app/ui/tavorix_main.h"
#include "drawing/ui/feuille_dessin.h"
#include "enzymes/ui/choix_enz.h"
#include "enzymes/ui/coupure_rest.h"
#include "enzymes/ui/enzyme_windows.h"
#include "enzymes/ui/rech_enzyme.h"
#include "enzymes/ui/virtual_pcr_window.h"
#include "support/testsupport.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/screen_fit.h"

using namespace tavorix;

namespace {

QString Describe(const QWidget& window) {
    return QStringLiteral("%1 \"%2\" %3x%4")
        .arg(QString::fromLatin1(window.metaObject()->className()), window.windowTitle())
        .arg(window.width())
        .arg(window.height());
}

// The top-level windows and dialogs (not menus, tool tips or pop-ups).
QList<QWidget*> Windows() {
    QList<QWidget*> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        // The document area's own little windows (the buttons of a maximised document) are not windows.
        if ((type == Qt::Window || type == Qt::Dialog) && qobject_cast<QMenu*>(top) == nullptr &&
            !QString::fromLatin1(top->metaObject()->className()).startsWith(QLatin1String("QMdi::")))
            windows << top;
    }
    return windows;
}

// Buttons of the window itself (not of a window inside it), outside any
// scroll area: the ones that must stay in sight.
QList<QPushButton*> FixedButtons(QWidget& window) {
    QList<QPushButton*> buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->window() != &window || !button->isVisibleTo(&window)) continue;
        bool scrolled = false;
        for (QWidget* up = button->parentWidget(); up != nullptr && up != &window; up = up->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(up) != nullptr;
        if (!scrolled) buttons << button;
    }
    return buttons;
}

const QList<QAccessible::Role> kControls = {
    QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::EditableText,
    QAccessible::ScrollBar,  QAccessible::SpinBox,  QAccessible::ComboBox,    QAccessible::Slider,
    QAccessible::PageTab,    QAccessible::Table,    QAccessible::ButtonMenu,  QAccessible::ButtonDropDown,
    QAccessible::List};

QStringList UnnamedControls(QWidget& window, const QList<QAccessible::Role>& roles = kControls) {
    QStringList unnamed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisible()) continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        if (control && roles.contains(control->role()) && control->text(QAccessible::Name).isEmpty())
            unnamed << QStringLiteral("%1 %2 in %3")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                                window.windowTitle());
    }
    return unnamed;
}

} // namespace

class TestEveryWindow : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

private slots:
    void init() {
        StartWorkbench(Shown::AtItsOwnSize);
        main->OpenFiles({test::ExamplesDir() / "pPCP1.edi", test::ExamplesDir() / "globines.aln"}, false);
        // The windows made on demand: the alignment's information window.
        QVERIFY(main->AlignmentWindow() != nullptr);
        main->AlignmentWindow()->InformationsClick();
    }
    void cleanup() { StopWorkbench(); }

    void theScreenIsTheOneAsked() {
        const QString asked = qEnvironmentVariable("TAVORIX_ECRAN_ATTENDU"); // "1024x768", logical pixels
        if (asked.isEmpty()) QSKIP("TAVORIX_ECRAN_ATTENDU names no screen");
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), asked);
    }

    void everyWindowOpensWithinTheScreen() {
        QStringList tooLarge;
        for (QWidget* window : Windows()) {
            if (window == main.get()) continue; // maximised by the desktop
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QSize room = PlaceSurEcran(*window);
            if (window->width() > room.width() || window->height() > room.height())
                tooLarge << Describe(*window) + QStringLiteral(" > %1x%2").arg(room.width()).arg(room.height());
            window->hide();
        }
        QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join(QLatin1Char('\n'))));
    }

    void everyWindowShrinksToTheScreenWithItsButtonsInSight() {
        QStringList faults;
        for (QWidget* window : Windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QSize room = PlaceSurEcran(*window);
            const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
            if (least.width() > room.width() || least.height() > room.height())
                faults << Describe(*window) +
                              QStringLiteral(" cannot shrink below %1x%2").arg(least.width()).arg(least.height());
            window->resize(window->size().boundedTo(room));
            QCoreApplication::processEvents();
            for (QPushButton* button : FixedButtons(*window)) {
                const QRect shown(button->mapTo(window, QPoint(0, 0)), button->size());
                if (!window->rect().contains(shown))
                    faults << Describe(*window) + QStringLiteral(" hides ") + button->text();
            }
            window->hide();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void everyWindowIsAWindowNamedByItsTitle() {
        QStringList faults;
        for (QWidget* window : Windows()) {
            // A dialog whose caption names what it is opened for gets it then.
            if (window->windowTitle().isEmpty()) continue;
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(window);
            if (shown->role() != QAccessible::Window && shown->role() != QAccessible::Dialog)
                faults << Describe(*window) + QStringLiteral(" has role %1").arg(int(shown->role()));
            if (shown->text(QAccessible::Name) != window->windowTitle())
                faults << Describe(*window) + QStringLiteral(" is named ") + shown->text(QAccessible::Name);
            window->hide();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // "Envoyer le schéma..." minimises the digestion window: it keeps its name.
        TCoupureRest* digestion = main->EnzymeWindows()->Digestion();
        digestion->showMinimized();
        QCOMPARE(QAccessible::queryAccessibleInterface(digestion)->text(QAccessible::Name),
                 QStringLiteral("Action des enzymes de Restriction"));
    }

    void everyScrollBarHasAName() {
        QStringList unnamed;
        for (QWidget* window : Windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // A text longer and wider than its field shows both scroll bars.
            for (QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>())
                if (text->isReadOnly() && text->document()->isEmpty())
                    text->setPlainText((QString(300, QLatin1Char('A')) + QLatin1Char('\n')).repeated(100));
            QCoreApplication::processEvents();
            unnamed << UnnamedControls(*window, {QAccessible::ScrollBar});
            window->hide();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // A widget made without a parent and placed later is no window.
    void aControlMadeWithoutParentKeepsItsRole() {
        auto* box = new QCheckBox(QStringLiteral("sans parent"));
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::CheckBox);
        box->setParent(main->EnzymeWindows()->Choice());
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::CheckBox);
        auto* filter = main->EnzymeWindows()->Choice()->findChild<QCheckBox*>(QStringLiteral("Bases4"));
        QCOMPARE(QAccessible::queryAccessibleInterface(filter)->role(), QAccessible::CheckBox);
        QCOMPARE(QAccessible::queryAccessibleInterface(filter)->text(QAccessible::Name), QStringLiteral("4 bases"));
    }

    void everyControlOfTheEnzymeAndToolWindowsHasAName() {
        QStringList unnamed;
        TEnzymeWindows* enzymes = main->EnzymeWindows();
        const QList<QWidget*> windows = {
            enzymes->Choice(),    enzymes->Choice()->Recherche(), enzymes->Digestion(), enzymes->Pcr(),
            main->DrawingSheet(), main->GeneticCodeWindow(),      main->SymbolsWindow()};
        for (QWidget* window : windows) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            unnamed << UnnamedControls(*window);
            window->hide();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        // The drawing sheet's status line and its shape, fill, style and arrow lists.
        TFeuilleDessin* sheet = main->DrawingSheet();
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto* status = sheet->findChild<QLabel*>(QStringLiteral("LigneEtat"));
        QVERIFY(status != nullptr && status->isVisible());
        QVERIFY(!QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name).isEmpty());
        int lists = 0;
        for (QToolButton* button : sheet->findChildren<QToolButton*>())
            if (qobject_cast<QToolBar*>(button->parentWidget()) && button->menu()) {
                ++lists;
                QVERIFY2(!QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty(),
                         qPrintable(button->objectName()));
            }
        QVERIFY(lists >= 4);
    }
};

QTEST_MAIN(TestEveryWindow)
#include "test_every_window.moc"
