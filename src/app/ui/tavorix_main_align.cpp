// The frame's part in alignments: the alignment window created on demand,
// the ".aln" and ".alg" routes of the open commands.
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>

#include "align/aligner_choice.h"
#include "align/alignment_by_extension.h"
#include "align/keep_as_annotation.h"
#include "align/posix_aligner.h"
#include "align/ui/aligner_progress.h"
#include "align/ui/aligner_run.h"
#include "align/ui/child_seq_align.h"
#include "align/ui/choix_comp.h"
#include "app/configuration.h"
#include "app/ui/tavorix_main.h"
#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "drawing/ui/choix_aff_seq.h"
#include "drawing/ui/feuille_dessin.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/choix_copie.h"
#include "seqwindow/ui/seq_commands.h"
#include "structure/document_opener.h"
#include "structure/rsm_export.h"
#include "structure/ui/choix_hetero.h"
#include "structure/viewer_fallback.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"

namespace tavorix {
namespace {

// Each fixed entry of "Aligneur": the object name ShowAlignerChoice looks it up by, its caption,
// and the kind it chooses.
struct NamedAligner {
    const char* objectName;
    const char* label;
    AlignerKind kind;
};
// Menu order follows this table. Choosing one of these entries stores an empty program, which
// means the usual search for that kind.
constexpr NamedAligner kNamedAligners[] = {
    {"alignerClustalW", "ClustalW", AlignerKind::ClustalW},
    {"alignerClustalOmega", "Clustal Omega", AlignerKind::ClustalOmega},
    {"alignerMuscle", "MUSCLE", AlignerKind::Muscle},
};
// The object name of "Autre programme...", so that ShowAlignerChoice can find it again to check it
// and rewrite its caption.
constexpr const char* kOtherAligner = "alignerOther";

} // namespace

// Needs documentMenu_ already built, since InstallAlignerMenu adds to it. It also sets opener_ and
// programs_ to the desktop ones, so a fake given through SetDocumentOpener or SetPrograms has to
// come after this call.
void TTavorixMain::InstallAlignmentCommands() {
    // Both alignment routes share this reader. A false from OpenThroughWorkbench stops the files
    // still to open.
    const FileReader readAlignment = [](TTavorixMain& main, const std::filesystem::path& file, bool add) {
        return main.OpenThroughWorkbench(file, add);
    };
    SetReader(FileRoute::ClustalAlignment, readAlignment);
    SetReader(FileRoute::AnageneAlignment, readAlignment);
    // Both choosers are children of the frame. Their QPointer members turn null if a chooser is
    // destroyed before the frame.
    comparisonChooser_ = new TChoixComp(this);
    heteroChooser_ = new TChoixHetero(this);
    RegisterToolWindow(heteroChooser_, KeyPolicy::BlocksWhenVisible);
    opener_ = std::make_unique<DesktopOpener>();
    programs_ = std::make_unique<DesktopPrograms>();
    RegisterToolWindow(comparisonChooser_, KeyPolicy::BlocksWhenVisible);
    InstallAlignerMenu();
    // The map display options choose the class colours only.
    if (drawingSheet_ && drawingSheet_->MapOptions()) {
        // The representation controls are hidden only while the map options ask, then shown again,
        // so only the class colours can be chosen there. When the chooser is gone, nothing is
        // chosen (false).
        drawingSheet_->MapOptions()->SetComparisonChooser([this](TComparaison& comparison) {
            if (!comparisonChooser_) return false;
            comparisonChooser_->ShowRepresentations(false);
            const bool chosen = comparisonChooser_->AskFor(comparison);
            comparisonChooser_->ShowRepresentations(true);
            return chosen;
        });
    }
}

void TTavorixMain::InstallAlignerMenu() {
    documentMenu_->addSeparator();
    alignerMenu_ = documentMenu_->addMenu(QStringLiteral("Aligneur"));
    alignerMenu_->setObjectName(QStringLiteral("alignerMenu"));
    // The group makes the entries exclusive: checking one unchecks the others, "Autre
    // programme..." included.
    auto* group = new QActionGroup(alignerMenu_);
    for (const NamedAligner& named : kNamedAligners) {
        QAction* action = alignerMenu_->addAction(QString::fromLatin1(named.label));
        action->setObjectName(QString::fromLatin1(named.objectName));
        action->setCheckable(true);
        group->addAction(action);
        const AlignerKind kind = named.kind;
        // The kind is copied into the lambda. The empty program makes ChooseAligner fall back on
        // the usual search for that kind.
        connect(action, &QAction::triggered, this, [this, kind] { ChooseAligner({kind, {}}); });
    }
    // Left without a caption here: ShowAlignerChoice writes it from the configuration just below.
    QAction* other = alignerMenu_->addAction(QString());
    other->setObjectName(QString::fromLatin1(kOtherAligner));
    other->setCheckable(true);
    group->addAction(other);
    connect(other, &QAction::triggered, this, &TTavorixMain::ChooseAlignerProgram);
    ShowAlignerChoice();
}

// A named entry is checked only when no program is set and its kind matches. A chosen program
// checks "Autre" whatever its kind. For example, {ClustalW, "/opt/bin/clustalw2"} leaves
// "ClustalW" unchecked and shows "Autre programme (clustalw2)...".
void TTavorixMain::ShowAlignerChoice() {
    if (!alignerMenu_) return;
    const AlignerChoice& chosen = configuration_.aligner;
    for (const NamedAligner& named : kNamedAligners)
        if (QAction* action = alignerMenu_->findChild<QAction*>(QString::fromLatin1(named.objectName)))
            action->setChecked(chosen.program.empty() && chosen.kind == named.kind);
    QAction* other = alignerMenu_->findChild<QAction*>(QString::fromLatin1(kOtherAligner));
    if (!other) return;
    other->setChecked(!chosen.program.empty());
    other->setText(chosen.program.empty() ? QStringLiteral("Autre programme...")
                                          : QStringLiteral("Autre programme (%1)...")
                                                .arg(PathToQString(std::filesystem::path(chosen.program).filename())));
}

// The choice is stored first, so this session uses it even when the program is missing or the file
// cannot be written. Both of those only warn.
void TTavorixMain::ChooseAligner(const AlignerChoice& choice) {
    configuration_.aligner = choice;
    ShowAlignerChoice();
    if (FindAlignerProgram(AlignerProgramName(choice)).empty())
        messages_->Show(AlignerMissingText(choice), MessageIcon::Warning);
    const WriteResult saved = SaveAlignerChoice(startFolder_, choice);
    if (!saved.Ok())
        messages_->Show(Fr("Le choix de l'aligneur vaut pour cette séance mais n'a pas pu être enregistré : ") +
                            saved.text,
                        MessageIcon::Warning);
}

// A program run as ClustalW is: "-INFILE=<input>", its ClustalW text beside it.
void TTavorixMain::ChooseAlignerProgram() {
    // Only the first file chosen is used. It is made absolute so that later runs do not depend on
    // the current folder.
    const std::vector<std::filesystem::path> chosen =
        dialogs_->OpenFiles(Fr("Programmes|*"), std::filesystem::path("/usr/bin"));
    // Triggering the checkable entry has already checked "Autre", so the checks are redrawn from
    // the unchanged configuration.
    if (chosen.empty()) return ShowAlignerChoice(); // cancelled: the former choice stays
    ChooseAligner({AlignerKind::ClustalW, std::filesystem::absolute(chosen.front()).string()});
}

TChoixComp* TTavorixMain::ComparisonChooser() const { return comparisonChooser_.data(); }
TChoixHetero* TTavorixMain::HeteroChooser() const { return heteroChooser_.data(); }
void TTavorixMain::SetDocumentOpener(std::unique_ptr<DocumentOpener> opener) { opener_ = std::move(opener); }
void TTavorixMain::SetPrograms(std::unique_ptr<ProgramLauncher> programs) { programs_ = std::move(programs); }

// The pointer remembered last in front comes first. Otherwise the activation history is read from
// its end, the most recently active window first.
TChildSeqAlign* TTavorixMain::AlignmentWindow() const {
    if (alignmentWindow_) return alignmentWindow_.data();
    const QList<QMdiSubWindow*> subs = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto sub = subs.rbegin(); sub != subs.rend(); ++sub)
        if (auto* window = qobject_cast<TChildSeqAlign*>((*sub)->widget())) return window;
    return nullptr;
}

TChildSeqAlign& TTavorixMain::EnsureAlignmentWindow() {
    // NewAlignmentDocument reports DocumentAdded, whose MakeAlignmentWindow sets alignmentWindow_.
    // The dereference below relies on that callback having run during this call.
    if (!AlignmentWindow()) workbench_.NewAlignmentDocument(); // its window comes with it (DocumentAdded)
    return *AlignmentWindow();
}

void TTavorixMain::MakeAlignmentWindow(DocumentId document) {
    // Messages are reached through a getter, so the window uses whatever messages_ holds at the
    // time, even after SetMessages has replaced it.
    auto* window = new TChildSeqAlign([this]() -> UserMessages& { return *messages_; }, workbench_, document);
    alignmentWindow_ = window;
    windows_[document] = window;
    window->setWindowTitle(ToQString(workbench_.Title(document)));
    window->SetCopyDialog(sequenceCommands_->Tools().copy);
    window->Command(AlignCommand::KeepAsAnnotation)->setEnabled(true);
    // Drawings of the tree go to the drawing sheet when one exists. Otherwise they are dropped.
    window->SetTreeDrawingSink([this](const std::vector<TPlacedDessin>& objects) {
        if (drawingSheet_) drawingSheet_->AddDrawings(objects, Fr("l'arbre"));
    });
    connect(window, &TChildSeqAlign::keepAsAnnotationWanted, this,
            [this, window] { ConserverCommeAnnotationClick(window); });
    QMdiSubWindow* sub = AddDocument(window);
    // The window asks for a content height. The frame's overhead (the sub-window's height minus
    // its widget's) is added, and the total is capped at the MDI area's height. For example, a
    // request of 300 with a sub-window of 420 around a 390 widget gives 330. The sub-window is the
    // context, so the connection ends when it does.
    connect(window, &TChildSeqAlign::heightWanted, sub, [this, sub](int height) {
        if (sub->isMaximized() || sub->isMinimized()) return;
        sub->resize(sub->width(), std::min(height + sub->height() - sub->widget()->height(), mdi_->height()));
    });
    // Destroying the window forgets it in windows_ and closes its document in the workbench.
    connect(window, &QObject::destroyed, this, [this, document] {
        windows_.erase(document);
        workbench_.CloseDocument(document);
    });
}

// The checked rows become the comparison of the sequences bearing their
// names, in the sequences the alignment was made from while they are open,
// else in the sequence window in front; the first one's colours and styles
// are asked, the others take them. What was kept, and where, is said in the
// status bar.
void TTavorixMain::ConserverCommeAnnotationClick(TChildSeqAlign* window) {
    // The sequences the alignment came from come first. The sequence window in front is used only
    // when the alignment has no source.
    DocumentId sequences = window ? workbench_.SourceOf(window->Document()) : DocumentId{};
    if (!sequences && SequenceWindow()) sequences = SequenceWindow()->Document();
    if (window == nullptr || !sequences || !comparisonChooser_) return;
    // The chooser's values are kept here and loaded back at the end, so asking for a kept
    // comparison does not leave that comparison's values in the dialog.
    ComparisonDisplay values = comparisonChooser_->Values();
    const KeptComparisons kept =
        workbench_.KeepAsAnnotation(window->Document(), sequences, values, [this](ComparisonDisplay& asked) {
            comparisonChooser_->ShowRepresentations(true);
            comparisonChooser_->Load(asked);
            const bool chosen = comparisonChooser_->Ask();
            asked = comparisonChooser_->Values();
            return chosen;
        });
    comparisonChooser_->Load(values);
    // Said rather than done silently: the names are what the user must fix.
    if (kept.Count() == 0) {
        messages_->Show(Fr("Aucune séquence de la fenêtre des séquences ne porte le nom d'une ligne cochée de "
                           "l'alignement."),
                        MessageIcon::Information);
        return;
    }
    statusBar()->showMessage(ToQString(kept.text));
}

// Both windows, when still open, show the kept comparisons. A comparison can make a molecule
// exportable, so the Rastop menu is rebuilt.
void TTavorixMain::ComparisonsKept(DocumentId alignment, DocumentId sequences) {
    if (auto* window = qobject_cast<TChildSeqAlign*>(WindowOf(alignment))) window->Redraw();
    if (auto* window = qobject_cast<TChildSeqGen*>(WindowOf(sequences))) window->Redraw();
    RebuildRastopMenu();
}

// One item per molecule whose chains hold a comparison, captioned with the
// name of its PDB file.
void TTavorixMain::RebuildRastopMenu() {
    const std::vector<TRefMoleculePDB*> molecules = workbench_.ExportableMolecules();
    rastopMenu_->clear();
    for (TRefMoleculePDB* molecule : molecules) {
        // Each item holds the raw molecule pointer; ExportRastop checks it again with CanExport
        // before use.
        QAction* item = rastopMenu_->addAction(ToQString(molecule->FileNamePart()));
        connect(item, &QAction::triggered, this, [this, molecule] { ExportRastop(molecule); });
    }
    rastopMenu_->setEnabled(!molecules.empty());
}

void TTavorixMain::ExportRastop(TRefMoleculePDB* molecule) {
    if (!workbench_.CanExport(molecule)) return; // its rows may have gone since the menu was built
    const auto choice = dialogs_->SaveFile(Fr("Fichier Rastop|*.rsm"), Tr(Msg::kExportationVersUnFichierRastop));
    if (!choice) return;
    // The molecule is made current before the heteroatom choice is asked for, so the dialog and
    // the export act on the same one.
    workbench_.Molecules().SetCurrent(molecule);
    if (heteroChooser_) (void)heteroChooser_->AskFor(*molecule); // "Annule" keeps the molecule's choices
    const std::string script = choice->file.string();
    // Writes the script, then tries to open it through the desktop opener.
    const RsmExportResult result = ExporterScriptRsm(*molecule, script, *opener_);
    for (const std::string& warning : result.warnings)
        messages_->Show(warning, MessageIcon::Warning);
    if (!result.panelText.empty()) statusBar()->showMessage(ToQString(result.panelText));
    // Accepting the RasMol offer ends the command whether or not RasMol starts. Declining it, or
    // having no offer, falls through to the warning that says where the script was written.
    if (result.Is(RsmExportReason::NotOpened)) {
        // No program for ".rsm" on this desktop: RasMol may show it instead,
        // and the script is there all the same.
        const ViewerFallback plan = PlanViewerFallback(result.openResult, script, molecule->pdbFile, *programs_);
        if (plan.kind == ViewerFallbackKind::OfferRasMol && messages_->Ask(plan.text)) {
            const RasMolStart start = StartRasMol(plan, *programs_);
            if (!start.started) messages_->Show(start.text, MessageIcon::Warning);
            return;
        }
        std::string text = Tr(Msg::kFichierNonTrouve) +
                           Fr(" : aucun programme de ce bureau n'ouvre les fichiers .rsm. "
                              "Le script a été écrit dans ") +
                           FromQString(PathToQString(choice->file));
        if (plan.kind == ViewerFallbackKind::CannotOffer) text += "\n" + plan.text;
        messages_->Show(text, MessageIcon::Warning);
    } else if (!result.Ok() && !result.text.empty()) {
        messages_->Show(result.text, MessageIcon::Error);
    }
}

void TTavorixMain::WireAlignmentCommand(TChildSeqGen& window) {
    QAction* align = window.Command(SeqCommand::Alignment);
    // The command aligns the window it belongs to, not whichever sequence window is in front when
    // it runs.
    connect(align, &QAction::triggered, this, [this, target = &window] { AlignSequencesOf(target); });
    // The aligner needs two checked sequences at least.
    window.SetAvailability(SeqCommand::Alignment, [&window] { return window.Set().CheckedCount() >= 2; });
}

QWidget* TTavorixMain::AlignerProgressDialog() const {
    // Null when nothing is running, or when the running object is not a TAlignerRun.
    auto* run = qobject_cast<TAlignerRun*>(alignerRun_.data());
    return run ? run->Dialog() : nullptr;
}

void TTavorixMain::AlignerCocheesClick() { AlignSequencesOf(SequenceWindow()); }

// The aligner's rows open as a new alignment window beside the others: an
// open alignment is never replaced (its unchecked rows and kept comparisons
// are the user's work), and two results can be compared side by side.
void TTavorixMain::AlignSequencesOf(TChildSeqGen* window) {
    // Only one run at a time. alignerRun_ stays set until deleteLater destroys the run at the end
    // of the finished handler.
    if (alignerRun_ || window == nullptr) return;
    const DocumentId sequences = window->Document();
    // The program comes from the current choice, so changing the aligner affects only the runs
    // started afterwards.
    auto* run = new TAlignerRun(AlignerProgramName(configuration_.aligner), startFolder_,
                                configuration_.temporaryFolder, this, configuration_.aligner.kind);
    alignerRun_ = run;
    // The wait ends in the finished handler. While it lasts, the run's cancel check asks the
    // workbench's wait state.
    workbench_.Wait().Begin();
    run->cancelRequested = [this] { return workbench_.Wait().CancelRequested(); };
    // FinishAlignment makes the alignment document, and its window comes with it through
    // DocumentAdded. That is why WindowOf can find the window here and bring it to the front. With
    // no window, the result's text explains why.
    connect(run, &TAlignerRun::finished, this, [this, run, sequences] {
        workbench_.Wait().End();
        const AlignmentRunResult result = workbench_.FinishAlignment(sequences, run->Job());
        for (const std::string& warning : result.warnings)
            messages_->Show(warning, MessageIcon::Warning);
        if (auto* aligned = qobject_cast<TChildSeqAlign*>(WindowOf(result.alignment))) {
            aligned->SetWrittenNames(result.writtenNames);
            if (QMdiSubWindow* sub = SubWindowOf(aligned)) mdi_->setActiveSubWindow(sub);
        } else if (!result.text.empty()) {
            messages_->Show(result.text, MessageIcon::Warning); // the windows stay as they were
        }
        run->deleteLater();
    });
    // The sequences are captured by document id. The workbench fills the job when the run starts.
    run->Start([this, sequences](AlignerJob& job) { workbench_.StartAlignment(sequences, job); });
}

} // namespace tavorix
