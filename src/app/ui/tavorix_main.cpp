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

TDocumentWindow* DocumentOf(QMdiSubWindow* sub) {
    return sub ? dynamic_cast<TDocumentWindow*>(sub->widget()) : nullptr;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace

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
    qApp->installEventFilter(new TKeyRouter(*this));
    configuration_ = LoadConfiguration(startFolder_);
    workbench_.AddObserver(*this);
    // Long reads run on a worker thread, behind a progress dialog after a moment.
    workbench_.SetLongWork([this](const std::string& label, std::function<void()> work) {
        return RunWithProgress(this, ToQString(label), std::move(work)) == WaitOutcome::Finished;
    });
    for (FileRoute route : {FileRoute::Sequences, FileRoute::Pdb})
        readers_[static_cast<int>(route)] = [](TTavorixMain& main, const std::filesystem::path& file, bool add) {
            return main.OpenThroughWorkbench(file, add);
        };
    CreateToolWindows();
    UpdateSaveAs();
    setAcceptDrops(true); // files dropped here are added, as "Ajouter des séquences" does
}

TTavorixMain::~TTavorixMain() {
    // Closing the children while the frame goes must not merge menus nor
    // touch the members already gone.
    disconnect(mdi_, nullptr, this, nullptr);
    if (sequenceWindow_) {
        sequenceWindow_->removeEventFilter(this);
        disconnect(sequenceWindow_, nullptr, this, nullptr);
    }
    // The document windows go before the workbench whose documents they show.
    workbench_.RemoveObserver(*this);
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        delete sub;
}

TChildSeqGen* TTavorixMain::SequenceWindow() const { return sequenceWindow_.data(); }
TFeuilleDessin* TTavorixMain::DrawingSheet() const { return drawingSheet_.data(); }

void TTavorixMain::AddSequenceWindowExtension(std::function<void(TChildSeqGen&)> extension) {
    if (sequenceWindow_) extension(*sequenceWindow_);
    sequenceExtensions_.push_back(std::move(extension));
}

void TTavorixMain::SetMessages(std::unique_ptr<UserMessages> messages) { messages_ = std::move(messages); }
void TTavorixMain::SetFileDialogs(std::unique_ptr<FileDialogs> dialogs) { dialogs_ = std::move(dialogs); }

void TTavorixMain::SetReader(FileRoute route, FileReader reader) {
    readers_[static_cast<int>(route)] = std::move(reader);
}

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
    helpMenu_ = menuBar()->addMenu(TrQ(Msg::kAide));
    QAction* guide = helpMenu_->addAction(QStringLiteral("Guide de Tavorix"), this, &TTavorixMain::GuideDeTavorixClick);
    guide->setObjectName(QStringLiteral("GuideDeTavorix"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    guide->setShortcutContext(Qt::ApplicationShortcut);
    helpMenu_->addAction(TrQ(Msg::kAProposDe), this, &TTavorixMain::ShowAbout)
        ->setObjectName(QStringLiteral("AProposDe"));
    GiveMenuMnemonics();

    // F10 opens the first menu, as on the desktop.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        menuBar()->setFocus(Qt::ShortcutFocusReason);
        menuBar()->setActiveAction(fileMenu_->menuAction());
    });
}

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
        return focus != nullptr && focus->metaObject()->indexOfMethod("copy()") >= 0;
    };
    connect(copy, &QAction::triggered, this, [canCopy] {
        if (canCopy()) QMetaObject::invokeMethod(QApplication::focusWidget(), "copy");
    });
    copy->setEnabled(canCopy());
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

void TTavorixMain::UseSettings(std::unique_ptr<QSettings> settings) {
    settings_ = std::move(settings);
    std::vector<std::filesystem::path> files;
    for (const QString& file : settings_->value(QStringLiteral("fichiersRecents")).toStringList())
        files.push_back(QStringToPath(file));
    recentFiles_.Restore(files);
    RebuildRecentMenu();
    // The enzyme choice opens with the filters last used.
    TCHoixEnz* choice = enzymeWindows_->Choice();
    (void)choice->RestaurerFiltres(settings_->value(QStringLiteral("filtresEnzymes")).toString().toStdString());
    choice->filtresChanges = [this](const std::string& line) {
        if (settings_) settings_->setValue(QStringLiteral("filtresEnzymes"), QString::fromStdString(line));
    };
}

void TTavorixMain::RememberRecentFile(const std::filesystem::path& file) {
    recentFiles_.Add(file);
    RebuildRecentMenu();
}

void TTavorixMain::RebuildRecentMenu() {
    SaveRecentFiles();
    FillRecentMenu();
}

void TTavorixMain::SaveRecentFiles() {
    if (!settings_) return;
    QStringList files;
    for (const auto& recent : recentFiles_.Files())
        files << PathToQString(recent);
    settings_->setValue(QStringLiteral("fichiersRecents"), files);
}

void TTavorixMain::FillRecentMenu() {
    recentMenu_->clear();
    for (const auto& file : recentFiles_.Files()) {
        QAction* item = recentMenu_->addAction(PathToQString(file.filename()));
        item->setToolTip(PathToQString(file));
        connect(item, &QAction::triggered, this, [this, file] {
            if (std::filesystem::exists(file)) {
                OpenChosen({file}, false);
                return;
            }
            messages_->Show(Fr("Ce fichier n'existe plus : ") + Utf8ToCp1252(file.string()), MessageIcon::Warning);
            recentFiles_.Remove(file);
            RebuildRecentMenu();
        });
    }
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
    AddSequenceWindowExtension([commands = *sequenceCommands_](TChildSeqGen& window) { commands.Wire(window); });
    for (QWidget* dialog : sequenceCommands_->ModalDialogs())
        RegisterToolWindow(dialog, KeyPolicy::BlocksWhenVisible);
    for (QWidget* tool : sequenceCommands_->ToolWindows())
        RegisterToolWindow(tool, KeyPolicy::BlocksWhenActive);
    drawingSheet_ = new TFeuilleDessin([this]() -> UserMessages& { return *messages_; }, this);
    RegisterToolWindow(drawingSheet_, KeyPolicy::BlocksWhenActive);
    SetDrawingWork([this] { return drawingSheet_ && drawingSheet_->HasObjects(); },
                   [this] { return drawingSheet_ && drawingSheet_->EnregistrerCommeFichierDImageClick(); });
    enzymeWindows_ = new TEnzymeWindows(
        this, [this]() -> FileDialogs& { return *dialogs_; }, [this]() -> UserMessages& { return *messages_; });
    RegisterToolWindow(enzymeWindows_->Choice(), KeyPolicy::BlocksWhenVisible);
    RegisterToolWindow(enzymeWindows_->Choice()->Recherche(), KeyPolicy::BlocksWhenVisible);
    RegisterToolWindow(enzymeWindows_->Pcr(), KeyPolicy::BlocksWhenActive);
    SetDigestionWindow(enzymeWindows_->Digestion(), enzymeWindows_->Digestion());
    // "Fenêtre d'action enzymatique" shows a digestion: disabled until one is prepared.
    if (QAction* digestion = findChild<QAction*>(QStringLiteral("FenetreDActionEnzymatique"))) {
        digestion->setEnabled(enzymeWindows_->DigestionReady());
        connect(enzymeWindows_, &TEnzymeWindows::digestionPreteChanged, digestion, &QAction::setEnabled);
    }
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

void TTavorixMain::RegisterToolWindow(QWidget* window, KeyPolicy policy) {
    toolWindows_.push_back({window, policy});
    NommerLesBarresDeDefilement(*window);
}

void TTavorixMain::SetDigestionWindow(QWidget* window, TKeyReceiver* receiver) {
    digestionWindow_ = window;
    digestionReceiver_ = receiver;
}

TKeyReceiver* TTavorixMain::KeyTarget() const {
    // An open menu or dialog keeps its keys.
    if (workbench_.EntryOpen() || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr)
        return nullptr;
    for (const ToolWindow& tool : toolWindows_) {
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

TChildSeqGen& TTavorixMain::EnsureSequenceWindow() {
    if (!sequenceWindow_) workbench_.NewSequenceDocument(); // its window comes with it (DocumentAdded)
    return *sequenceWindow_;
}

void TTavorixMain::DocumentAdded(DocumentId document, DocumentKind kind) {
    if (kind == DocumentKind::Sequences)
        MakeSequenceWindow(document);
    else
        MakeAlignmentWindow(document);
}

void TTavorixMain::RowsLoaded(DocumentId document) {
    if (sequenceWindow_ && sequenceWindow_->Document() == document) sequenceWindow_->RowsLoaded();
}

void TTavorixMain::RowsChanged(DocumentId document) {
    if (sequenceWindow_ && sequenceWindow_->Document() == document) sequenceWindow_->RowsChanged();
}

void TTavorixMain::AlignmentReplaced(DocumentId document) {
    if (alignmentWindow_ && alignmentWindow_->Document() == document) alignmentWindow_->AlignmentReplaced();
}

void TTavorixMain::MoleculesChanged() { RebuildRastopMenu(); }

void TTavorixMain::MakeSequenceWindow(DocumentId document) {
    auto* window = new TChildSeqGen([this]() -> UserMessages& { return *messages_; }, workbench_, document);
    for (const auto& extension : sequenceExtensions_)
        extension(*window);
    window->Redraw();
    sequenceWindow_ = window;
    QAction* draw = window->Command(SeqCommand::DrawSequence);
    connect(draw, &QAction::triggered, this, &TTavorixMain::DessinerLaSequenceClick);
    window->SetAvailability(SeqCommand::DrawSequence, [window] { return window->View().AnyChecked(); });
    if (enzymeWindows_) enzymeWindows_->WireSequenceWindow(*window);
    WireAlignmentCommand(*window);
    QMdiSubWindow* sub = AddDocument(window);
    window->installEventFilter(this); // asks before a close loses changed sequences
    // The document goes with its window.
    connect(window, &QObject::destroyed, this, [this, document] { workbench_.CloseDocument(document); });
    connect(window, &TChildSeqGen::sequencesChanged, this, &TTavorixMain::UpdateSaveAs);
    connect(window, &TChildSeqGen::heightWanted, sub, [this, sub](int height) {
        // A maximised or minimised window keeps its size: its bottom line stays in sight.
        if (sub->isMaximized() || sub->isMinimized()) return;
        sub->resize(sub->width(), std::min(height + sub->height() - sub->widget()->height(), mdi_->height()));
    });
}

QMdiSubWindow* TTavorixMain::AddDocument(QWidget* document) {
    document->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = mdi_->addSubWindow(document);
    sub->setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(document, &QObject::destroyed, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                MergeMenusOf(mdi_->activeSubWindow());
                UpdateSaveAs();
            },
            Qt::QueuedConnection);
    });
    // A second document (the alignment window) opens just under the sequence window.
    int top = 0;
    if (QMdiSubWindow* sequences =
            sequenceWindow_ && document != sequenceWindow_ ? SubWindowOf(sequenceWindow_) : nullptr)
        top = sequences->y() + sequences->height();
    sub->setGeometry(0, top, std::max(200, mdi_->viewport()->width() - 4), std::max(200, mdi_->height() / 2));
    sub->show();
    mdi_->setActiveSubWindow(sub);
    return sub;
}

QMdiSubWindow* TTavorixMain::SubWindowOf(QWidget* document) const {
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->widget() == document) return sub;
    return nullptr;
}

void TTavorixMain::MergeMenusOf(QMdiSubWindow* active) {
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
    for (QMenu* menu : document->DocumentMenus()) {
        menuBar()->insertAction(documentMenu_->menuAction(), menu->menuAction());
        mergedMenus_.push_back(menu->menuAction());
    }
    GiveMenuMnemonics();
    UpdateSaveAs();
}

void TTavorixMain::UpdateSaveAs() {
    TDocumentWindow* document = DocumentOf(mdi_->activeSubWindow());
    if (document == nullptr && sequenceWindow_) document = sequenceWindow_;
    saveAs_->setEnabled(document != nullptr && document->HasContentToSave());
    closeDocument_->setEnabled(DocumentOf(mdi_->currentSubWindow()) != nullptr);
    save_->setEnabled(saveAs_->isEnabled());
}

void TTavorixMain::Open(bool add) {
    // Files that no window can open are not offered.
    const std::string filter = FilterOfOpenableFiles(
        Tr(Msg::kFiltreOuverture), [this](FileRoute route) { return bool(readers_[static_cast<int>(route)]); });
    OpenChosen(dialogs_->OpenFiles(filter, configuration_.openFolder), add);
}

void TTavorixMain::OpenChosen(const std::vector<std::filesystem::path>& files, bool add) {
    // "Charger" replaces the rows with the first file's sequences.
    if (!add && !files.empty() && RouteOf(files.front()) != FileRoute::ClustalAlignment &&
        RouteOf(files.front()) != FileRoute::AnageneAlignment && !ConfirmLosingWork(false))
        return;
    OpenFiles(files, add);
}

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
            RememberRecentFile(file);
        }
        adding = true;
        UpdateSaveAs();
    }
}

bool TTavorixMain::OpenThroughWorkbench(const std::filesystem::path& file, bool add) {
    const FileOpenResult result = workbench_.OpenFile(file, add);
    switch (result.reason) {
    case FileOpenReason::Cancelled:
        return false;
    case FileOpenReason::NothingInFile: {
        // A file without any sequence (an empty file) says so, then the
        // others chosen with it are read.
        std::vector<std::string> lines = result.warnings;
        lines.push_back(result.text);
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
    if (!result.Ok()) {
        messages_->Show(result.text, MessageIcon::Error);
        return false;
    }
    if (!result.status.empty()) statusBar()->showMessage(ToQString(result.status));
    if (!result.document) return true; // an entry without any chain
    QWidget* window = sequenceWindow_ && sequenceWindow_->Document() == result.document
                          ? static_cast<QWidget*>(sequenceWindow_.data())
                          : static_cast<QWidget*>(alignmentWindow_.data());
    if (QMdiSubWindow* sub = SubWindowOf(window)) mdi_->setActiveSubWindow(sub);
    if (result.route == FileRoute::Sequences || result.route == FileRoute::Pdb) FitDocumentWidths();
    return true;
}

void TTavorixMain::ChargerDesSequencesClick() { Open(false); }
void TTavorixMain::AjouterDesSequencesClick() { Open(true); }
void TTavorixMain::EntreeDUneSequenceClick() {
    workbench_.SetEntryOpen(true);
    if (entryDialog_->exec() == QDialog::Accepted && !entryDialog_->Result().empty()) {
        workbench_.AddEnteredSequences(entryDialog_->Result());
        if (QMdiSubWindow* sub = SubWindowOf(sequenceWindow_)) mdi_->setActiveSubWindow(sub);
        FitDocumentWidths();
    }
    UpdateSaveAs();
    workbench_.SetEntryOpen(false);
}

void TTavorixMain::EnregistrerSousClick() { SaveDocumentAs(mdi_->activeSubWindow()); }

void TTavorixMain::EnregistrerClick() {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    if (active != nullptr && active != SubWindowOf(sequenceWindow_)) {
        SaveDocumentAs(active);
        return;
    }
    SaveSequences();
}

bool TTavorixMain::SaveSequences() {
    if (!sequenceWindow_) return false;
    const DocumentId document = sequenceWindow_->Document();
    const std::filesystem::path file = workbench_.FileOf(document);
    const auto format = file.empty() ? std::nullopt : RewritableFormatOf(file, workbench_.Rows(document));
    if (!format) return SaveSequencesAs();
    if (!sequenceWindow_->SaveIn(file, *format, *messages_)) return false;
    workbench_.MarkSaved(document);
    return true;
}

bool TTavorixMain::SaveDocumentAs(QMdiSubWindow* sub) {
    TDocumentWindow* document = DocumentOf(sub);
    if (document == nullptr || !document->HasContentToSave()) return false;
    const auto choice = dialogs_->SaveFile(document->SaveFilter(), Tr(Msg::kEnregistrerSous));
    if (!choice) return false;
    if (!document->SaveTo(choice->file, choice->filterIndex, *messages_)) return false;
    // The writers write the checked rows: unchecked ones stay unsaved.
    if (sequenceWindow_ && document == static_cast<TDocumentWindow*>(sequenceWindow_.data()))
        workbench_.MarkSaved(sequenceWindow_->Document());
    return true;
}

bool TTavorixMain::SaveSequencesAs() {
    QMdiSubWindow* sub = SubWindowOf(sequenceWindow_);
    if (sub == nullptr) return false;
    mdi_->setActiveSubWindow(sub);
    return SaveDocumentAs(sub);
}

bool TTavorixMain::HasUnsavedSequences() const {
    return sequenceWindow_ && workbench_.HasUnsavedChanges(sequenceWindow_->Document());
}

void TTavorixMain::SetDrawingWork(std::function<bool()> hasObjects, std::function<bool()> saveAs) {
    drawingHasObjects_ = std::move(hasObjects);
    saveDrawing_ = std::move(saveAs);
}

bool TTavorixMain::ConfirmLosingWork(bool includingDrawing) {
    const bool sequences = HasUnsavedSequences();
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
    if (sequences && !SaveSequences()) return false;
    return !drawing || (saveDrawing_ && saveDrawing_());
}

void TTavorixMain::closeEvent(QCloseEvent* event) {
    if (!quitConfirmed_ && !ConfirmLosingWork(true)) {
        event->ignore();
        return;
    }
    quitConfirmed_ = true; // the windows closing with the frame ask nothing more
    QMainWindow::closeEvent(event);
}

bool TTavorixMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == sequenceWindow_.data() && !quitConfirmed_ &&
        !ConfirmLosingWork(false)) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TTavorixMain::QuitterClick() { close(); }
namespace {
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
void TTavorixMain::DessinerLaSequenceClick() {
    if (!sequenceWindow_ || !drawingSheet_) return;
    for (const TSequenceGen* sequence : sequenceWindow_->View().CheckedSequences())
        drawingSheet_->AddSequenceMap(TInFoSequence::From(*sequence), 300, sequence->circular ? 300 : 150);
}
void TTavorixMain::FenetreDActionEnzymatiqueClick() {
    if (enzymeWindows_) enzymeWindows_->MontrerDigestion();
}
void TTavorixMain::BlocNoteClick() { ShowToolWindow(notepad_); }

void TTavorixMain::FitDocumentWidths() {
    const int width = std::max(200, mdi_->viewport()->width() - 4);
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        sub->setGeometry(0, sub->y(), width, sub->height());
}

void TTavorixMain::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TTavorixMain::dropEvent(QDropEvent* event) {
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) files.push_back(QStringToPath(url.toLocalFile()));
    if (files.empty()) return;
    event->acceptProposedAction();
    OpenFiles(files, true);
}

void TTavorixMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitDocumentWidths();
}

} // namespace tavorix
