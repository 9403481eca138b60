#pragma once
// The sequence window's commands built on its dialogs: "Copier", the
// "Annotation" sub-menus, the "Mutation" sub-menu, "Recherche",
// "Cadres ouverts de lecture..." and "Informations". TSequenceCommands creates the dialogs once and wires the
// windows it is given: the main window owns one and hands it every sequence
// window it creates; a test builds its own for a window of its own.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/user_messages.h"

namespace tavorix {

class ReadingFramesWindow;
class TChildSeqGen;
class TChoixCopie;
class TDefAnnot;
class TInfoSeq;
class TSeqRech;

struct TSequenceCommandTools {
    QPointer<TDefAnnot> annotation;
    QPointer<TChoixCopie> copy;
    QPointer<TInfoSeq> information;
    QPointer<TSeqRech> search;
    QPointer<ReadingFramesWindow> orfs;
    // Where the copy reports wrong portions.
    std::function<UserMessages&()> messages;
};

class TSequenceCommands {
public:
    // Creates the dialogs under the owner, hidden. Copies share them.
    TSequenceCommands(QWidget* owner, std::function<UserMessages&()> messages);

    // Enables and connects the window's menu items and paints its annotations.
    void Wire(TChildSeqGen& window) const;

    const TSequenceCommandTools& Tools() const { return *tools_; }
    // For the main window's key routing: the modal dialogs (annotation, copy
    // options) and the windows that stay open beside it (information, search).
    std::vector<QWidget*> ModalDialogs() const;
    std::vector<QWidget*> ToolWindows() const;
    // Refills "modifier" and "supprimer" from the first checked sequence.
    void RebuildAnnotationMenus(TChildSeqGen& window) const;

private:
    // Shared with the connections made in the windows, which may outlive this object.
    std::shared_ptr<TSequenceCommandTools> tools_;
};

} // namespace tavorix
