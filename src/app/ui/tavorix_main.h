#pragma once
// TTavorixMain: the frame of the workbench. It holds the workbench model
// (TWorkbench: the documents and the commands that span windows) and shows
// each document in a window of its own in an MDI area, titled by the
// workbench, each new one beside the others; "Fenêtre" lists, cascades and
// tiles them. It merges the active one's menus between "Fichier" and
// "Document", asks the questions of the open and save commands, routes keys,
// and creates the tool windows once.
#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/configuration.h"
#include "app/file_routing.h"
#include "app/recent_files.h"
#include "app/unsaved_work.h"
#include "app/workbench.h"
#include "core/user_messages.h"
#include "structure/molecule_list.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QAction;
class QSettings;

namespace tavorix {

class FileDialogs;
class TChildSeqAlign;
class TChoixComp;
class TChoixHetero;
class DocumentOpener;
class ProgramLauncher;
class TRefMoleculePDB;
class TChildSeqGen;
class TFeuilleDessin;
class TEnzymeWindows;
class TKeyReceiver;
class TSaisieSeq;
class TCodeGenet;
class TCodage;
class TGuideWindow;
class TNotes;
class TSequenceCommands;

class TTavorixMain : public QMainWindow, private TWorkbenchObserver {
    Q_OBJECT
public:
    // startFolder: the folder the configuration file is read from (the
    // current folder when empty).
    explicit TTavorixMain(const std::filesystem::path& startFolder = {}, QWidget* parent = nullptr);
    ~TTavorixMain() override;

    // Keeps the recent files of "Fichier" in these settings between runs
    // (without it, for tests, the list lives as long as the window).
    void UseSettings(std::unique_ptr<QSettings> settings);
    const TRecentFiles& RecentFiles() const { return recentFiles_; }

    // Test seams: message boxes and file dialogs answered in advance.
    void SetMessages(std::unique_ptr<UserMessages> messages);
    void SetFileDialogs(std::unique_ptr<FileDialogs> dialogs);
    // The desktop's opener of viewer scripts (a fake in tests).
    void SetDocumentOpener(std::unique_ptr<DocumentOpener> opener);
    // Finds and starts RasMol when no program opens viewer scripts (a fake in tests).
    void SetPrograms(std::unique_ptr<ProgramLauncher> programs);
    // The aligner program for this session only (a path or a name on the
    // PATH, run as ClustalW); empty: the usual search.
    void SetAlignerProgram(std::string program) {
        configuration_.aligner = {AlignerKind::ClustalW, std::move(program)};
    }
    // The aligner "Alignement" runs from now on, remembered in the
    // configuration file; a warning says when its program is missing.
    void ChooseAligner(const AlignerChoice& choice);
    // "Document > Aligneur": one checked entry per aligner and "Autre programme...".
    QMenu* AlignerMenu() const { return alignerMenu_; }
    // "Alignement" of the sequence window in front: runs the aligner on the
    // checked rows without blocking, behind a progress dialog that can cancel
    // it; the result opens as a new alignment window.
    void AlignerCocheesClick();
    void AlignSequencesOf(TChildSeqGen* window);
    // The progress dialog of the aligner running now, if any.
    QWidget* AlignerProgressDialog() const;
    UserMessages& Messages() { return *messages_; }
    FileDialogs& Dialogs() { return *dialogs_; }
    // The enzyme choice dialog and the digestion window.
    TEnzymeWindows* EnzymeWindows() const { return enzymeWindows_; }

    // The open algorithm on files already chosen, in order (also used for the
    // files named on the command line). add: "Ajouter" rather than "Charger".
    void OpenFiles(const std::vector<std::filesystem::path>& files, bool add);

    // Readers of the files that later windows own. A reader returns false
    // after reporting a file error, which stops the remaining files.
    using FileReader = std::function<bool(TTavorixMain&, const std::filesystem::path&, bool add)>;
    void SetReader(FileRoute route, FileReader reader);

    // The sequence window in front (the one last active), if any.
    TChildSeqGen* SequenceWindow() const;
    TFeuilleDessin* DrawingSheet() const;
    // Runs on every sequence window this window creates (and on the open one):
    // the commands built on tool windows wire its menu items here.
    void AddSequenceWindowExtension(std::function<void(TChildSeqGen&)> extension);
    TChildSeqGen& EnsureSequenceWindow();
    // The alignment window in front (the one last active), if any.
    TChildSeqAlign* AlignmentWindow() const;
    // The window that shows a document.
    QWidget* WindowOf(DocumentId document) const;
    // "Fenêtre": "Cascade", "Mosaïque", then one item per document window.
    QMenu* WindowMenu() const { return windowMenu_; }
    TChildSeqAlign& EnsureAlignmentWindow();
    TChoixComp* ComparisonChooser() const;
    TChoixHetero* HeteroChooser() const;
    QMdiSubWindow* SubWindowOf(QWidget* document) const;
    // Adds a document window to the MDI area, beside the others: below
    // them while there is room, else one title bar lower and to the right
    // of the one added last, so that every title stays in sight.
    QMdiSubWindow* AddDocument(QWidget* document);
    QMdiArea* DocumentArea() const { return mdi_; }

    // Tool windows and their part in key routing.
    enum class KeyPolicy { BlocksWhenActive, BlocksWhenVisible };
    void RegisterToolWindow(QWidget* window, KeyPolicy policy);
    // The digestion window takes every key while it is visible.
    void SetDigestionWindow(QWidget* window, TKeyReceiver* receiver);
    // Where the key handler sends a key now, or nullptr for its normal way.
    TKeyReceiver* KeyTarget() const;

    const TConfiguration& Configuration() const { return configuration_; }
    const std::filesystem::path& StartFolderPath() const { return startFolder_; }
    QAction* SaveAsAction() const { return saveAs_; }
    QAction* SaveAction() const { return save_; }
    QMenu* FileMenu() const { return fileMenu_; }
    QMenu* DocumentMenu() const { return documentMenu_; }
    QMenu* RastopMenu() const { return rastopMenu_; }
    TSaisieSeq* EntryDialog() const { return entryDialog_; }
    TCodeGenet* GeneticCodeWindow() const { return geneticCode_; }
    TCodage* SymbolsWindow() const { return symbols_; }
    TGuideWindow* GuideWindow() const { return guide_; }
    TNotes* Notepad() const { return notepad_; }
    // The documents and the commands that span windows.
    TWorkbench& Workbench() { return workbench_; }
    // The molecules read from PDB entries (the viewer export's list).
    TListeMoleculesPDB& Molecules() { return workbench_.Molecules(); }
    // Enables "Enregistrer sous..." when a document holds something to save.
    void UpdateSaveAs();

    // Work a close would lose: sequences changed since their last load or
    // save, and the drawing sheet's objects (the sheet answers hasObjects and
    // saves through saveAs, true when saved).
    bool HasUnsavedSequences() const;
    void SetDrawingWork(std::function<bool()> hasObjects, std::function<bool()> saveAs);
    // Asks "Enregistrer / Ne pas enregistrer / Annuler" when work would be
    // lost; true when the command may go on (nothing to lose, not saved on
    // purpose, or saved successfully).
    // only: the one sequence window about to close (every one when null).
    bool ConfirmLosingWork(bool includingDrawing, TChildSeqGen* only = nullptr);
    // "Enregistrer sous..." for a sequence window (the one in front when
    // none is given); true when written.
    bool SaveSequencesAs(TChildSeqGen* window = nullptr);
    // "Enregistrer": the sequences back into the file they were read from,
    // in its format, or "Enregistrer sous..." when there is none such.
    bool SaveSequences(TChildSeqGen* window = nullptr);

public slots:
    void ChargerDesSequencesClick();
    void AjouterDesSequencesClick();
    void EntreeDUneSequenceClick();
    void EnregistrerSousClick();
    void EnregistrerClick();
    void QuitterClick();
    void GuideDeTavorixClick();
    void CodeGenetiqueClick();
    void SymbolesUtilisesClick();
    void FenetreDeDessinClick();
    void DessinerLaSequenceClick();
    void FenetreDActionEnzymatiqueClick();
    void BlocNoteClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void CreateToolWindows();
    void Open(bool add);
    // The open command on chosen files, asking first when "Charger" would
    // replace changed rows.
    void OpenChosen(const std::vector<std::filesystem::path>& files, bool add);
    void RememberRecentFile(const std::filesystem::path& file);
    void RebuildRecentMenu(); // after the list changed: saved, then shown
    void SaveRecentFiles();
    void FillRecentMenu();
    void ShowAbout();
    void NameToolBarControls(QToolBar& bar);
    void MergeMenusOf(QMdiSubWindow* active);
    // Gives every title of the menu bar its Alt+letter.
    void GiveMenuMnemonics();
    void FitDocumentWidths();
    void FitWidth(QMdiSubWindow* sub);
    void PlaceDocument(QMdiSubWindow* sub);
    void FillWindowMenu();
    // The window in front that shows a sequence document.
    void MakeFront(QMdiSubWindow* sub);
    // Opens one file through the workbench and says what it met; false when
    // the command stops there.
    bool OpenThroughWorkbench(const std::filesystem::path& file, bool add);
    // TWorkbenchObserver: windows made, refreshed and let go with their documents.
    void DocumentAdded(DocumentId document, DocumentKind kind) override;
    void RowsLoaded(DocumentId document) override;
    void RowsChanged(DocumentId document) override;
    void AlignmentReplaced(DocumentId document) override;
    void MoleculesChanged() override;
    void ComparisonsKept(DocumentId alignment, DocumentId sequences) override;
    void TitlesChanged() override;
    void MakeSequenceWindow(DocumentId document);
    void MakeAlignmentWindow(DocumentId document);
    // The alignment window's part of the frame (tavorix_main_align.cpp).
    void InstallAlignmentCommands();
    void InstallAlignerMenu();
    void ChooseAlignerProgram(); // "Autre programme..."
    void ShowAlignerChoice();    // checks the menu entry of the aligner chosen
    void ConserverCommeAnnotationClick(TChildSeqAlign* window);
    void DrawSequencesOf(TChildSeqGen* window);
    void RebuildRastopMenu();
    void ExportRastop(TRefMoleculePDB* molecule);
    void WireAlignmentCommand(TChildSeqGen& window);

    bool SaveDocumentAs(QMdiSubWindow* sub);

    std::filesystem::path startFolder_;
    TWorkbench workbench_;
    TConfiguration configuration_;
    std::unique_ptr<UserMessages> messages_;
    std::unique_ptr<FileDialogs> dialogs_;
    QMdiArea* mdi_ = nullptr;
    QPointer<TChildSeqGen> sequenceWindow_;    // the sequence window last in front
    QPointer<TChildSeqAlign> alignmentWindow_; // the alignment window last in front
    std::map<DocumentId, QPointer<QWidget>> windows_;
    QPointer<QMdiSubWindow> lastPlaced_;
    QPointer<TChoixComp> comparisonChooser_;
    QPointer<TChoixHetero> heteroChooser_;
    std::unique_ptr<DocumentOpener> opener_;
    std::unique_ptr<ProgramLauncher> programs_;
    QPointer<QObject> alignerRun_; // the aligner running now
    QPointer<TFeuilleDessin> drawingSheet_;
    QMenu* fileMenu_ = nullptr;
    QMenu* documentMenu_ = nullptr;
    QMenu* alignerMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QAction* closeDocument_ = nullptr; // "Fermer" (Ctrl+W): the document window in front
    QMenu* rastopMenu_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* save_ = nullptr;
    QList<QPointer<QAction>> mergedMenus_; // a closing window's menus vanish on their own
    std::vector<FileReader> readers_;
    std::unique_ptr<TSequenceCommands> sequenceCommands_; // the sequence windows' commands and dialogs
    std::vector<std::function<void(TChildSeqGen&)>> sequenceExtensions_;
    TSaisieSeq* entryDialog_ = nullptr;
    TCodeGenet* geneticCode_ = nullptr;
    TCodage* symbols_ = nullptr;
    TGuideWindow* guide_ = nullptr; // "Aide > Guide de Tavorix" (F1)
    TNotes* notepad_ = nullptr;
    std::function<bool()> drawingHasObjects_;
    std::function<bool()> saveDrawing_;
    bool quitConfirmed_ = false;
    TRecentFiles recentFiles_;
    std::unique_ptr<QSettings> settings_;
    QMenu* recentMenu_ = nullptr;
    struct ToolWindow {
        QPointer<QWidget> window;
        KeyPolicy policy;
    };
    std::vector<ToolWindow> toolWindows_;
    QPointer<QWidget> digestionWindow_;
    TEnzymeWindows* enzymeWindows_ = nullptr;
    TKeyReceiver* digestionReceiver_ = nullptr;
};

} // namespace tavorix
