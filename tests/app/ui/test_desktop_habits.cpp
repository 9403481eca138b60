// What a desktop program is expected to do: Qt's own texts in French, files
// dropped on the window, recent files, "A propos de", named tool-bar
// controls, and long reads that can be cancelled.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <atomic>

#include "app/ui/french_translations.h"
#include "app/ui/progress_wait.h"
#include "app/ui/tavorix_main.h"
#include "enzymes/ui/choix_enz.h"
#include "enzymes/ui/coupure_rest.h"
#include "enzymes/ui/enzyme_windows.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

// WorkbenchUnderTest supplies main, dir and messages; each test starts a fresh workbench and stops
// it afterwards.
class TestDesktopHabits : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

    std::filesystem::path Fasta(const char* name) {
        // The header is the file's name, so the row's label is too: Fasta("trois") writes
        // ">trois\nACGTACGT\n" to dir/trois.
        test::WriteFile(dir->path() / name, std::string(">") + name + "\nACGTACGT\n");
        return dir->path() / name;
    }

private slots:
    void init() { StartWorkbench(Shown::AtItsOwnSize); }
    void cleanup() { StopWorkbench(); }

    void qtTextsAreFrench() {
        // Installing must succeed; Qt's own "Cancel" then reads "Annuler", and the default locale
        // is French.
        QVERIFY(InstallFrenchTranslations(*qApp));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        QCOMPARE(QLocale().language(), QLocale::French);
    }

    void droppedFilesAreAdded() {
        main->OpenFiles({Fasta("un")}, false);
        QMimeData data;
        data.setUrls(
            {QUrl::fromLocalFile(PathToQString(Fasta("deux"))), QUrl::fromLocalFile(PathToQString(Fasta("trois")))});
        // The drag enter must be accepted before the drop is sent; the drop then adds both files
        // to the set already open.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main.get(), &drop);
        const TSequenceSet& rows = main->SequenceWindow()->Set();
        // One row per file, in the order opened then dropped: "un", "deux", "trois".
        QCOMPARE(rows.Count(), 3);
        QCOMPARE(QString::fromStdString(rows.Row(2).label), QStringLiteral("trois"));
    }

    void recentFilesAreListedKeptAndReopened() {
        // Settings go to an ini file in the temporary directory.
        const QString settingsFile = PathToQString(dir->path() / "reglages.ini");
        main->UseSettings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
        main->OpenFiles({Fasta("un"), Fasta("deux")}, false);
        auto* menu = main->findChild<QMenu*>(QStringLiteral("FichiersRecents"));
        QVERIFY(menu->isEnabled());
        QCOMPARE(menu->actions().size(), 2);
        // Newest first: "deux" was opened after "un".
        QCOMPARE(menu->actions().front()->text(), QStringLiteral("deux"));

        // Reopening one opens it beside ("Charger"): the changed rows keep
        // their window, so nothing is asked.
        TChildSeqGen* changed = main->SequenceWindow();
        // An edit makes the first window's set changed. Reopening "un", the last item, must still
        // open a new one-row window without a save question, and the old window keeps its edit.
        changed->Set().Sequence(0).AddEdit({.kind = EditKind::Substitution, .position = 1, .residue = 'T'});
        menu->actions().back()->trigger();
        QVERIFY(messages->askedToSave.empty());
        QVERIFY(main->SequenceWindow() != changed);
        QCOMPARE(main->SequenceWindow()->Set().Count(), 1);
        QCOMPARE(QString::fromStdString(main->SequenceWindow()->Set().Row(0).label), QStringLiteral("un"));
        QCOMPARE(changed->Set().Sequence(0).EditCount(), 1);

        // A file gone since is said so and leaves the list.
        std::filesystem::remove(dir->path() / "deux");
        // Reopening moved "un" to the front, so the last item is now "deux". Its file is gone, so
        // one message is shown and the list drops to one.
        menu->actions().back()->trigger();
        QCOMPARE(messages->shown.size(), std::size_t{1});
        QCOMPARE(menu->actions().size(), 1);

        // The list outlives the window.
        TTavorixMain next(dir->path());
        // Built while the first window still lives, so the list must already be in the settings
        // file.
        next.UseSettings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
        QCOMPARE(next.RecentFiles().Files().size(), std::size_t{1});
        QCOMPARE(next.RecentFiles().Files().front(), dir->path() / "un");
    }

    void theEnzymeFiltersLastUsedOutliveTheWindow() {
        const QString settingsFile = PathToQString(dir->path() / "reglages.ini");
        main->UseSettings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
        // The filter boxes are found by their object names.
        TCHoixEnz* choice = main->EnzymeWindows()->Choice();
        // The first filters show the 5' ends: EcoRI and BamHI.
        QVERIFY(choice->findChild<QCheckBox*>(QStringLiteral("Sortants5"))->isChecked());
        choice->findChild<QCheckBox*>(QStringLiteral("Bases4"))->click();
        choice->findChild<QCheckBox*>(QStringLiteral("Francs"))->click();

        // A second window reading the same file, while the first still lives, must see Bases4
        // checked and Francs unchecked, and must list as many enzymes.
        TTavorixMain next(dir->path());
        next.UseSettings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
        TCHoixEnz* again = next.EnzymeWindows()->Choice();
        QVERIFY(again->findChild<QCheckBox*>(QStringLiteral("Bases4"))->isChecked());
        QVERIFY(!again->findChild<QCheckBox*>(QStringLiteral("Francs"))->isChecked());
        QCOMPARE(again->Model().ListeAffichee().size(), choice->Model().ListeAffichee().size());
    }

    void aboutShowsNameVersionAndLicence() {
        QString text;
        // Queued before the trigger: it runs inside the message box's own event loop, reads its
        // text and accepts it, so the trigger returns.
        QTimer::singleShot(0, [&text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            text = box->text();
            box->accept();
        });
        main->findChild<QAction*>(QStringLiteral("AProposDe"))->trigger();
        QVERIFY(text.contains(QStringLiteral("Tavorix version 0.1.0")));
        QVERIFY(text.contains(QStringLiteral("licence publique générale GNU")));
    }

    void everyToolBarControlHasAName() {
        QToolBar* bar = main->findChild<QToolBar*>(QStringLiteral("BarreOutils"));
        const auto buttons = bar->findChildren<QToolButton*>();
        // At least four buttons, each with an accessible name; a failure prints the button's
        // object name.
        QVERIFY(buttons.size() >= 4);
        for (QToolButton* button : buttons)
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
    }

    void aLongWaitCanBeCancelled() {
        // Short work: no dialog.
        bool ran = false;
        // Short work returns Finished, and the work has run.
        QCOMPARE(RunWithProgress(main.get(), QStringLiteral("court"), [&ran] { ran = true; }), WaitOutcome::Finished);
        QVERIFY(ran);

        // Shared flags held by value in the work, so they outlive this function's locals if the
        // work is still running when it returns.
        auto release = std::make_shared<std::atomic<bool>>(false);
        auto done = std::make_shared<std::atomic<bool>>(false);
        bool dialogShown = false;
        // At 300 ms the dialog is looked for by object name, or else among the top-level windows,
        // and its button is then clicked.
        QTimer::singleShot(300, [&dialogShown] {
            auto* progress = qApp->findChild<QProgressDialog*>(QStringLiteral("Progression"));
            for (QWidget* top : QApplication::topLevelWidgets())
                if (!progress) progress = qobject_cast<QProgressDialog*>(top);
            QVERIFY(progress != nullptr && progress->isVisible());
            dialogShown = true;
            progress->findChild<QPushButton*>()->click();
        });
        const WaitOutcome outcome = RunWithProgress(
            main.get(), QStringLiteral("long"),
            [release, done] {
                while (!*release)
                    QThread::msleep(5);
                *done = true;
            },
            100);
        // Cancelled is returned while the work still loops. Setting release ends the loop, and
        // waiting for done keeps the thread from outliving the test.
        QCOMPARE(outcome, WaitOutcome::Cancelled);
        QVERIFY(dialogShown);
        *release = true;
        QTRY_VERIFY(*done);
    }
};

QTEST_MAIN(TestDesktopHabits)
#include "test_desktop_habits.moc"
