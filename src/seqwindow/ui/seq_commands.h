#pragma once
// The sequence window's commands built on its dialogs: "Copier", the
// "Annotation" sub-menus, the "Mutation" sub-menu, "Recherche" and
// "Informations". The dialogs are created once and kept; every sequence
// window created afterwards gets its menu items wired and its annotations
// painted over its rows.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/user_messages.h"

namespace tavorix {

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
    // Where the copy reports wrong portions.
    std::function<UserMessages&()> messages;
};

// Creates the four dialogs under the owner (hidden) and wires every sequence
// window created from now on. Calling it again replaces the dialogs.
TSequenceCommandTools& InstallSequenceCommands(QWidget* owner, std::function<UserMessages&()> messages);
TSequenceCommandTools& SequenceCommandTools();

// For the main window's key routing: the modal dialogs (annotation, copy
// options) and the windows that stay open beside it (information, search).
std::vector<QWidget*> ModalSequenceDialogs();
std::vector<QWidget*> SequenceToolWindows();

// Refills "modifier" and "supprimer" from the first checked sequence.
void RebuildAnnotationMenus(TChildSeqGen& window);

} // namespace tavorix
