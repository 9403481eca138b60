// The main window: opening through the dialogs, merged menus, the key
// handler, saving checked rows, and the failures the open command meets.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaMethod>
#include <QTest>
#include <algorithm>

#include "align/alignment_by_extension.h"
#include "align/ui/child_seq_align.h"
#include "app/ui/tavorix_main.h"
#include "core/encoding.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/info_seq.h"
#include "seqwindow/ui/row_list.h"
#include "support/testsupport.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

namespace {

// Three records of eight residues labelled un, deux and trois. Tests count three rows from it, or
// look for one record's residues in saved output.
const char* kThreeRecords = ">un\nACGTACGT\n>deux\nGGGGCCCC\n>trois\nTTTTAAAA\n";

// Visible titles in bar order with '&' removed, so lists compare against "Fichier", not
// "&Fichier". Merged menus that are hidden drop out.
QStringList MenuTitles(QMainWindow& window) {
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        if (action->isVisible()) titles << action->text().remove(QLatin1Char('&'));
    return titles;
}

// Whether anything listens to the signal (isSignalConnected is protected).
bool IsConnected(const QObject* object, void (QAction::*signal)(bool)) {
    // isSignalConnected is protected, but a local subclass may name it. &Probe::isSignalConnected
    // has QObject's member-pointer type, so ->* can apply it to any QObject, which a direct call
    // could not do.
    struct Probe : QObject {
        static auto Method() { return &Probe::isSignalConnected; }
    };
    // QMetaMethod::fromSignal turns the signal's member pointer into the method that
    // isSignalConnected looks up.
    return (object->*Probe::Method())(QMetaMethod::fromSignal(signal));
}

// The same probe, for the aboutToShow signal a menu would use to fill itself when opened.
bool IsConnected(const QMenu* menu) {
    struct Probe : QObject {
        static auto Method() { return &Probe::isSignalConnected; }
    };
    return (menu->*Probe::Method())(QMetaMethod::fromSignal(&QMenu::aboutToShow));
}

// The enabled, visible items of the menu bar (and of their sub-menus) that
// nothing would answer: an item without connection, or a menu that opens on
// nothing and is not shown by a connection of its own.
QStringList ItemsThatDoNothing(const QList<QAction*>& actions, const QString& path = {}) {
    QStringList idle;
    for (QAction* action : actions) {
        // Separators, hidden items and disabled items are skipped, and so is the whole subtree of
        // a disabled menu.
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
        // Paths join parent and child texts with " > ", '&' included, so a failure names where the
        // idle item sits.
        const QString name = path + action->text();
        if (QMenu* menu = action->menu()) {
            const QList<QAction*> items = menu->actions();
            const bool showsItems = std::any_of(
                items.begin(), items.end(), [](QAction* item) { return !item->isSeparator() && item->isVisible(); });
            // A submenu is idle only if it shows no visible non-separator item and nothing listens
            // to its aboutToShow. Its items are walked in either case.
            if (!showsItems && !IsConnected(menu)) idle << name;
            idle << ItemsThatDoNothing(items, name + " > ");
        } else if (!IsConnected(action, &QAction::triggered) && !IsConnected(action, &QAction::toggled)) {
            idle << name;
        }
    }
    return idle;
}

} // namespace

class TestMainWindow : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

    QAction* Action(const char* name) { return main->findChild<QAction*>(QString::fromLatin1(name)); }
    // Writes the text into the per-test directory and returns the path, so each test reads
    // fixtures of its own.
    std::filesystem::path Fixture(const std::string& name, const std::string& text) {
        test::WriteFile(dir->path() / name, text);
        return dir->path() / name;
    }
    void PressKey(int qtKey) {
        // Sends the key where a real press would land, the focused widget, and falls back to the
        // main window when nothing has focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main.get();
        QTest::keyClick(target, static_cast<Qt::Key>(qtKey));
    }

private slots:
    void init() { StartWorkbench(); }
    void cleanup() { StopWorkbench(); }

    void menusShowTheCatalogueTexts() {
        QCOMPARE(main->windowTitle(), QStringLiteral("Tavorix"));
        QCOMPARE(MenuTitles(*main), (QStringList{"Fichier", "Document", "Bloc-note", "Fenêtre", "Aide"}));
        QCOMPARE(Action("ChargerDesSequences")->text(), QStringLiteral("Charger des séquences"));
        QCOMPARE(Action("ChargerDesSequences")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(Action("AjouterDesSequences")->text(), QStringLiteral("Ajouter des séquences"));
        QCOMPARE(Action("EntreeDUneSequence")->text(), QStringLiteral("Entrée d'une séquence"));
        QCOMPARE(Action("EnregistrerSous")->text(), QStringLiteral("Enregistrer sous..."));
        QCOMPARE(Action("Quitter")->text(), QStringLiteral("Quitter"));
        QCOMPARE(Action("CodeGenetique")->text(), QStringLiteral("Code génétique"));
        QCOMPARE(Action("FenetreDActionEnzymatique")->text(), QStringLiteral("Fenêtre d'action enzymatique"));
        QCOMPARE(main->RastopMenu()->title(),
                 QStringLiteral("Montrer les comparaisons dans un fichier Rastop à partir de"));
        QVERIFY(!main->RastopMenu()->isEnabled());
        // Separators after "Ajouter", after "Entrée", before "Quitter".
        const auto items = main->FileMenu()->actions();
        // Index 2 follows "Ajouter" and index 4 follows "Entrée", which assumes the first two
        // items are the two load commands.
        QVERIFY(items[2]->isSeparator());
        QVERIFY(items[4]->isSeparator());
        QVERIFY(items[items.size() - 2]->isSeparator());
        // With no document open, Save As starts disabled.
        QVERIFY(!Action("EnregistrerSous")->isEnabled());
    }

    // Every enabled item, the sequence window's merged menus included, answers
    // when chosen: a command whose window is not built yet shows disabled.
    void noEnabledCommandDoesNothing() {
        // The checked flag is set on the row data and then RowsChanged is called. Commands that
        // need a checked row can then show enabled before the menus are walked.
        main->OpenFiles({test::ExamplesDir() / "pPCP1.edi"}, false);
        QVERIFY(main->SequenceWindow() != nullptr);
        main->SequenceWindow()->Set().Row(0).checked = true;
        main->SequenceWindow()->RowsChanged();
        const QStringList idle = ItemsThatDoNothing(main->menuBar()->actions());
        // On failure, the message lists the paths of every idle item.
        QVERIFY2(idle.isEmpty(), qPrintable(idle.join(QStringLiteral(", "))));
    }

    // The sequence commands belong to the main window that made the window:
    // a window made elsewhere gets none, another main window its own dialogs.
    void sequenceCommandsBelongToTheirMainWindow() {
        // A window built on its own, given only a way to reach messages, has its Information
        // command disabled.
        TChildSeqGen alone([this]() -> UserMessages& { return *messages; });
        QVERIFY(!alone.Command(SeqCommand::Information)->isEnabled());
        // A second main window on the same folder. Both open pPCP1, then each triggers
        // Information, and only its own TInfoSeq is shown.
        TTavorixMain other(dir->path());
        for (TTavorixMain* frame : {main.get(), &other})
            frame->OpenFiles({test::ExamplesDir() / "pPCP1.edi"}, false);
        main->SequenceWindow()->Command(SeqCommand::Information)->trigger();
        QVERIFY(main->findChild<TInfoSeq*>()->isVisible());
        QVERIFY(!other.findChild<TInfoSeq*>()->isVisible());
        other.SequenceWindow()->Command(SeqCommand::Information)->trigger();
        QVERIFY(other.findChild<TInfoSeq*>()->isVisible());
    }

    void missingConfigurationGivesTheDefaults() {
        // With no configuration file, the open folder is "Sauve" under the workbench directory,
        // and some temporary folder is set.
        QCOMPARE(main->Configuration().openFolder, dir->path() / "Sauve");
        QVERIFY(!main->Configuration().temporaryFolder.empty());
    }

    void openThroughTheDialogAndMergeMenus() {
        // The fake dialog answers the next open request with pPCP1. filtersSeen gets one entry per
        // request, so its size of 1 means the dialog was asked once.
        dialogs->openAnswers = {{test::ExamplesDir() / "pPCP1.edi"}};
        Action("ChargerDesSequences")->trigger();
        QCOMPARE(dialogs->filtersSeen.size(), std::size_t(1));
        // Filters are label|pattern pairs, as the "Anagène|*.alg|ALN|*.aln" string below shows;
        // the first pair is labelled "Courants".
        QCOMPARE(ToQString(dialogs->filtersSeen[0]).left(9), QStringLiteral("Courants|"));
        TChildSeqGen* window = main->SequenceWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->Set().Count(), 1);
        QCOMPARE(QString::fromStdString(window->Set().Row(0).label), QStringLiteral("pPCP1"));
        QVERIFY(Action("EnregistrerSous")->isEnabled());
        // The four menus of the sequence window are merged between "Fichier" and "Document".
        QCOMPARE(MenuTitles(*main), (QStringList{"Fichier", "Affichage", "Edition", "Action", "Informations",
                                                 "Document", "Bloc-note", "Fenêtre", "Aide"}));
        // Closing the window takes its menus away.
        main->SubWindowOf(window)->close();
        // QTRY because the close and the removal of the menus go through the event loop.
        QTRY_VERIFY(main->SequenceWindow() == nullptr);
        QTRY_COMPARE(MenuTitles(*main), (QStringList{"Fichier", "Document", "Bloc-note", "Fenêtre", "Aide"}));
        QTRY_VERIFY(!Action("EnregistrerSous")->isEnabled());
    }

    void loadReplacesThenAddsTheOtherFiles() {
        const auto a = Fixture("a.txt", ">a1\nACGT\n");
        const auto b = Fixture("b.txt", ">b1\nGGCC\n>b2\nTTAA\n");
        main->OpenFiles({a}, false);
        // Without the append flag, the first file replaces the window's rows and the rest are
        // added. Here b, a, b gives 2 + 1 + 2 = 5 rows with b1 first, and the earlier a1 row is
        // gone. Appending a then gives 6.
        main->OpenFiles({b, a, b}, false);
        QCOMPARE(main->SequenceWindow()->Set().Count(), 5);
        QCOMPARE(QString::fromStdString(main->SequenceWindow()->Set().Row(0).label), QStringLiteral("b1"));
        main->OpenFiles({a}, true);
        QCOMPARE(main->SequenceWindow()->Set().Count(), 6);
    }

    void loadingStartsTheViewAtPositionZero() {
        // pPCP1 scrolled, then a PDB entry or a sequence file loaded: the new
        // rows open in a window of their own, from their first residue; the
        // scrolled window stays where it was.
        main->OpenFiles({test::ExamplesDir() / "pPCP1.edi"}, false);
        // Each pass scrolls the front window to 120 and loads another file. A new window must come
        // to the front at 0, while the old one keeps 120. After the loop, pax6 is in front.
        for (const char* file : {"hemoglobine.pdb", "pax6.fasta"}) {
            TChildSeqGen* window = main->SequenceWindow();
            QVERIFY(window != nullptr);
            window->View().SetScroll(120);
            window->Redraw();
            QCOMPARE(window->View().ScrollPosition(), 120);
            main->OpenFiles({test::ExamplesDir() / file}, false);
            QVERIFY(main->SequenceWindow() != window);
            QCOMPARE(main->SequenceWindow()->View().ScrollPosition(), 0);
            QCOMPARE(window->View().ScrollPosition(), 120);
        }
        // The front window's first row, from pax6.fasta, starts with the residue run shown.
        QVERIFY(main->SequenceWindow()->Frame().rows[0].text.starts_with("CAGAGGTCAG"));
    }

    void fileErrorsStopTheCommandWithAnErrorBox() {
        const auto good = Fixture("bon.txt", kThreeRecords);
        // The missing file comes first. Its one error box stops the command, so bon.txt is never
        // read and no window appears.
        main->OpenFiles({dir->path() / "absent.edi", good}, false);
        QCOMPARE(messages->shown.size(), std::size_t(1));
        QVERIFY(messages->shown[0].icon == MessageIcon::Error);
        QVERIFY(!messages->shown[0].text.empty());
        // The remaining files are not read, and no window was made.
        QVERIFY(main->SequenceWindow() == nullptr);
        // A file without records says so; the next one is read.
        const auto empty = Fixture("vide.txt", "");
        const auto binary = Fixture("binaire.edi", std::string("\0\x01\x02\xFF", 4));
        // The empty file gets a message naming it, and the good file after it is still read,
        // giving 3 rows.
        main->OpenFiles({empty, good}, false);
        QCOMPARE(messages->shown.size(), std::size_t(2));
        QCOMPARE(messages->shown[1].text, Fr("Aucune séquence dans le fichier vide.txt"));
        QCOMPARE(main->SequenceWindow()->Set().Count(), 3);
        // The binary fixture, appended, adds one message and leaves the 3 rows unchanged.
        main->OpenFiles({binary}, true);
        QCOMPARE(messages->shown.size(), std::size_t(3));
        QCOMPARE(main->SequenceWindow()->Set().Count(), 3);
        // A folder chosen as a file.
        main->OpenFiles({dir->path()}, true);
        QCOMPARE(messages->shown.size(), std::size_t(4));
    }

    void alignmentFilesOpenInTheAlignmentWindow() {
        // The .aln goes to the alignment window with 7 rows, and the text file goes to the
        // sequence window with 3, without any message.
        main->OpenFiles({test::ExamplesDir() / "globines.aln", Fixture("trois.txt", kThreeRecords)}, false);
        QVERIFY(messages->shown.empty());
        QVERIFY(main->AlignmentWindow() != nullptr);
        QCOMPARE(main->AlignmentWindow()->Alignment().RowCount(), 7);
        QCOMPARE(main->SequenceWindow()->Set().Count(), 3);
        // A file that is no alignment leaves the window's rows as they were.
        main->OpenFiles({Fixture("vide.aln", "CLUSTAL\n\n")}, false);
        QCOMPARE(messages->shown.size(), std::size_t(1));
        QCOMPARE(main->AlignmentWindow()->Alignment().RowCount(), 7);
        bool routed = false;
        // SetReader replaces the reader of a route. The stub records the call and reports success.
        // GLOBINES.ALG is never created, so reaching the stub shows the route is picked from the
        // name, upper-case extension included.
        main->SetReader(FileRoute::AnageneAlignment, [&routed](TTavorixMain&, const std::filesystem::path&, bool) {
            routed = true;
            return true;
        });
        main->OpenFiles({dir->path() / "GLOBINES.ALG"}, false);
        QVERIFY(routed);
    }

    // A kind of file no window reads is not offered by the open dialog, and
    // one chosen all the same is refused with a clear message.
    void filesNoWindowReadsAreNotOffered() {
        // Null readers remove both alignment routes. The empty answer cancels the open, so the
        // trigger only records the filter offered.
        main->SetReader(FileRoute::ClustalAlignment, nullptr);
        main->SetReader(FileRoute::AnageneAlignment, nullptr);
        dialogs->openAnswers = {{}};
        Action("ChargerDesSequences")->trigger();
        const QString filter = ToQString(dialogs->filtersSeen.back());
        QVERIFY2(!filter.contains(QStringLiteral(".aln")) && !filter.contains(QStringLiteral(".alg")),
                 qPrintable(filter));
        QVERIFY2(filter.contains(QStringLiteral("*.pdb")) && filter.contains(QStringLiteral("Tous|*.*")),
                 qPrintable(filter));
        // Opening an .aln explicitly is refused with one message naming the file, and no alignment
        // window is made.
        main->OpenFiles({test::ExamplesDir() / "globines.aln"}, false);
        QCOMPARE(messages->shown.size(), std::size_t(1));
        QCOMPARE(ToQString(messages->shown[0].text),
                 QStringLiteral("Tavorix ne sait pas ouvrir ce type de fichier : globines.aln"));
        QVERIFY(main->AlignmentWindow() == nullptr);
        // With its window, the kind is offered again.
        main->SetReader(FileRoute::ClustalAlignment,
                        [](TTavorixMain&, const std::filesystem::path&, bool) { return true; });
        dialogs->openAnswers = {{}};
        Action("ChargerDesSequences")->trigger();
        QVERIFY(ToQString(dialogs->filtersSeen.back()).contains(QStringLiteral("Alignement ClustalW|*.aln")));
    }

    void saveAsWritesTheCheckedAlignmentRows() {
        main->OpenFiles({test::ExamplesDir() / "globines.aln"}, false);
        TChildSeqAlign* window = main->AlignmentWindow();
        // The new alignment window is the active subwindow, which is what enables Save As here.
        QCOMPARE(main->DocumentArea()->activeSubWindow()->widget(), window);
        QVERIFY(Action("EnregistrerSous")->isEnabled());
        // Unchecking row 1 leaves 6 of the 7 rows to be written.
        window->View().SetChecked(1, false);
        // Two queued answers for the two triggers. Filter index 0 is the Anagène .alg entry and
        // index 1 the ALN entry, as the filter string checked below shows.
        dialogs->saveAnswers = {SaveChoice{dir->path() / "globines.alg", 0}, SaveChoice{dir->path() / "g.aln", 1}};
        Action("EnregistrerSous")->trigger();
        QCOMPARE(ToQString(dialogs->filtersSeen.back()), QStringLiteral("Anagène|*.alg|ALN|*.aln"));
        Action("EnregistrerSous")->trigger();
        QVERIFY(messages->shown.empty());
        for (const char* name : {"globines.alg", "g.aln"}) {
            TAlignment read;
            QVERIFY(ReadAlignmentFile(dir->path() / name, read).Ok());
            QCOMPARE(read.RowCount(), 6);
            QVERIFY(read.rows[1].label.starts_with("HBA_HUMAN")); // HBB_HORSE was unchecked
        }
    }

    // A maximised sequence window keeps its size while its rows redraw, so
    // the line naming the edited sequence stays in sight under the rows.
    void theBottomLineStaysWhenMaximised() {
        // The window is shown at a fixed size so that maximising and the viewport geometry are
        // real.
        main->resize(900, 600);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->OpenFiles({test::ExamplesDir() / "pPCP1.edi"}, false);
        TChildSeqGen* window = main->SequenceWindow();
        QMdiSubWindow* sub = main->SubWindowOf(window);
        sub->showMaximized();
        window->Set().Row(0).checked = true;
        // The mutation simulation runs on checked row 0 and redraws the rows. processEvents lets
        // the layout settle before the maximised state is checked.
        window->Command(SeqCommand::MutationSimulation)->trigger();
        QApplication::processEvents();
        QVERIFY(sub->isMaximized());
        auto* bottom = window->findChild<QLabel*>(QStringLiteral("PanInfoBas"));
        QTRY_VERIFY(bottom->isVisible());
        QCOMPARE(bottom->text(), QStringLiteral("Première séquence cochée (éditable) : pPCP1"));
        // The label's rectangle, mapped into viewport coordinates, must lie wholly inside the
        // viewport. The failure message prints it as x,y wxh.
        const QRect shown(bottom->mapTo(main->DocumentArea()->viewport(), QPoint(0, 0)), bottom->size());
        QVERIFY2(
            main->DocumentArea()->viewport()->rect().contains(shown),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        // The maximised subwindow fills the viewport's full height.
        QCOMPARE(sub->height(), main->DocumentArea()->viewport()->height());
    }

    void keysReachTheSequenceWindowFirst() {
        // A single 2000-residue row, long enough for the view to scroll.
        main->OpenFiles({Fixture("long.txt", ">long\n" + test::RandomDna(2000, 4) + "\n")}, false);
        TChildSeqGen* window = main->SequenceWindow();
        QApplication::setActiveWindow(main.get());
        QTRY_VERIFY(main->isActiveWindow());
        // The check boxes have the focus: the key handler takes Right before them.
        auto* check = window->Names();
        check->setFocus();
        QTRY_VERIFY(check->hasFocus());
        PressKey(Qt::Key_Right);
        PressKey(Qt::Key_Right);
        QCOMPARE(window->View().CursorColumn(), 3);
        PressKey(Qt::Key_PageUp);
        QVERIFY(window->View().ScrollPosition() > 0);
        // While the aligner runs, Escape cancels and goes nowhere else.
        main->Workbench().Wait().Begin();
        PressKey(Qt::Key_Escape);
        QVERIFY(main->Workbench().Wait().CancelRequested());
        QVERIFY(!main->Workbench().Wait().Busy());
        // A visible text-entry tool keeps the keys to itself.
        QWidget tool;
        // A plain widget registered as blocking. While it is shown, Left leaves the cursor where
        // it was; once it is hidden, Left moves the cursor back by one column.
        main->RegisterToolWindow(&tool, TTavorixMain::KeyPolicy::BlocksWhenVisible);
        tool.show();
        QApplication::setActiveWindow(main.get());
        const int column = window->View().CursorColumn();
        PressKey(Qt::Key_Left);
        QCOMPARE(window->View().CursorColumn(), column);
        tool.hide();
        PressKey(Qt::Key_Left);
        QCOMPARE(window->View().CursorColumn(), column - 1);
    }

    void saveAsWritesOnlyTheCheckedRows() {
        // Rows 0 and 2 (un, trois) are checked and deux is not, so its residues must be absent
        // from every file written.
        main->OpenFiles({Fixture("trois.txt", kThreeRecords)}, false);
        TChildSeqGen* window = main->SequenceWindow();
        window->Set().Row(0).checked = true;
        window->Set().Row(2).checked = true;
        const auto fasta = dir->path() / "choisies.txt";
        const auto edited = dir->path() / "choisies";
        // The first trigger writes FASTA (filter 1) to choisies.txt. The second writes Anagène
        // (filter 0) to a name without extension, which is read back as choisies.edi.
        dialogs->saveAnswers = {SaveChoice{fasta, 1}, SaveChoice{edited, 0}};
        Action("EnregistrerSous")->trigger();
        QCOMPARE(ToQString(dialogs->filtersSeen.back()),
                 QStringLiteral("Anagène|*.edi|FASTA (Texte)|*.Txt|GenBank|*.gb|EMBL|*.embl"));
        const std::string text = test::ReadFile(fasta);
        QVERIFY(text.find("ACGTACGT") != std::string::npos);
        QVERIFY(text.find("<Nom:trois>") != std::string::npos);
        QVERIFY(text.find("deux") == std::string::npos);
        Action("EnregistrerSous")->trigger();
        const std::string edi = test::ReadFile(dir->path() / "choisies.edi");
        QVERIFY(edi.find("TTTTAAAA") != std::string::npos);
        QVERIFY(edi.find("GGGGCCCC") == std::string::npos);
        // The third filter writes GenBank, with the annotations as features.
        TAnnotation annotation;
        annotation.label = "site";
        annotation.first = 2;
        annotation.last = 4;
        // An annotation over residues 2..4 on the first sequence must come out as a misc_feature
        // 2..4 with a label qualifier, in CRLF lines.
        window->Set().Sequence(0).AddAnnotation(annotation);
        dialogs->saveAnswers = {SaveChoice{dir->path() / "choisies.gb", 2}};
        Action("EnregistrerSous")->trigger();
        const std::string gb = test::ReadFile(dir->path() / "choisies.gb");
        QVERIFY(gb.rfind("LOCUS       ", 0) == 0);
        QVERIFY(gb.find("     misc_feature    2..4\r\n                     /label=\"site\"") != std::string::npos);
        // The GenBank residues are lower case, so no "gggg" shows that the unchecked deux row was
        // not written.
        QVERIFY(gb.find("gggg") == std::string::npos);
        // Nothing checked: nothing written, and the user is told.
        window->Set().CheckAll(false);
        dialogs->saveAnswers = {SaveChoice{dir->path() / "rien.txt", 1}};
        Action("EnregistrerSous")->trigger();
        QVERIFY(!std::filesystem::exists(dir->path() / "rien.txt"));
        QCOMPARE(messages->shown.size(), std::size_t(1));
    }

    void aDamagedGenBankFileLoadsWhatItHoldsAndSaysWhatWasLost() {
        // Starts the count from zero so only this load's messages are counted.
        messages->shown.clear();
        main->OpenFiles({Fixture("abime.gbk", "LOCUS       ABIME  8 bp    DNA     circular\n"
                                              "FEATURES             Location/Qualifiers\n"
                                              "     gene            join(7..8,1..2)\n"
                                              "     CDS             99..100\n"
                                              "ORIGIN\n        1 acgtacgt\n//\n")},
                        false);
        TChildSeqGen* window = main->SequenceWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->Set().Count(), 1);
        const TSequenceGen& sequence = window->Set().Sequence(0);
        QVERIFY(sequence.circular);
        QCOMPARE(sequence.AnnotationCount(), 1);
        QCOMPARE(sequence.annotations[0].first, 7);
        QCOMPARE(sequence.annotations[0].last, 2);
        QCOMPARE(messages->shown.size(), std::size_t(1));
        QVERIFY(messages->shown[0].icon == MessageIcon::Warning);
        QVERIFY(messages->shown[0].text.find("abime.gbk, ligne 4") != std::string::npos);
    }
};

// A main of its own instead of QTEST_MAIN, so InstallFontSubstitutions runs after QApplication
// exists and before any test.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window.moc"
