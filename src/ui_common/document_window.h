#pragma once
// What the main window needs of a document window (sequence window, alignment
// window): the menus merged into the menu bar between "Fichier" and "Document"
// while it is the active child, its keys, and "Enregistrer sous...".
#include <QList>
#include <QMenu>
#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "core/user_messages.h"
#include "ui_common/key_receiver.h"

namespace tavorix {

class TDocumentWindow : public TKeyReceiver {
public:
    virtual QList<QMenu*> DocumentMenus() const = 0;
    // True when "Enregistrer sous..." has something to write.
    virtual bool HasContentToSave() const = 0;
    // The save dialog's filter, in the catalogue's "label|pattern" form.
    virtual std::string SaveFilter() const = 0;
    // Writes the document in the format of the chosen filter entry; reports
    // a failure through messages (ReportWrite) and answers false.
    virtual bool SaveTo(const std::filesystem::path& file, int filterIndex, UserMessages& messages) = 0;
};

// How every document window reports what its writer answered: the writer's
// warnings, then a warning when nothing was checked to write, or the
// writer's text when the file system refused. True when the file was written.
bool ReportWrite(const WriteResult& written, UserMessages& messages);

} // namespace tavorix
