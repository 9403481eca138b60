// Every command the user can see either does something or shows disabled.
// Each enabled item of the menu bar (the document windows' menus merged)
// and of the tool bar is chosen in a fresh workbench, with every dialog
// answered "Annuler"; what the user could notice (windows shown, dialogs
// opened, questions, messages, rows, the view, the clipboard, the drawing
// sheet) must differ afterwards.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <map>

#include "align/ui/child_seq_align.h"
#include "app/ui/tavorix_main.h"
#include "core/encoding.h"
#include "drawing/ui/feuille_dessin.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/seq_rech.h"
#include "support/testsupport.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

// Closes every modal dialog the command opens (as "Annuler" would) and counts them.
class ModalCloser : public QObject {
public:
    // Class names of the dialogs closed, in order; Observe reports them.
    QStringList seen;
    ModalCloser() {
        // Every 5 ms any active modal QDialog is rejected, as its Annuler would. The timer keeps
        // firing inside the dialog's own event loop, so a command that opens one still returns.
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen << QString::fromLatin1(dialog->metaObject()->className());
                dialog->done(QDialog::Rejected);
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// A world to run one command in: a workbench in a known state.
struct World {
    // Built first and destroyed last, so the window goes before its directory; the closer stays
    // for the whole life of the world.
    test::TempDir dir;
    std::unique_ptr<TTavorixMain> main;
    ScriptedMessages* messages = nullptr;
    ScriptedFileDialogs* dialogs = nullptr;
    ModalCloser modals;

    World() {
        main = std::make_unique<TTavorixMain>(dir.path());
        auto scriptedMessages = std::make_unique<ScriptedMessages>();
        messages = scriptedMessages.get();
        main->SetMessages(std::move(scriptedMessages));
        auto scriptedDialogs = std::make_unique<ScriptedFileDialogs>();
        dialogs = scriptedDialogs.get();
        main->SetFileDialogs(std::move(scriptedDialogs));
        // A path no file bears, so Alignement shows a message instead of running an aligner.
        main->SetAlignerProgram((dir.path() / "absent-aligner").string());
        main->resize(1000, 700);
        main->show();
    }
};

// The states the commands are chosen in.
using Setup = std::function<void(World&)>;

// The state right after start, with no file open.
void NoDocument(World&) {}

// pPCP1 loaded, scrolled, its row checked.
void OneSequenceChecked(World& world) {
    world.main->OpenFiles({test::ExamplesDir() / "pPCP1.edi"}, false);
    TChildSeqGen* window = world.main->SequenceWindow();
    // Row 0 is checked directly; RowsChanged then makes the window take the change.
    window->Set().Row(0).checked = true;
    window->RowsChanged();
    window->View().SetScroll(120);
    window->Redraw();
}

// pPCP1 checked, with a typed mutation and an annotation.
void MutationAndAnnotation(World& world) {
    OneSequenceChecked(world);
    TChildSeqGen* window = world.main->SequenceWindow();
    TAnnotation gene;
    // An annotation from 10 to 40 labelled "gène", which the Annotation submenus then list as an
    // item.
    gene.label = Fr("gène");
    gene.first = 10;
    gene.last = 40;
    window->Set().Sequence(0).AddAnnotation(gene);
    // Mutation mode is turned on, then one typed 'A' makes the single edit checked below.
    window->Command(SeqCommand::MutationSimulation)->trigger();
    window->HandleKey('A');
    window->RowsChanged();
    QCOMPARE(window->Set().Sequence(0).EditCount(), 1);
}

// Two sequences, none checked, the protein row shown.
void TwoSequencesUnchecked(World& world) {
    // Two files, so the set holds two sequences.
    world.main->OpenFiles({test::ExamplesDir() / "pax6.fasta", test::ExamplesDir() / "pPCP1.edi"}, false);
    TChildSeqGen* window = world.main->SequenceWindow();
    // Every row is unchecked, so "Tout cocher" has something to change.
    for (int row = 0; row < window->Set().Count(); ++row)
        window->Set().Row(row).checked = false;
    window->Command(SeqCommand::RowProtein)->trigger();
    window->RowsChanged();
}

// Two sequences checked: enough to align.
void TwoSequencesChecked(World& world) {
    world.main->OpenFiles({test::ExamplesDir() / "pax6.fasta", test::ExamplesDir() / "pPCP1.edi"}, false);
    TChildSeqGen* window = world.main->SequenceWindow();
    // All rows checked, which Alignement and Recherche need.
    window->View().CheckAll(true);
    window->RowsChanged();
}

// An alignment file open in front of the sequence window, both scrolled.
void AlignmentInFront(World& world) {
    // Opening the .aln file brings an alignment window in front of the sequence window.
    world.main->OpenFiles({test::ExamplesDir() / "pPCP1.edi", test::ExamplesDir() / "globines.aln"}, false);
    world.main->SequenceWindow()->View().SetScroll(120);
    world.main->SequenceWindow()->Redraw();
    TChildSeqAlign* alignment = world.main->AlignmentWindow();
    alignment->View().SetScroll(10);
    // As if the aligner had been given the rows in the other order.
    std::vector<std::string> written;
    // Inserting each label at the front reverses the order: rows a, b, c give c, b, a.
    for (const TAlignmentRow& row : alignment->Alignment().rows)
        written.insert(written.begin(), row.label);
    alignment->SetWrittenNames(written);
}

// Text selected in the motif search window (no menu item of the frame
// shows it), which has the focus.
void TextFieldFocused(World& world) {
    // The motif search window, shown and made active, and then its line edit.
    auto* search = world.main->findChild<TSeqRech*>();
    search->show();
    search->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(search));
    // Its text is selected, so the tool bar's Copier has something to copy.
    auto* text = search->findChild<QLineEdit*>();
    text->setText(QStringLiteral("ACGT"));
    text->selectAll();
    text->setFocus();
    QVERIFY(QTest::qWaitFor([text] { return text->hasFocus(); }));
}

// What the user could notice, one line per fact.
QStringList Observe(World& world) {
    // Two snapshots are compared whole, so any line that differs counts as an effect. Residues
    // enter by hash and the clipboard image by its size in bytes.
    TTavorixMain& main = *world.main;
    QStringList seen;
    seen << QStringLiteral("main visible %1").arg(main.isVisible());
    // Visible top-level windows by class and title, so a window shown or hidden is seen.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            seen << QStringLiteral("shown %1 %2").arg(top->metaObject()->className(), top->windowTitle());
    for (QMdiSubWindow* sub : main.DocumentArea()->subWindowList()) {
        // Geometry is included too, so arranging the document windows counts.
        const QRect place = sub->geometry();
        seen << QStringLiteral("document %1 %2 at %3,%4 %5x%6")
                    .arg(sub->widget()->metaObject()->className(), sub->windowTitle())
                    .arg(place.x())
                    .arg(place.y())
                    .arg(place.width())
                    .arg(place.height());
    }
    if (QMdiSubWindow* front = main.DocumentArea()->activeSubWindow())
        seen << QStringLiteral("in front %1").arg(front->windowTitle());
    seen << QStringLiteral("modal dialogs %1").arg(world.modals.seen.join(QLatin1Char(' ')));
    // Counts of messages, questions, save questions and file dialog filters seen.
    seen << QStringLiteral("messages %1, questions %2, save questions %3, file dialogs %4")
                .arg(world.messages->shown.size())
                .arg(world.messages->asked.size())
                .arg(world.messages->askedToSave.size())
                .arg(world.dialogs->filtersSeen.size());
    seen << QStringLiteral("clipboard %1 %2")
                .arg(QApplication::clipboard()->text())
                .arg(QApplication::clipboard()->image().sizeInBytes());
    if (TFeuilleDessin* sheet = main.DrawingSheet())
        seen << QStringLiteral("drawing items %1").arg(sheet->Model().ItemCount());
    // The rows, the view mode, the menu state and the painted text, only when a sequence window
    // exists.
    if (TChildSeqGen* window = main.SequenceWindow()) {
        TSeqView& view = window->View();
        for (int row = 0; row < window->Set().Count(); ++row) {
            const auto& entry = window->Set().Row(row);
            const TSequenceGen& sequence = window->Set().Sequence(row);
            seen << QStringLiteral("row %1 %2 checked %3 shift %4 edits %5 annotations %6")
                        .arg(row)
                        .arg(QString::fromStdString(entry.label))
                        .arg(entry.checked)
                        .arg(entry.shift)
                        .arg(sequence.EditCount())
                        .arg(sequence.AnnotationCount());
        }
        const TSeqMenuState& menu = view.Menu();
        seen << QStringLiteral("view mode %1 frame %2 scroll %3 one letter %4 comparison %5 shifts %6 mutation %7")
                    .arg(TranslationModeNumber(view.TranslationMode()))
                    .arg(view.FrameNumber())
                    .arg(view.ScrollPosition())
                    .arg(menu.oneLetterChecked)
                    .arg(menu.comparison)
                    .arg(menu.showShifts)
                    .arg(view.Mutation().mode);
        // What was painted, row by row, so display modes count even when the rows' data is
        // unchanged.
        for (const TSeqRowPaint& row : window->Frame().rows)
            seen << QStringLiteral("painted %1 %2 %3")
                        .arg(row.sequenceIndex)
                        .arg(static_cast<int>(row.kind))
                        .arg(QString::fromLatin1(row.text.data(), static_cast<qsizetype>(row.text.size())));
    }
    if (TChildSeqAlign* alignment = main.AlignmentWindow()) {
        seen << QStringLiteral("alignment scroll %1").arg(alignment->View().ScrollPosition());
        for (const TAlignmentRow& row : alignment->Alignment().rows)
            seen << QStringLiteral("aligned %1 checked %2 %3")
                        .arg(QString::fromStdString(row.label))
                        .arg(row.checked)
                        .arg(qHash(QByteArray::fromStdString(row.residues)));
    }
    // The configured aligner, so choosing one in "Document > Aligneur" counts.
    seen << QStringLiteral("aligner %1 %2")
                .arg(static_cast<int>(main.Configuration().aligner.kind))
                .arg(QString::fromStdString(main.Configuration().aligner.program));
    for (const auto& file : main.RecentFiles().Files())
        seen << QStringLiteral("recent %1").arg(QString::fromStdString(file.filename().string()));
    return seen;
}

// Every command of the menu bar and the tool bar, by its path of captions.
void CollectCommands(const QList<QAction*>& actions, const QString& path, std::map<QString, QAction*>& found) {
    // Paths join captions, with '&' removed, by " > ": "Fichier", "Fichiers récents", "pPCP1.edi"
    // give "Fichier > Fichiers récents > pPCP1.edi". Separators and hidden items are skipped, and
    // emplace keeps the first action when two share a path.
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QString name = path + action->text().remove(QLatin1Char('&'));
        if (QMenu* menu = action->menu()) {
            // A submenu is a command itself as well as the parent of its items.
            found.emplace(name, action);
            CollectCommands(menu->actions(), name + QStringLiteral(" > "), found);
        } else {
            found.emplace(name, action);
        }
    }
}

// Menu bar first, then each tool bar, so a menu path wins over a tool bar path only if both were
// equal, which the prefix prevents.
std::map<QString, QAction*> Commands(TTavorixMain& main) {
    std::map<QString, QAction*> found;
    CollectCommands(main.menuBar()->actions(), {}, found);
    // Only tool bars that are direct children of the window, their paths prefixed "[outils] ".
    for (QToolBar* bar : main.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        CollectCommands(bar->actions(), QStringLiteral("[outils] "), found);
    return found;
}

// Chooses the command as the user would: a menu opens, an item triggers.
void Choose(QAction* action) {
    // Emitting aboutToShow fills a menu that lists its items on opening, without a popup that
    // would block; processEvents then delivers the queued work.
    if (QMenu* menu = action->menu())
        emit menu->aboutToShow();
    else
        action->trigger();
    QCoreApplication::processEvents();
}

// A menu that lists items does something by opening; choosing the option
// already chosen among exclusive ones is no idle command either.
bool NeedsNoEffect(QAction* action) {
    // A menu with a visible item is exempt, while an empty menu must change something when opened.
    if (QMenu* menu = action->menu()) {
        const QList<QAction*> items = menu->actions();
        return std::any_of(items.begin(), items.end(),
                           [](QAction* item) { return !item->isSeparator() && item->isVisible(); });
    }
    // A checked item of an exclusive group, which stays checked when chosen again.
    return action->isChecked() && action->actionGroup() != nullptr && action->actionGroup()->isExclusive();
}

} // namespace

class TestEveryCommand : public QObject {
    Q_OBJECT

    // The enabled commands of the state that change nothing a user sees.
    QStringList IdleCommands(const Setup& setup, QStringList& chosen) {
        // The names come from one world, destroyed at the block's end. Each name is then chosen in
        // a fresh world, so no command meets another's effects.
        QStringList idle;
        QStringList names;
        {
            World world;
            setup(world);
            for (const auto& [name, action] : Commands(*world.main))
                if (action->isEnabled() && !NeedsNoEffect(action)) names << name;
        }
        for (const QString& name : names) {
            // The clipboard is shared by all worlds, so it is cleared before each one.
            QApplication::clipboard()->clear();
            World world;
            setup(world);
            const auto commands = Commands(*world.main);
            const auto found = commands.find(name);
            // A name missing here means the two worlds differed; it is reported among the idle
            // commands.
            if (found == commands.end()) {
                idle << name + QStringLiteral(" (absent from a second workbench)");
                continue;
            }
            const QStringList before = Observe(world);
            Choose(found->second);
            // The aligner answers from its own process: its effect may come later.
            if (!QTest::qWaitFor([&] { return Observe(world) != before; }, 1000)) idle << name;
            chosen << name;
        }
        return idle;
    }

private slots:
    // Each row gives a state and the names that must be among those chosen, so a walk that found
    // too few fails.
    void everyEnabledCommandDoesSomething_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("mustBeAmongThem");
        QTest::newRow("no document") << Setup(NoDocument)
                                     << QStringList{"Fichier > Charger des séquences", "Aide > A propos de",
                                                    "Document > Code génétique", "Bloc-note"};
        QTest::newRow("one sequence checked") << Setup(OneSequenceChecked)
                                              << QStringList{"Edition > Copier",
                                                             "Edition > Dessiner la séquence",
                                                             "Action > Enzymes de restriction",
                                                             "Informations > Informations",
                                                             "Fichier > Fichiers récents > pPCP1.edi",
                                                             "Affichage > Protéine",
                                                             "Action > Mutation > Simulation"};
        QTest::newRow("mutation and annotation")
            << Setup(MutationAndAnnotation)
            << QStringList{"Action > Mutation > Annuler tout", "Action > Mutation > Annuler la dernière",
                           "Action > Mutation > Effets des mutations", "Edition > Annotation > modifier > gène",
                           "Edition > Annotation > supprimer > gène"};
        QTest::newRow("two sequences unchecked")
            << Setup(TwoSequencesUnchecked) << QStringList{"Affichage > Tout cocher", "Affichage > ADN 5' - 3'"};
        QTest::newRow("two sequences checked")
            << Setup(TwoSequencesChecked) << QStringList{"Action > Alignement", "Action > Recherche"};
        QTest::newRow("alignment in front")
            << Setup(AlignmentInFront)
            << QStringList{"Fichier > Enregistrer sous...", "Edition > Conserver comme annotation",
                           "Fichier > Fichiers récents > pPCP1.edi", "Fichier > Fichiers récents > globines.aln",
                           "Reclasser > Reclasser"};
        // The tool bar's Copier, with a selected line edit focused outside the frame's menus.
        QTest::newRow("text field focused") << Setup(TextFieldFocused) << QStringList{"[outils] Copier"};
    }

    // Fails by listing every idle command, then any expected name that was not chosen, with the
    // list of those that were.
    void everyEnabledCommandDoesSomething() {
        QFETCH(Setup, setup);
        QFETCH(QStringList, mustBeAmongThem);
        QStringList chosen;
        const QStringList idle = IdleCommands(setup, chosen);
        QVERIFY2(idle.isEmpty(), qPrintable(QStringLiteral("idle: ") + idle.join(QStringLiteral(" | "))));
        // The walk saw the commands it should (the table keeps it honest).
        for (const QString& name : mustBeAmongThem)
            QVERIFY2(chosen.contains(name),
                     qPrintable(name + QStringLiteral(" not chosen; chosen: ") + chosen.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TestEveryCommand)
#include "test_every_command.moc"
