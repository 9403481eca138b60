/*
 * Runs the main window: a multiple-document area whose document windows mirror the workbench's
 * documents, plus menus, a tool bar, and tool windows created once and kept hidden. The workbench
 * reports new and changed documents through observer calls such as DocumentAdded and RowsLoaded,
 * and windows_ maps each document to its window. Destroying a window closes its document. Files
 * reach the workbench through per-route readers, whether they come from the open dialog, the
 * recent menu, drops or the command line. Activating a sub-window merges its menus into the bar
 * and refreshes the Window menu and save actions, and closing asks before unsaved rows or drawings
 * are lost.
 */
#include "app/ui/tavorix_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QResizeEvent>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "align/ui/child_seq_align.h"
#include "app/about.h"
#include "app/mnemonics.h"
#include "app/ui/codage.h"
#include "app/ui/code_genet.h"
#include "app/ui/guide_window.h"
#include "app/ui/key_router.h"
#include "app/ui/notes.h"
#include "app/ui/progress_wait.h"
#include "app/ui/saisie_seq.h"
#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "drawing/ui/feuille_dessin.h"
#include "enzymes/ui/choix_enz.h"
#include "enzymes/ui/coupure_rest.h"
#include "enzymes/ui/enzyme_windows.h"
#include "enzymes/ui/rech_enzyme.h"
#include "enzymes/ui/virtual_pcr_window.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/seq_commands.h"
#include "structure/document_opener.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/document_window.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/window_accessibility.h"

namespace tavorix {
namespace {

// Null when there is no sub-window, or when its widget is not a document window.
TDocumentWindow* DocumentOf(QMdiSubWindow* sub) {
    return sub ? dynamic_cast<TDocumentWindow*>(sub->widget()) : nullptr;
}

// Lines are joined with a newline between them and none before the first: {"a","b"} gives "a\nb",
// and an empty list gives an empty string.
std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace

// startFolder falls back to the current directory when empty. readers_ starts with four empty
// slots indexed by FileRoute cast to int. messages_ and dialogs_ exist from the initialiser list,
// before CreateToolWindows hands out lambdas that reach them.
TTavorixMain::TTavorixMain(const std::filesystem::path& startFolder, QWidget* parent)
    : QMainWindow(parent), startFolder_(startFolder.empty() ? std::filesystem::current_path() : startFolder),
      messages_(std::make_unique<QtUserMessages>(this)), dialogs_(std::make_unique<QtFileDialogs>(this)), readers_(4) {
    setWindowTitle(QStringLiteral("Tavorix"));
    ExposerLesFenetresCommeFenetres(); // before any tool window meets the accessibility tree
    (void)Catalogue();                 // filled before any window copies its captions
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &TTavorixMain::MergeMenusOf);
    BuildMenus();
    BuildToolBar();
    // The router is parented to this window and filters key presses for the whole application,
    // asking KeyTarget where each one goes.
    qApp->installEventFilter(new TKeyRouter(*this));
    configuration_ = LoadConfiguration(startFolder_);
    // Registered as observer before any file is opened, so the DocumentAdded of the first document
    // already makes its window.
    workbench_.AddObserver(*this);
    // Long reads run on a worker thread, behind a progress dialog after a moment.
    workbench_.SetLongWork([this](const std::string& label, std::function<void()> work) {
        return RunWithProgress(this, ToQString(label), std::move(work)) == WaitOutcome::Finished;
    });
    // Both routes go through OpenThroughWorkbench. A reader returns false to stop OpenFiles after
    // an error or a cancel. Other routes stay empty until SetReader fills them.
    for (FileRoute route : {FileRoute::Sequences, FileRoute::Pdb})
        readers_[static_cast<int>(route)] = [](TTavorixMain& main, const std::filesystem::path& file, bool add) {
            return main.OpenThroughWorkbench(file, add);
        };
    CreateToolWindows();
    UpdateSaveAs();
    setAcceptDrops(true); // files dropped here are added, as "Ajouter des séquences" does
}

// Signals from the area and from each document window are cut first. Deleting the sub-windows
// below then runs neither MergeMenusOf nor the destroyed handlers that erase windows_ entries and
// close workbench documents.
TTavorixMain::~TTavorixMain() {
    // Closing the children while the frame goes must not merge menus nor
    // touch the members already gone.
    disconnect(mdi_, nullptr, this, nullptr);
    for (const auto& [document, window] : windows_)
        if (window) {
            // Without the filter, a window's close during teardown cannot ask about unsaved rows.
            window->removeEventFilter(this);
            disconnect(window, nullptr, this, nullptr);
        }
    // The document windows go before the workbench whose documents they show.
    workbench_.RemoveObserver(*this);
    // Deleting each sub-window also deletes the document widget inside it.
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        delete sub;
    delete drawingSheet_.data(); // it edits the workbench's sheet
}

namespace {

// The window of a kind last in front: the one remembered, or, once it is
// gone, the most recently active one left.
template <typename Window> Window* Front(const QPointer<Window>& remembered, const QMdiArea& area) {
    // A remembered window that still exists wins; a destroyed one reads null through the QPointer.
    if (remembered) return remembered.data();
    // ActivationHistoryOrder lists the most recently activated window last, so the list is walked
    // from its end.
    const QList<QMdiSubWindow*> subs = area.subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto sub = subs.rbegin(); sub != subs.rend(); ++sub)
        if (auto* window = qobject_cast<Window*>((*sub)->widget())) return window;
    return nullptr;
}

} // namespace

// Falls back on the activation history once the remembered sequence window has been destroyed.
TChildSeqGen* TTavorixMain::SequenceWindow() const { return Front(sequenceWindow_, *mdi_); }
TFeuilleDessin* TTavorixMain::DrawingSheet() const { return drawingSheet_.data(); }

// Null for an unknown document, or when the stored pointer for it reads null.
QWidget* TTavorixMain::WindowOf(DocumentId document) const {
    const auto found = windows_.find(document);
    return found == windows_.end() ? nullptr : found->second.data();
}

// Applied at once to every existing sequence window, then kept so that MakeSequenceWindow applies
// it to each later one as well.
void TTavorixMain::AddSequenceWindowExtension(std::function<void(TChildSeqGen&)> extension) {
    for (const auto& [document, window] : windows_)
        if (auto* sequences = qobject_cast<TChildSeqGen*>(window.data())) extension(*sequences);
    sequenceExtensions_.push_back(std::move(extension));
}

// Swapped in place. The lambdas given to tool windows dereference messages_ and dialogs_ at each
// call, so they use the new object.
void TTavorixMain::SetMessages(std::unique_ptr<UserMessages> messages) { messages_ = std::move(messages); }
void TTavorixMain::SetFileDialogs(std::unique_ptr<FileDialogs> dialogs) { dialogs_ = std::move(dialogs); }

// Replaces the reader of one route; an empty function removes it. The open filter and OpenFiles
// both consult these slots.
void TTavorixMain::SetReader(FileRoute route, FileReader reader) {
    readers_[static_cast<int>(route)] = std::move(reader);
}

// Actions get object names so they can be found by name; CreateToolWindows looks one up, and the
// screenshot mode triggers actions by name.
void TTavorixMain::BuildMenus() {
    fileMenu_ = menuBar()->addMenu(TrQ(Msg::kFichier));
    QAction* load = fileMenu_->addAction(TrQ(Msg::kChargerDesSequences), this, &TTavorixMain::ChargerDesSequencesClick);
    load->setObjectName(QStringLiteral("ChargerDesSequences"));
    load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    load->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    QAction* add = fileMenu_->addAction(TrQ(Msg::kAjouterDesSequences), this, &TTavorixMain::AjouterDesSequencesClick);
    add->setObjectName(QStringLiteral("AjouterDesSequences"));
    add->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    fileMenu_->addSeparator();
    QAction* entry = fileMenu_->addAction(TrQ(Msg::kEntreeDUneSequence), this, &TTavorixMain::EntreeDUneSequenceClick);
    entry->setObjectName(QStringLiteral("EntreeDUneSequence"));
    fileMenu_->addSeparator();
    save_ = fileMenu_->addAction(ToQString(Fr("Enregistrer")), this, &TTavorixMain::EnregistrerClick);
    save_->setObjectName(QStringLiteral("Enregistrer"));
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAs_ = fileMenu_->addAction(TrQ(Msg::kEnregistrerSous), this, &TTavorixMain::EnregistrerSousClick);
    saveAs_->setObjectName(QStringLiteral("EnregistrerSous"));
    saveAs_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    saveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    rastopMenu_ = fileMenu_->addMenu(TrQ(Msg::kMontrerLesComparaisonsDansUnFichierRasto));
    rastopMenu_->setObjectName(QStringLiteral("MontrerComparaisonsRastop"));
    rastopMenu_->setEnabled(false); // one item per PDB reference, filled by the comparison commands
    recentMenu_ = fileMenu_->addMenu(QStringLiteral("Fichiers récents"));
    recentMenu_->setObjectName(QStringLiteral("FichiersRecents"));
    RebuildRecentMenu();
    // The document in front, even while a tool window has the focus.
    closeDocument_ = fileMenu_->addAction(TrQ(Msg::kFermer), this, [this] {
        if (QMdiSubWindow* sub = mdi_->currentSubWindow()) sub->close();
    });
    closeDocument_->setObjectName(QStringLiteral("FermerDocument"));
    closeDocument_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    closeDocument_->setEnabled(false); // while a document window is in front
    fileMenu_->addSeparator();
    QAction* quit = fileMenu_->addAction(TrQ(Msg::kQuitter), this, &TTavorixMain::QuitterClick);
    quit->setObjectName(QStringLiteral("Quitter"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    documentMenu_ = menuBar()->addMenu(TrQ(Msg::kDocument));
    documentMenu_->addAction(TrQ(Msg::kCodeGenetique), this, &TTavorixMain::CodeGenetiqueClick)
        ->setObjectName(QStringLiteral("CodeGenetique"));
    documentMenu_->addAction(TrQ(Msg::kSymbolesUtilises), this, &TTavorixMain::SymbolesUtilisesClick)
        ->setObjectName(QStringLiteral("SymbolesUtilises"));
    documentMenu_->addSeparator();
    documentMenu_->addAction(QStringLiteral("Fenêtre de dessin"), this, &TTavorixMain::FenetreDeDessinClick)
        ->setObjectName(QStringLiteral("FenetreDeDessin"));
    documentMenu_->addAction(TrQ(Msg::kFenetreDActionEnzymatique), this, &TTavorixMain::FenetreDActionEnzymatiqueClick)
        ->setObjectName(QStringLiteral("FenetreDActionEnzymatique"));

    // The notepad is shown by the menu title itself: an action of the bar,
    // which opens no empty drop-down over the notepad.
    menuBar()
        ->addAction(QStringLiteral("Bloc-note"), this, &TTavorixMain::BlocNoteClick)
        ->setObjectName(QStringLiteral("BlocNote"));
    // The document windows: each listed by its title, checked when in front.
    windowMenu_ = menuBar()->addMenu(QStringLiteral("Fenêtre"));
    windowMenu_->setObjectName(QStringLiteral("MenuFenetre"));
    // Rebuilt each time the menu opens, so window titles and their order are current.
    connect(windowMenu_, &QMenu::aboutToShow, this, &TTavorixMain::FillWindowMenu);
    FillWindowMenu();
    helpMenu_ = menuBar()->addMenu(TrQ(Msg::kAide));
    QAction* guide = helpMenu_->addAction(QStringLiteral("Guide de Tavorix"), this, &TTavorixMain::GuideDeTavorixClick);
    guide->setObjectName(QStringLiteral("GuideDeTavorix"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    // Application-wide, so F1 works while a tool window or the guide has the focus.
    guide->setShortcutContext(Qt::ApplicationShortcut);
    helpMenu_->addAction(TrQ(Msg::kAProposDe), this, &TTavorixMain::ShowAbout)
        ->setObjectName(QStringLiteral("AProposDe"));
    // Called after every title of the bar exists, because WithMnemonics receives the whole list of
    // titles at once.
    GiveMenuMnemonics();

    // F10 opens the first menu, as on the desktop.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        menuBar()->setFocus(Qt::ShortcutFocusReason);
        menuBar()->setActiveAction(fileMenu_->menuAction());
    });
}

// The result is read index by index against the bar's actions, so WithMnemonics must keep their
// count and order. Only titles it changed are rewritten.
void TTavorixMain::GiveMenuMnemonics() {
    std::vector<std::string> titles;
    const QList<QAction*> actions = menuBar()->actions();
    for (QAction* action : actions)
        titles.push_back(FromQString(action->text()));
    const std::vector<std::string> marked = WithMnemonics(titles);
    for (int i = 0; i < actions.size(); ++i)
        if (marked[i] != titles[i]) actions[i]->setText(ToQString(marked[i]));
}

void TTavorixMain::BuildToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Outils"));
    bar->setObjectName(QStringLiteral("BarreOutils"));
    // These are the first two File actions, Charger and Ajouter, so their order in BuildMenus
    // decides what the tool bar shows.
    bar->addAction(fileMenu_->actions().at(0));
    bar->addAction(fileMenu_->actions().at(1));
    bar->addAction(saveAs_);
    bar->addSeparator();
    QAction* copy = bar->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), TrQ(Msg::kCopier));
    copy->setObjectName(QStringLiteral("CopierTexte"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::ApplicationShortcut);
    // The standard copy of the focused text field's selection, enabled while
    // the focused control is one that copies.
    const auto canCopy = [] {
        const QWidget* focus = QApplication::focusWidget();
        // A control counts as copying when its meta-object has a copy() method, as the slots of
        // QLineEdit and QPlainTextEdit do.
        return focus != nullptr && focus->metaObject()->indexOfMethod("copy()") >= 0;
    };
    connect(copy, &QAction::triggered, this, [canCopy] {
        // The check runs again at trigger time, since the focus may have moved. invokeMethod then
        // calls copy by name on the focused control.
        if (canCopy()) QMetaObject::invokeMethod(QApplication::focusWidget(), "copy");
    });
    copy->setEnabled(canCopy());
    // With the action as context object, the connection ends when the action is destroyed.
    connect(qApp, &QApplication::focusChanged, copy, [copy, canCopy] { copy->setEnabled(canCopy()); });
    NameToolBarControls(*bar);
}

void TTavorixMain::NameToolBarControls(QToolBar& bar) {
    // A screen reader reads each button's action; the button that shows the
    // actions a narrow window hides has none of its own.
    for (QToolButton* button : bar.findChildren<QToolButton*>()) {
        if (QAction* action = button->defaultAction())
            button->setAccessibleName(action->text().remove(QLatin1Char('&')));
        else if (button->accessibleName().isEmpty())
            button->setAccessibleName(QStringLiteral("Autres outils"));
    }
}

// The page is reread on each call, so a guide file replaced while the program runs is shown
// afresh. When it cannot be loaded, a warning is shown instead of the window.
void TTavorixMain::GuideDeTavorixClick() {
    const std::filesystem::path file = GuideFile();
    if (!guide_->Load(file)) {
        messages_->Show(Fr("Le guide de Tavorix est introuvable : il manque le fichier guide/guide.html du dossier "
                           "des données de Tavorix."),
                        MessageIcon::Warning);
        return;
    }
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

void TTavorixMain::ShowAbout() {
    QMessageBox::about(this, TrQ(Msg::kAProposDe) + QStringLiteral(" Tavorix"), ToQString(AboutText()));
}

// Must be called after construction, because it reads the enzyme choice made in CreateToolWindows.
// Until then settings_ is null, and the recent list is neither read nor saved.
void TTavorixMain::UseSettings(std::unique_ptr<QSettings> settings) {
    settings_ = std::move(settings);
    std::vector<std::filesystem::path> files;
    for (const QString& file : settings_->value(QStringLiteral("fichiersRecents")).toStringList())
        files.push_back(QStringToPath(file));
    // RebuildRecentMenu also writes the restored list straight back to the settings.
    recentFiles_.Restore(files);
    RebuildRecentMenu();
    // The enzyme choice opens with the filters last used.
    TCHoixEnz* choice = enzymeWindows_->Choice();
    (void)choice->RestaurerFiltres(settings_->value(QStringLiteral("filtresEnzymes")).toString().toStdString());
    // Each later change of the enzyme filters is stored at once, provided settings exist.
    choice->filtresChanges = [this](const std::string& line) {
        if (settings_) settings_->setValue(QStringLiteral("filtresEnzymes"), QString::fromStdString(line));
    };
}

void TTavorixMain::RememberRecentFile(const std::filesystem::path& file) {
    recentFiles_.Add(file);
    RebuildRecentMenu();
}

// Saving before refilling keeps the stored list and the menu alike on every path that edits
// recentFiles_.
void TTavorixMain::RebuildRecentMenu() {
    SaveRecentFiles();
    FillRecentMenu();
}

void TTavorixMain::SaveRecentFiles() {
    // Before UseSettings there is nothing to write to.
    if (!settings_) return;
    QStringList files;
    for (const auto& recent : recentFiles_.Files())
        files << PathToQString(recent);
    settings_->setValue(QStringLiteral("fichiersRecents"), files);
}

void TTavorixMain::FillRecentMenu() {
    recentMenu_->clear();
    // Each item shows the file name with the full path as its tooltip. Its lambda keeps its own
    // copy of the path.
    for (const auto& file : recentFiles_.Files()) {
        QAction* item = recentMenu_->addAction(PathToQString(file.filename()));
        item->setToolTip(PathToQString(file));
        connect(item, &QAction::triggered, this, [this, file] {
            // A file gone since it was remembered is reported, removed from the list, and the list
            // is saved and the menu refilled.
            if (std::filesystem::exists(file)) {
                OpenChosen({file}, false);
                return;
            }
            messages_->Show(Fr("Ce fichier n'existe plus : ") + Utf8ToCp1252(file.string()), MessageIcon::Warning);
            recentFiles_.Remove(file);
            RebuildRecentMenu();
        });
    }
    // An empty list disables the submenu rather than showing it empty.
    recentMenu_->setEnabled(!recentFiles_.Files().empty());
}

void TTavorixMain::CreateToolWindows() {
    // Tool windows and dialogs are created here once, hidden, in this order,
    // by the issues that build them: enzyme choice, sequence entry, genetic
    // code, symbols, sequence information, copy options, digestion, motif
    // search, drawing sheet, printing, text entry, map display options,
    // annotation, notepad, comparison options, hetero-group choice, enzyme
    // search. Each registers its key policy with RegisterToolWindow (the
    // digestion window with SetDigestionWindow).
    entryDialog_ = new TSaisieSeq(this);
    geneticCode_ = new TCodeGenet(this);
    RegisterToolWindow(geneticCode_, KeyPolicy::BlocksWhenActive);
    guide_ = new TGuideWindow(this);
    RegisterToolWindow(guide_, KeyPolicy::BlocksWhenActive);
    symbols_ = new TCodage(this);
    RegisterToolWindow(symbols_, KeyPolicy::BlocksWhenActive);
    sequenceCommands_ = std::make_unique<TSequenceCommands>(this, [this]() -> UserMessages& { return *messages_; });
    // The init-capture copies the commands object into the extension, which wires each sequence
    // window, existing or later, through that copy.
    AddSequenceWindowExtension([commands = *sequenceCommands_](TChildSeqGen& window) { commands.Wire(window); });
    // Modal dialogs block keys from the router while they are visible; tool windows block them
    // only while they are the active window.
    for (QWidget* dialog : sequenceCommands_->ModalDialogs())
        RegisterToolWindow(dialog, KeyPolicy::BlocksWhenVisible);
    for (QWidget* tool : sequenceCommands_->ToolWindows())
        RegisterToolWindow(tool, KeyPolicy::BlocksWhenActive);
    drawingSheet_ = new TFeuilleDessin([this]() -> UserMessages& { return *messages_; }, workbench_.Sheet(), this);
    RegisterToolWindow(drawingSheet_, KeyPolicy::BlocksWhenActive);
    // Lets ConfirmLosingWork ask about and save the drawing through two functions. Both return
    // false once the sheet is gone.
    SetDrawingWork([this] { return drawingSheet_ && drawingSheet_->HasObjects(); },
                   [this] { return drawingSheet_ && drawingSheet_->EnregistrerCommeFichierDImageClick(); });
    enzymeWindows_ = new TEnzymeWindows(
        this, [this]() -> FileDialogs& { return *dialogs_; }, [this]() -> UserMessages& { return *messages_; });
    RegisterToolWindow(enzymeWindows_->Choice(), KeyPolicy::BlocksWhenVisible);
    RegisterToolWindow(enzymeWindows_->Choice()->Recherche(), KeyPolicy::BlocksWhenVisible);
    RegisterToolWindow(enzymeWindows_->Pcr(), KeyPolicy::BlocksWhenActive);
    // The digestion window serves both as the window KeyTarget checks and as the receiver of its
    // keys.
    SetDigestionWindow(enzymeWindows_->Digestion(), enzymeWindows_->Digestion());
    // "Fenêtre d'action enzymatique" shows a digestion: disabled until one is prepared.
    if (QAction* digestion = findChild<QAction*>(QStringLiteral("FenetreDActionEnzymatique"))) {
        digestion->setEnabled(enzymeWindows_->DigestionReady());
        // The action's enabled state then follows the readiness signal.
        connect(enzymeWindows_, &TEnzymeWindows::digestionPreteChanged, digestion, &QAction::setEnabled);
    }
    // Pictures and maps coming from the enzyme windows reach the sheet only while it exists.
    enzymeWindows_->SetDrawingSheet(
        [this](const QImage& picture, const QString& name) {
            if (drawingSheet_) drawingSheet_->AddPicture(picture, name);
        },
        [this](const TInFoSequence& map, QSize size) {
            if (drawingSheet_) drawingSheet_->AddSequenceMap(map, size.width(), size.height());
        });
    InstallAlignmentCommands();

    notepad_ = new TNotes(this);
    RegisterToolWindow(notepad_, KeyPolicy::BlocksWhenActive);
}

// The window is kept for KeyTarget's checks and is also passed to NommerLesBarresDeDefilement.
void TTavorixMain::RegisterToolWindow(QWidget* window, KeyPolicy policy) {
    toolWindows_.push_back({window, policy});
    NommerLesBarresDeDefilement(*window);
}

void TTavorixMain::SetDigestionWindow(QWidget* window, TKeyReceiver* receiver) {
    digestionWindow_ = window;
    digestionReceiver_ = receiver;
}

// Gives where TKeyRouter sends a key, or null to leave the key to its normal path. Any modal
// widget, popup or open sequence entry stops routing. Next, any registered tool window stops it
// when its policy condition holds: the genetic code window blocks while active, and the enzyme
// choice blocks while merely visible. After that, a visible digestion window wins, and otherwise
// the active document window receives the key if it accepts keys.
TKeyReceiver* TTavorixMain::KeyTarget() const {
    // An open menu or dialog keeps its keys.
    if (workbench_.EntryOpen() || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr)
        return nullptr;
    for (const ToolWindow& tool : toolWindows_) {
        // A tool window destroyed meanwhile reads null and is skipped.
        if (!tool.window) continue;
        if (tool.policy == KeyPolicy::BlocksWhenVisible ? tool.window->isVisible() : tool.window->isActiveWindow())
            return nullptr;
    }
    // Keys typed in another top-level window (a dialog, a tool window) are its own.
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active != this && !digestionWindow_)
        return nullptr;
    if (digestionWindow_ && digestionWindow_->isVisible()) return digestionReceiver_;
    TDocumentWindow* document = DocumentOf(mdi_->activeSubWindow());
    if (document == nullptr || !document->AcceptsKeys()) return nullptr;
    return document;
}

// Relies on NewSequenceDocument having made the window through DocumentAdded before it returns,
// since the result is dereferenced.
TChildSeqGen& TTavorixMain::EnsureSequenceWindow() {
    if (!SequenceWindow()) workbench_.NewSequenceDocument(); // its window comes with it (DocumentAdded)
    return *SequenceWindow();
}

// Every kind other than Sequences gets an alignment window.
void TTavorixMain::DocumentAdded(DocumentId document, DocumentKind kind) {
    if (kind == DocumentKind::Sequences)
        MakeSequenceWindow(document);
    else
        MakeAlignmentWindow(document);
}

void TTavorixMain::RowsLoaded(DocumentId document) {
    // These observer calls reach only a window of the matching type; a document without a window,
    // or a window of the other kind, is left alone.
    if (auto* window = qobject_cast<TChildSeqGen*>(WindowOf(document))) window->RowsLoaded();
}

void TTavorixMain::RowsChanged(DocumentId document) {
    if (auto* window = qobject_cast<TChildSeqGen*>(WindowOf(document))) window->RowsChanged();
}

void TTavorixMain::AlignmentReplaced(DocumentId document) {
    if (auto* window = qobject_cast<TChildSeqAlign*>(WindowOf(document))) window->AlignmentReplaced();
}

void TTavorixMain::TitlesChanged() {
    // Titles come from the workbench for every window at once, then the Window menu is rebuilt so
    // its items show them.
    for (const auto& [document, window] : windows_)
        if (window) window->setWindowTitle(ToQString(workbench_.Title(document)));
    FillWindowMenu();
}

void TTavorixMain::MoleculesChanged() { RebuildRastopMenu(); }

void TTavorixMain::MakeSequenceWindow(DocumentId document) {
    auto* window = new TChildSeqGen([this]() -> UserMessages& { return *messages_; }, workbench_, document);
    // Extensions run before the first Redraw and before the window joins the area, so each wired
    // command is in place when it is first shown.
    for (const auto& extension : sequenceExtensions_)
        extension(*window);
    window->Redraw();
    // The new window becomes the remembered sequence window, which Save, drawing and
    // EnsureSequenceWindow then use.
    sequenceWindow_ = window;
    windows_[document] = window;
    window->setWindowTitle(ToQString(workbench_.Title(document)));
    QAction* draw = window->Command(SeqCommand::DrawSequence);
    connect(draw, &QAction::triggered, this, [this, window] { DrawSequencesOf(window); });
    // Drawing is offered only while at least one row is checked.
    window->SetAvailability(SeqCommand::DrawSequence, [window] { return window->View().AnyChecked(); });
    if (enzymeWindows_) enzymeWindows_->WireSequenceWindow(*window);
    WireAlignmentCommand(*window);
    QMdiSubWindow* sub = AddDocument(window);
    window->installEventFilter(this); // asks before a close loses changed sequences
    // The document goes with its window.
    connect(window, &QObject::destroyed, this, [this, document] {
        // The entry is erased first, then the workbench document is closed.
        windows_.erase(document);
        workbench_.CloseDocument(document);
    });
    connect(window, &TChildSeqGen::sequencesChanged, this, &TTavorixMain::UpdateSaveAs);
    connect(window, &TChildSeqGen::heightWanted, sub, [this, sub](int height) {
        // A maximised or minimised window keeps its size: its bottom line stays in sight.
        if (sub->isMaximized() || sub->isMinimized()) return;
        // The wanted height is for the content; the frame's extra height is added and the total
        // capped at the area. Example: 300 wanted, a 320 frame around a 290 widget, area 500: 300
        // + 30 = 330.
        sub->resize(sub->width(), std::min(height + sub->height() - sub->widget()->height(), mdi_->height()));
    });
}

// Both the widget and its frame are deleted when closed.
QMdiSubWindow* TTavorixMain::AddDocument(QWidget* document) {
    document->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = mdi_->addSubWindow(document);
    sub->setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(document, &QObject::destroyed, this, [this] {
        // Queued, so the refresh runs after the destruction has finished rather than inside it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                MergeMenusOf(mdi_->activeSubWindow());
                UpdateSaveAs();
                FillWindowMenu();
            },
            Qt::QueuedConnection);
    });
    // Placed before show, so the window appears at its final geometry.
    PlaceDocument(sub);
    sub->show();
    mdi_->setActiveSubWindow(sub);
    FillWindowMenu();
    return sub;
}

// The first window spans the area's width at half the area's height, never below 200. Later
// windows stack below the lowest one while 150 pixels remain, and otherwise cascade. Example: an
// area 800 high gives height 400. The first goes at y 0, the second at y 400 with height 400, and
// a third, with 950 past 800, cascades.
void TTavorixMain::PlaceDocument(QMdiSubWindow* sub) {
    const int areaWidth = std::max(200, mdi_->viewport()->width() - 4);
    const int areaHeight = std::max(200, mdi_->viewport()->height());
    const int height = std::max(200, mdi_->height() / 2);
    QList<QMdiSubWindow*> others = mdi_->subWindowList();
    others.removeAll(sub);
    if (others.isEmpty()) {
        sub->setGeometry(0, 0, areaWidth, height);
        lastPlaced_ = sub;
        return;
    }
    // Under the others while a useful height is left there.
    int bottom = 0;
    for (const QMdiSubWindow* other : others)
        bottom = std::max(bottom, other->y() + other->height());
    constexpr int kUsefulHeight = 150;
    if (bottom + kUsefulHeight <= areaHeight) {
        sub->setGeometry(0, bottom, areaWidth, std::min(height, areaHeight - bottom));
        lastPlaced_ = sub;
        return;
    }
    // Else over them, one title bar lower and to the right of the last one
    // placed, never on a corner another window already holds.
    const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub) + 6;
    // Starts one step below and right of the last window placed, or at (step, step) when there is
    // none.
    QPoint corner = lastPlaced_ && lastPlaced_ != sub ? lastPlaced_->pos() + QPoint(step, step) : QPoint(step, step);
    const auto taken = [&others](QPoint at) {
        return std::any_of(others.begin(), others.end(),
                           [at](const QMdiSubWindow* other) { return other->pos() == at; });
    };
    // At most 64 diagonal moves. A corner past the bottom or right edge wraps to the top at x =
    // step times (tries mod 4). Example: with step 30, successive wraps land at x 0, 30, 60, 90,
    // then 0 again.
    for (int tries = 0;
         tries < 64 && (taken(corner) || corner.y() + kUsefulHeight > areaHeight || corner.x() + 200 > areaWidth);
         ++tries) {
        corner += QPoint(step, step);
        if (corner.y() + kUsefulHeight > areaHeight || corner.x() + 200 > areaWidth)
            corner = QPoint(step * (tries % 4), 0);
    }
    // Width stays at least 200 and height at least 150, even when that reaches past the area's
    // edge.
    sub->setGeometry(corner.x(), corner.y(), std::max(200, areaWidth - corner.x()),
                     std::max(kUsefulHeight, std::min(height, areaHeight - corner.y())));
    lastPlaced_ = sub;
}

// Cleared and rebuilt from the area's list. Cascade and Mosaïque are always present but disabled
// without windows. Window items are numbered from 1 in area order, and that number in the object
// name is what MergeMenusOf reads back.
void TTavorixMain::FillWindowMenu() {
    if (!windowMenu_) return;
    windowMenu_->clear();
    const QList<QMdiSubWindow*> subs = mdi_->subWindowList();
    QAction* cascade = windowMenu_->addAction(QStringLiteral("Cascade"), mdi_, &QMdiArea::cascadeSubWindows);
    cascade->setObjectName(QStringLiteral("FenetresEnCascade"));
    cascade->setEnabled(!subs.isEmpty());
    QAction* tile = windowMenu_->addAction(QStringLiteral("Mosaïque"), mdi_, &QMdiArea::tileSubWindows);
    tile->setObjectName(QStringLiteral("FenetresEnMosaique"));
    tile->setEnabled(!subs.isEmpty());
    if (subs.isEmpty()) return;
    windowMenu_->addSeparator();
    QMdiSubWindow* active = mdi_->activeSubWindow();
    int number = 0;
    for (QMdiSubWindow* sub : subs) {
        ++number;
        // The first nine are chosen with their digit.
        const QString title = sub->windowTitle();
        // Example: the third window reads "&3 Title", so pressing 3 picks it; the tenth reads "10
        // Title" with no mnemonic.
        QAction* item = windowMenu_->addAction(number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                                           : QStringLiteral("%1 %2").arg(number).arg(title));
        item->setObjectName(QStringLiteral("Fenetre%1").arg(number));
        item->setCheckable(true);
        item->setChecked(sub == active);
        item->setEnabled(sub != active); // the window in front is where the user already is
        // The sub-window is held through a QPointer, so an item whose window has closed does
        // nothing.
        connect(item, &QAction::triggered, this, [this, item, sub = QPointer<QMdiSubWindow>(sub)] {
            if (!sub) return;
            if (sub->isMinimized()) sub->showNormal();
            // Once the menu has closed and given the frame its activation back.
            QMetaObject::invokeMethod(
                this,
                [this, sub] {
                    if (!sub) return;
                    mdi_->setActiveSubWindow(sub);
                    sub->raise();
                    sub->widget()->setFocus(Qt::OtherFocusReason);
                },
                Qt::QueuedConnection);
            // The window is activated at once, and again by the queued call once the menu has
            // gone.
            mdi_->setActiveSubWindow(sub);
            sub->raise();
            // The check follows the window in front (the menu is not rebuilt
            // under the item being chosen).
            for (QAction* other : windowMenu_->actions())
                if (other->isCheckable()) {
                    other->setChecked(other == item);
                    other->setEnabled(other != item);
                }
        });
    }
}

QMdiSubWindow* TTavorixMain::SubWindowOf(QWidget* document) const {
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->widget() == document) return sub;
    return nullptr;
}

// Remembers the front window by its kind and makes its document the workbench's current one. Other
// widgets change nothing.
void TTavorixMain::MakeFront(QMdiSubWindow* sub) {
    if (sub == nullptr) return;
    if (auto* sequences = qobject_cast<TChildSeqGen*>(sub->widget())) {
        sequenceWindow_ = sequences;
        workbench_.SetCurrent(sequences->Document());
    } else if (auto* alignment = qobject_cast<TChildSeqAlign*>(sub->widget())) {
        alignmentWindow_ = alignment;
        workbench_.SetCurrent(alignment->Document());
    }
}

// Runs on each activation change, including a null argument. Removes the previous document's
// merged menus, inserts the new document's menus before Document, then recomputes the bar's
// mnemonics and the save actions.
void TTavorixMain::MergeMenusOf(QMdiSubWindow* active) {
    MakeFront(active);
    const QList<QAction*> items = windowMenu_->actions();
    const QList<QMdiSubWindow*> subs = mdi_->subWindowList();
    for (QAction* item : items)
        if (item->isCheckable()) {
            // Items follow the area's order: "FenetreN" is its Nth window.
            const int index = item->objectName().mid(7).toInt() - 1;
            const bool inFront = active != nullptr && index >= 0 && index < subs.size() && subs[index] == active;
            item->setChecked(inFront);
            item->setEnabled(!inFront);
        }
    // The QPointer skips menus already deleted with their document window.
    for (const QPointer<QAction>& action : mergedMenus_)
        if (action) menuBar()->removeAction(action);
    mergedMenus_.clear();
    TDocumentWindow* document = DocumentOf(active);
    closeDocument_->setEnabled(document != nullptr);
    if (document == nullptr) return;
    // "Fermer" of the menu bar closes the document with Ctrl+W; the same key
    // on the window's own menu would make it ambiguous, so that it did nothing.
    if (QMenu* own = active->systemMenu())
        for (QAction* action : own->actions())
            if (QList<QKeySequence> keys = action->shortcuts(); keys.removeAll(closeDocument_->shortcut()) > 0)
                action->setShortcuts(keys);
    // Inserted before the Document menu, in the order the window returns them.
    for (QMenu* menu : document->DocumentMenus()) {
        menuBar()->insertAction(documentMenu_->menuAction(), menu->menuAction());
        mergedMenus_.push_back(menu->menuAction());
    }
    GiveMenuMnemonics();
    UpdateSaveAs();
}

// Follows the active document; when no document window is active, as with a tool window in front,
// it follows the remembered sequence window. currentSubWindow stays set while another top-level
// window has the focus, so Fermer uses it. Enregistrer follows Enregistrer sous.
void TTavorixMain::UpdateSaveAs() {
    TDocumentWindow* document = DocumentOf(mdi_->activeSubWindow());
    if (document == nullptr && SequenceWindow()) document = SequenceWindow();
    saveAs_->setEnabled(document != nullptr && document->HasContentToSave());
    closeDocument_->setEnabled(DocumentOf(mdi_->currentSubWindow()) != nullptr);
    save_->setEnabled(saveAs_->isEnabled());
}

// The filter lists only routes that currently have a reader, and the dialog starts in the
// configured open folder. An empty choice opens nothing.
void TTavorixMain::Open(bool add) {
    // Files that no window can open are not offered.
    const std::string filter = FilterOfOpenableFiles(
        Tr(Msg::kFiltreOuverture), [this](FileRoute route) { return bool(readers_[static_cast<int>(route)]); });
    OpenChosen(dialogs_->OpenFiles(filter, configuration_.openFolder), add);
}

void TTavorixMain::OpenChosen(const std::vector<std::filesystem::path>& files, bool add) {
    // "Charger" opens a new window beside the others: no rows are lost, so nothing is asked.
    OpenFiles(files, add);
}

// Files open in the given order. After the first sequence or PDB file, the rest are added to its
// document. Example: Charger with a.fasta and b.fasta puts a in a new document and adds b to it. A
// file without a reader is reported and skipped while the loop goes on.
void TTavorixMain::OpenFiles(const std::vector<std::filesystem::path>& files, bool add) {
    bool adding = add;
    for (const auto& file : files) {
        const FileReader& reader = readers_[static_cast<int>(RouteOf(file))];
        if (!reader) {
            // A kind whose window has no reader (the open dialog does not offer it).
            messages_->Show(Fr("Tavorix ne sait pas ouvrir ce type de fichier : ") +
                                Utf8ToCp1252(file.filename().string()),
                            MessageIcon::Warning);
        } else {
            if (!reader(*this, file, adding)) break; // a file error or a cancel ends the command
            // Only a successful open enters the recent list.
            RememberRecentFile(file);
            // The sequence files after the first go into the document it
            // made; an alignment among them is a window of its own.
            if (RouteOf(file) == FileRoute::Sequences || RouteOf(file) == FileRoute::Pdb) adding = true;
        }
        UpdateSaveAs();
    }
}

bool TTavorixMain::OpenThroughWorkbench(const std::filesystem::path& file, bool add) {
    const FileOpenResult result = workbench_.OpenFile(file, add);
    switch (result.reason) {
    // A cancel ends the command without any message.
    case FileOpenReason::Cancelled:
        return false;
    case FileOpenReason::NothingInFile: {
        // A file without any sequence (an empty file) says so, then the
        // others chosen with it are read.
        std::vector<std::string> lines = result.warnings;
        lines.push_back(result.text);
        // Warnings and the text are shown together, and true lets the next chosen file be read.
        messages_->Show(JoinedLines(lines), MessageIcon::Warning);
        return true;
    }
    case FileOpenReason::NoReader:
    case FileOpenReason::Failed:
    case FileOpenReason::Opened:
        break;
    }
    // What a damaged file lost, or a text that reads as no sequence file, is
    // said; the rest is loaded.
    if (!result.warnings.empty()) messages_->Show(JoinedLines(result.warnings), MessageIcon::Warning);
    // A failure shows its text as an error, after any warnings, and stops the remaining files.
    if (!result.Ok()) {
        messages_->Show(result.text, MessageIcon::Error);
        return false;
    }
    if (!result.statusLine.empty()) statusBar()->showMessage(ToQString(result.statusLine));
    if (!result.document) return true; // an entry without any chain
    // The document's window comes to the front, and sequence and PDB windows are stretched to the
    // area's right edge.
    if (QMdiSubWindow* sub = SubWindowOf(WindowOf(result.document))) {
        mdi_->setActiveSubWindow(sub);
        if (result.route == FileRoute::Sequences || result.route == FileRoute::Pdb) FitWidth(sub);
    }
    return true;
}

void TTavorixMain::ChargerDesSequencesClick() { Open(false); }
void TTavorixMain::AjouterDesSequencesClick() { Open(true); }
// EntryOpen is set for the whole modal dialog, so KeyTarget routes no keys meanwhile. Only an
// accepted dialog holding at least one sequence reaches the workbench.
void TTavorixMain::EntreeDUneSequenceClick() {
    workbench_.SetEntryOpen(true);
    if (entryDialog_->exec() == QDialog::Accepted && !entryDialog_->Result().empty()) {
        const DocumentId document = workbench_.AddEnteredSequences(entryDialog_->Result());
        if (QMdiSubWindow* sub = SubWindowOf(WindowOf(document))) {
            mdi_->setActiveSubWindow(sub);
            FitWidth(sub);
        }
    }
    UpdateSaveAs();
    workbench_.SetEntryOpen(false);
}

void TTavorixMain::EnregistrerSousClick() { SaveDocumentAs(mdi_->activeSubWindow()); }

// A window in front that is not a sequence window always asks for a file. With a sequence window
// in front, or no window, SaveSequences rewrites the file in place when it can.
void TTavorixMain::EnregistrerClick() {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    if (active != nullptr && qobject_cast<TChildSeqGen*>(active->widget()) == nullptr) {
        SaveDocumentAs(active);
        return;
    }
    SaveSequences();
}

// Rewrites in place only when the document has a file and RewritableFormatOf gives a format for it
// and its rows; otherwise it goes through Save as. The document is marked saved only after a
// successful write.
bool TTavorixMain::SaveSequences(TChildSeqGen* window) {
    if (window == nullptr) window = SequenceWindow();
    if (window == nullptr) return false;
    const DocumentId document = window->Document();
    const std::filesystem::path file = workbench_.FileOf(document);
    const auto format = file.empty() ? std::nullopt : RewritableFormatOf(file, workbench_.Rows(document));
    if (!format) return SaveSequencesAs(window);
    if (!window->SaveIn(file, *format, *messages_)) return false;
    workbench_.MarkSaved(document);
    return true;
}

// Returns false, saving nothing, for a non-document window, one with nothing to save, or a
// cancelled dialog.
bool TTavorixMain::SaveDocumentAs(QMdiSubWindow* sub) {
    TDocumentWindow* document = DocumentOf(sub);
    if (document == nullptr || !document->HasContentToSave()) return false;
    const auto choice = dialogs_->SaveFile(document->SaveFilter(), Tr(Msg::kEnregistrerSous));
    if (!choice) return false;
    if (!document->SaveTo(choice->file, choice->filterIndex, *messages_)) return false;
    // The writers write the checked rows: unchecked ones stay unsaved.
    if (auto* sequences = qobject_cast<TChildSeqGen*>(sub->widget())) workbench_.MarkSaved(sequences->Document());
    return true;
}

bool TTavorixMain::SaveSequencesAs(TChildSeqGen* window) {
    QMdiSubWindow* sub = SubWindowOf(window ? window : SequenceWindow());
    if (sub == nullptr) return false;
    // Brought to the front before the file dialog opens.
    mdi_->setActiveSubWindow(sub);
    return SaveDocumentAs(sub);
}

bool TTavorixMain::HasUnsavedSequences() const {
    // Only sequence documents count here; alignments are not asked about.
    const std::vector<DocumentId> documents = workbench_.Documents(DocumentKind::Sequences);
    return std::any_of(documents.begin(), documents.end(),
                       [this](DocumentId document) { return workbench_.HasUnsavedChanges(document); });
}

void TTavorixMain::SetDrawingWork(std::function<bool()> hasObjects, std::function<bool()> saveAs) {
    drawingHasObjects_ = std::move(hasObjects);
    saveDrawing_ = std::move(saveAs);
}

// One question covers all unsaved sequence windows, or only the given one, plus the drawing when
// asked for. Don't save gives true and Cancel gives false. With Save, each window is saved in
// turn; the first that fails or is cancelled returns false, and the drawing is saved last.
// Example: two unsaved windows where the second's Save as is cancelled gives false, so the close
// is refused.
bool TTavorixMain::ConfirmLosingWork(bool includingDrawing, TChildSeqGen* only) {
    // The windows whose rows would be lost, in the order they were opened.
    std::vector<TChildSeqGen*> unsaved;
    for (const auto& [document, window] : windows_)
        if (auto* rows = qobject_cast<TChildSeqGen*>(window.data());
            rows != nullptr && (only == nullptr || rows == only) && workbench_.HasUnsavedChanges(document))
            unsaved.push_back(rows);
    const bool sequences = !unsaved.empty();
    const bool drawing = includingDrawing && drawingHasObjects_ && drawingHasObjects_();
    if (!sequences && !drawing) return true;
    switch (messages_->AskSave(UnsavedWorkQuestion(sequences, drawing))) {
    case SaveAnswer::DontSave:
        return true;
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Save:
        break;
    }
    for (TChildSeqGen* window : unsaved)
        if (!SaveSequences(window)) return false;
    return !drawing || (saveDrawing_ && saveDrawing_());
}

void TTavorixMain::closeEvent(QCloseEvent* event) {
    // A refusal ignores the event and the frame stays open.
    if (!quitConfirmed_ && !ConfirmLosingWork(true)) {
        event->ignore();
        return;
    }
    quitConfirmed_ = true; // the windows closing with the frame ask nothing more
    QMainWindow::closeEvent(event);
}

bool TTavorixMain::eventFilter(QObject* watched, QEvent* event) {
    // Installed on each sequence window. Its Close asks about that window only; a refusal ignores
    // the event and stops it there. Once quitting is confirmed, windows closing with the frame
    // pass straight through.
    if (event->type() == QEvent::Close && !quitConfirmed_ && qobject_cast<TChildSeqGen*>(watched) != nullptr &&
        !ConfirmLosingWork(false, static_cast<TChildSeqGen*>(watched))) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TTavorixMain::QuitterClick() { close(); }
namespace {
// Show, raise and activate, so a window already open behind others comes forward with the focus.
void ShowToolWindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

void TTavorixMain::CodeGenetiqueClick() { ShowToolWindow(geneticCode_); }
void TTavorixMain::SymbolesUtilisesClick() { ShowToolWindow(symbols_); }
void TTavorixMain::FenetreDeDessinClick() {
    if (drawingSheet_) drawingSheet_->ShowSheet();
}

// Every checked sequence goes to the drawing sheet as a map, 300 × 300 when
// circular and 300 × 150 when linear, each in free space.
void TTavorixMain::DessinerLaSequenceClick() { DrawSequencesOf(SequenceWindow()); }

void TTavorixMain::DrawSequencesOf(TChildSeqGen* window) {
    // Nothing happens without a window or without a sheet.
    if (window == nullptr || !drawingSheet_) return;
    for (const TSequenceGen* sequence : window->View().CheckedSequences())
        drawingSheet_->AddSequenceMap(TInFoSequence::From(*sequence), 300, sequence->circular ? 300 : 150);
}
void TTavorixMain::FenetreDActionEnzymatiqueClick() {
    if (enzymeWindows_) enzymeWindows_->MontrerDigestion();
}
void TTavorixMain::BlocNoteClick() { ShowToolWindow(notepad_); }

void TTavorixMain::FitDocumentWidths() {
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        FitWidth(sub);
}

// A window reaches the right edge of the area from where it stands.
void TTavorixMain::FitWidth(QMdiSubWindow* sub) {
    // Maximised and minimised windows keep their geometry.
    if (sub->isMaximized() || sub->isMinimized()) return;
    const int width = std::max(200, mdi_->viewport()->width() - 4);
    // Example: with a viewport 1004 wide the width is 1000. A window at x 900 is clamped to 800
    // and gets width 200; one at x -20 moves to 0 and gets width 1000.
    const int left = std::clamp(sub->x(), 0, std::max(0, width - 200));
    sub->setGeometry(left, sub->y(), width - left, sub->height());
}

void TTavorixMain::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted on entry; non-local ones are filtered out at the drop.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TTavorixMain::dropEvent(QDropEvent* event) {
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) files.push_back(QStringToPath(url.toLocalFile()));
    // With no local file the drop is not accepted.
    if (files.empty()) return;
    event->acceptProposedAction();
    // Dropped files are always added, with add true from the first file on.
    OpenFiles(files, true);
}

void TTavorixMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // After the base resize, every document window is stretched to the new width.
    FitDocumentWidths();
}

} // namespace tavorix
