/*
 * Connects a sequence window's menu commands to dialogs shared by every window and to the window's
 * view model. Wire enables each command's action, binds its triggered signal to a handler below,
 * registers when each command is available, and installs the annotation overlay on the sequence
 * area. It also keeps the annotation sub-menus and the mutation controls in step with the window's
 * signals. Handlers capture the shared tools pointer by value, so the tools stay reachable after
 * the TSequenceCommands object is gone. The dialogs are held by QPointer, and handlers that use a
 * dialog test its pointer first. Edits end with Redraw or RowsChanged, so the window repaints from
 * the new state.
 */
#include "seqwindow/ui/seq_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPainter>

#include "core/translation_text.h"
#include "seqwindow/annotation_editor.h"
#include "seqwindow/annotation_paint.h"
#include "seqwindow/copy_rows.h"
#include "seqwindow/motif_search.h"
#include "seqwindow/mutation_effects.h"
#include "seqwindow/mutation_state.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/choix_copie.h"
#include "seqwindow/ui/def_annot.h"
#include "seqwindow/ui/effets_mutations.h"
#include "seqwindow/ui/info_seq.h"
#include "seqwindow/ui/reading_frames_window.h"
#include "seqwindow/ui/seq_paint_widgets.h"
#include "seqwindow/ui/seq_rech.h"
#include "ui_common/qt_text.h"

namespace tavorix {
namespace {

// The handlers keep the tools alive as long as a window may call them.
using SharedTools = std::shared_ptr<const TSequenceCommandTools>;

// Declared ahead because the annotation handlers below call it, and it in turn binds those same
// handlers to the sub-menu entries.
void RefillAnnotationMenus(const SharedTools& tools, TChildSeqGen& window);

// Pointers to every sequence of the set, in index order; an empty set gives an empty vector. Used
// for the undo, the search and the reading-frames check.
std::vector<TSequenceGen*> AllSequences(TChildSeqGen& window) {
    std::vector<TSequenceGen*> sequences;
    for (int i = 0; i < window.Set().Count(); ++i)
        sequences.push_back(&window.Set().Sequence(i));
    return sequences;
}

// Snapshot of the view settings the copied text depends on, taken at the moment of the copy: which
// row kinds show, the one-letter choice, comparison, frame number and identity character.
TCopyWindowState CopyStateOf(TChildSeqGen& window) {
    TSeqView& view = window.View();
    TCopyWindowState state;
    for (RowKind kind : kRowKinds)
        state.showRow[kind] = view.ShowRow(kind);
    state.oneLetterChecked = view.Menu().oneLetterChecked;
    state.comparison = view.Menu().comparison;
    state.frameNumber = view.FrameNumber();
    state.identityChar = view.IdentityChar();
    return state;
}

// Stops without a copy dialog, with an empty set, or when the user cancels the options (Ask gives
// no value). The clipboard is written only when SequenceCopyText returns text.
void CopyClick(const SharedTools& tools, TChildSeqGen& window) {
    if (!tools->copy || window.Set().Empty()) return;
    const std::optional<TCopyOptions> options = tools->copy->Ask();
    if (!options) return;
    SilentMessages silent;
    // Reports go to the provided sink when there is one, otherwise to the local SilentMessages;
    // both live until this function returns.
    UserMessages& messages = tools->messages ? tools->messages() : silent;
    if (const auto text = SequenceCopyText(window.Set(), CopyStateOf(window), *options, messages))
        QApplication::clipboard()->setText(ToQString(*text));
    window.Redraw(); // the translation rows were asked with the copy's letter code
}

// The menus are refilled and the window redrawn only when NewAnnotation reports a change, because
// the new annotation can appear in the modify and delete lists.
void NewAnnotationClick(const SharedTools& tools, TChildSeqGen& window) {
    if (!tools->annotation) return;
    if (tools->annotation->NewAnnotation(window.View().CheckedSequences())) {
        RefillAnnotationMenus(tools, window);
        window.Redraw();
    }
}

// The first entry of CheckedSequences, or null when nothing is checked. The sub-menus and their
// actions both resolve the sequence this way, so an entry's index refers to this sequence's
// annotations.
TSequenceGen* FirstChecked(TChildSeqGen& window) {
    const std::vector<TSequenceGen*> checked = window.View().CheckedSequences();
    return checked.empty() ? nullptr : checked.front();
}

// index is the annotation index captured by the menu entry. Nothing happens without the annotation
// dialog or a checked sequence, and the menus are refilled only when ModifyAnnotation reports a
// change.
void ModifyAnnotation(const SharedTools& tools, TChildSeqGen& window, int index) {
    TSequenceGen* sequence = FirstChecked(window);
    if (!tools->annotation || sequence == nullptr) return;
    if (tools->annotation->ModifyAnnotation(*sequence, index)) {
        RefillAnnotationMenus(tools, window);
        window.Redraw();
    }
}

// Deletes without a dialog. With nothing checked nothing is deleted, but the menus are still
// refilled and the window redrawn.
void DeleteAnnotation(const SharedTools& tools, TChildSeqGen& window, int index) {
    if (TSequenceGen* sequence = FirstChecked(window)) sequence->DeleteAnnotation(index);
    RefillAnnotationMenus(tools, window);
    window.Redraw();
}

// Refills "modifier" and "supprimer" from the first checked sequence.
void RefillAnnotationMenus(const SharedTools& tools, TChildSeqGen& window) {
    // The entries are computed once and shared by both sub-menus; AnnotationMenuEntries receives
    // null when no sequence is checked.
    const std::vector<TAnnotationMenuEntry> entries = AnnotationMenuEntries(FirstChecked(window));
    // rebuild takes the command and the handler its entries call. An action with no menu attached
    // is skipped, so a call made before Wire has given the action a menu does nothing.
    const auto rebuild = [&](SeqCommand command, void (*act)(const SharedTools&, TChildSeqGen&, int)) {
        QAction* action = window.Command(command);
        QMenu* menu = action->menu();
        if (menu == nullptr) return;
        // The entry being chosen may be the one that asked for this rebuild:
        // its action goes once its signal has returned.
        for (QAction* old : menu->actions()) {
            menu->removeAction(old);
            old->deleteLater();
        }
        // Each entry captures its own index by value and the tools by copy. The window is the
        // connection's context, so the entry's connection ends when the window is destroyed.
        for (const TAnnotationMenuEntry& entry : entries) {
            const int index = entry.index;
            menu->addAction(ToQString(entry.caption), &window,
                            [tools, &window, act, index] { act(tools, window, index); });
        }
        // The sub-menu item is greyed when there are no entries to offer.
        action->setEnabled(!entries.empty());
    };
    rebuild(SeqCommand::AnnotationModify, ModifyAnnotation);
    rebuild(SeqCommand::AnnotationDelete, DeleteAnnotation);
}

// The mutation sub-menu follows the rows that accept mutations.
void SyncMutationControls(TChildSeqGen& window) {
    // The menu is found by its object name "Mutation"; a window without such a menu skips it. Its
    // visibility follows MenuVisible.
    TMutationState& mutation = window.View().Mutation();
    if (QMenu* menu = window.findChild<QMenu*>(QStringLiteral("Mutation")))
        menu->menuAction()->setVisible(mutation.MenuVisible());
    QAction* simulation = window.Command(SeqCommand::MutationSimulation);
    // The blocker keeps this sync of the check mark from emitting the action's signals, so only
    // user actions reach connected handlers.
    const QSignalBlocker blocker(simulation);
    simulation->setChecked(mutation.mode);
}

void SimulationClick(TChildSeqGen& window, bool checked) {
    // Rows are rebuilt through RowsChanged after each mutation change, the same path the undo
    // commands take.
    window.View().Mutation().mode = checked;
    window.RowsChanged();
}

void UndoAllClick(TChildSeqGen& window) {
    // Undoes mutations on every sequence of the set, checked or not.
    UndoAllMutations(AllSequences(window));
    window.RowsChanged();
}

void UndoLastClick(TChildSeqGen& window) {
    window.View().Mutation().UndoLast();
    window.RowsChanged();
}

// The report of the selected mutation row's sequence in the window's frame
// and translation mode; empty when no row is selected.
RapportEffets EffectsReport(TChildSeqGen& window) {
    const TSequenceGen* sequence = window.View().Mutation().SelectedSequence();
    if (!sequence) return {};
    const int shift = FrameShiftForFrame(window.View().FrameNumber(), 0);
    return ConstruireRapport(*sequence, shift, window.View().TranslationMode());
}

// An open "Effets des mutations" follows the edits ("Annuler tout", a new
// mutation, another frame) on every redraw of its window.
void RefreshEffects(TChildSeqGen& window) {
    // Finds the dialog EffectsClick created as a child of the window. An absent or hidden dialog
    // is left alone, so no report is built for it.
    auto* dialog = window.findChild<TEffetsMutations*>();
    if (dialog && dialog->isVisible()) dialog->Fill(EffectsReport(window));
}

// "Effets des mutations": the report of the selected mutation row's
// sequence in the window's frame and translation mode.
void EffectsClick(TChildSeqGen& window) {
    const TSequenceGen* sequence = window.View().Mutation().SelectedSequence();
    if (!sequence) return;
    // The dialog is created once, as a child of the window, and reused after that. Nothing opens
    // when no mutation row is selected.
    auto* dialog = window.findChild<TEffetsMutations*>();
    if (!dialog) dialog = new TEffetsMutations(&window);
    dialog->Show(EffectsReport(window));
}

void SearchClick(const SharedTools& tools, TChildSeqGen& window) {
    if (!tools->search) return;
    // A QPointer, so the functions handed to the search window return empty lists once this window
    // is destroyed instead of using it.
    QPointer<TChildSeqGen> target(&window);
    TSearchConnection connection;
    connection.sequences = [target] { return target ? AllSequences(*target) : std::vector<TSequenceGen*>{}; };
    connection.checked = [target] {
        std::vector<bool> checked;
        if (target)
            for (int i = 0; i < target->Set().Count(); ++i)
                checked.push_back(target->Set().Row(i).checked);
        return checked;
    };
    // After hits are kept as annotations, this window's sub-menus are refilled. The captured tools
    // pointer keeps the shared tools alive.
    connection.annotationsChanged = [tools, target] {
        if (target) RefillAnnotationMenus(tools, *target);
    };
    tools->search->ConnectTo(&window, std::move(connection));
}

void InformationClick(const SharedTools& tools, TChildSeqGen& window) {
    if (!tools->information) return;
    QPointer<TChildSeqGen> target(&window);
    // ShowFor receives a function, so the information window reads the window's current sequences
    // whenever it calls it. It gets an empty source once the window is gone.
    tools->information->ShowFor([target] {
        TInfoSource source;
        if (!target) return source;
        for (int i = 0; i < target->Set().Count(); ++i)
            source.sequences.push_back(&target->Set().Sequence(i));
        source.dna5to3Shown = target->View().ShowRow(RowKind::Dna5to3);
        return source;
    });
}

// Runs as the area's overlay, after TSeqArea has set the cell font, so columns map to x by
// charWidth alone. For example, firstColumn 4 with charWidth 8 gives x 32, and a three-letter text
// gets a 24-pixel background. The background ignores the alpha byte, the text colour keeps it, and
// the text sits on the baseline at y plus ascent.
void PaintAnnotations(TChildSeqGen& window, QPainter& painter, const TSeqFrame& frame) {
    const QFontMetrics metrics(painter.font());
    for (const TAnnotationPaint& paint : AnnotationPaints(window.View(), frame)) {
        const int x = paint.firstColumn * frame.charWidth;
        const QString text = QString::fromLatin1(paint.text.data(), static_cast<qsizetype>(paint.text.size()));
        painter.fillRect(x, paint.y, static_cast<int>(paint.text.size()) * frame.charWidth, frame.lineHeight - 1,
                         QColor::fromRgb(paint.background & 0x00FFFFFFu));
        painter.setPen(QColor::fromRgba(paint.textColour));
        painter.drawText(x, paint.y + metrics.ascent(), text);
    }
    for (const TAnnotationNamePaint& name : AnnotationNamePaints(window.View(), frame)) {
        painter.setPen(QColor::fromRgba(name.colour));
        painter.drawText(name.firstColumn * frame.charWidth, name.y + metrics.ascent(), ToQString(name.text));
    }
    painter.setPen(QColor(kBackgroundColour));
}

} // namespace

// The dialogs are created as Qt children of owner. The QPointer fields become null if Qt deletes
// them.
TSequenceCommands::TSequenceCommands(QWidget* owner, std::function<UserMessages&()> messages)
    : tools_(std::make_shared<TSequenceCommandTools>()) {
    tools_->annotation = new TDefAnnot(owner);
    tools_->copy = new TChoixCopie(owner);
    tools_->information = new TInfoSeq(owner);
    tools_->search = new TSeqRech(owner);
    tools_->orfs = new ReadingFramesWindow(owner);
    tools_->messages = std::move(messages);
}

void TSequenceCommands::Wire(TChildSeqGen& window) const {
    // A local copy of the shared pointer, so every lambda below captures its own reference to the
    // tools.
    const SharedTools tools = tools_;
    // Each connection uses the window as context and ends with it. Every action is enabled here;
    // the availability functions below decide whether it shows greyed.
    const auto on = [&window](SeqCommand command, auto&& handler) {
        QAction* action = window.Command(command);
        action->setEnabled(true);
        QObject::connect(action, &QAction::triggered, &window, handler);
    };
    on(SeqCommand::Copy, [tools, &window] { CopyClick(tools, window); });
    on(SeqCommand::AnnotationNew, [tools, &window] { NewAnnotationClick(tools, window); });
    // The sub-menus are created per window, owned by it, before the first rebuild, which skips
    // actions without a menu.
    for (SeqCommand submenu : {SeqCommand::AnnotationModify, SeqCommand::AnnotationDelete})
        window.Command(submenu)->setMenu(new QMenu(&window));
    // triggered passes the action's new check state, which becomes the mutation mode.
    on(SeqCommand::MutationSimulation, [&window](bool checked) { SimulationClick(window, checked); });
    on(SeqCommand::MutationUndoAll, [&window] { UndoAllClick(window); });
    on(SeqCommand::MutationUndoLast, [&window] { UndoLastClick(window); });
    on(SeqCommand::MutationEffects, [&window] { EffectsClick(window); });
    on(SeqCommand::Search, [tools, &window] { SearchClick(tools, window); });
    on(SeqCommand::Information, [tools, &window] { InformationClick(tools, window); });
    on(SeqCommand::OpenReadingFrames, [tools, &window] {
        if (tools->orfs) tools->orfs->Ouvrir(window);
    });
    // What each command needs to act on; without it the item shows disabled.
    TSeqView& view = window.View();
    window.SetAvailability(SeqCommand::Copy, [&view] { return !view.Set().Empty(); });
    window.SetAvailability(SeqCommand::AnnotationNew, [&view] { return view.AnyChecked(); });
    window.SetAvailability(SeqCommand::MutationUndoAll, [&view] { return view.AnyMutation(); });
    window.SetAvailability(SeqCommand::MutationUndoLast, [&view] { return view.LastMutationUndoable(); });
    window.SetAvailability(SeqCommand::MutationEffects,
                           [&view] { return view.Mutation().SelectedSequence() != nullptr; });
    // Available only when at least one checked row holds a nucleic sequence.
    window.SetAvailability(SeqCommand::OpenReadingFrames, [&window] {
        for (int i = 0; i < window.Set().Count(); ++i)
            if (window.Set().Row(i).checked && IsNucleic(window.Set().Sequence(i).Type())) return true;
        return false;
    });
    // This is the same test ConnectTo makes, so the item is enabled exactly when connecting would
    // succeed.
    window.SetAvailability(SeqCommand::Search, [&window] {
        std::vector<bool> checked;
        for (int i = 0; i < window.Set().Count(); ++i)
            checked.push_back(window.Set().Row(i).checked);
        return TMotifSearch::SearchedSequence(AllSequences(window), checked) >= 0;
    });
    if (TSeqArea* area = window.Area())
        area->overlay = [&window](QPainter& painter, const TSeqFrame& frame) {
            PaintAnnotations(window, painter, frame);
        };
    // Check boxes, rows, order and annotations change through these; every
    // redraw ends with heightWanted.
    const auto rebuild = [tools, &window] { RefillAnnotationMenus(tools, window); };
    QObject::connect(&window, &TChildSeqGen::sequencesChanged, &window, rebuild);
    // heightWanted ends every redraw, so the mutation menu and an open effects dialog follow each
    // redraw.
    QObject::connect(&window, &TChildSeqGen::heightWanted, &window, [&window] {
        SyncMutationControls(window);
        RefreshEffects(window);
    });
    // The lists are also refilled just before the Annotation menu opens.
    if (QMenu* annotations = window.AnnotationMenu())
        QObject::connect(annotations, &QMenu::aboutToShow, &window, rebuild);
    // Initial fill and sync, since no signal has fired yet for this window.
    rebuild();
    SyncMutationControls(window);
}

void TSequenceCommands::RebuildAnnotationMenus(TChildSeqGen& window) const { RefillAnnotationMenus(tools_, window); }

// Either entry is null once its dialog has been deleted.
std::vector<QWidget*> TSequenceCommands::ModalDialogs() const {
    return {tools_->annotation.data(), tools_->copy.data()};
}

std::vector<QWidget*> TSequenceCommands::ToolWindows() const {
    return {tools_->information.data(), tools_->search.data(), tools_->orfs.data()};
}

} // namespace tavorix
