/*
 * Shows Qt's own open and save dialogs for filters in the catalogue's form, and lets tests answer
 * them from queues instead. QtNameFilters turns each parsed filter entry into one Qt name filter,
 * and both real dialogs use it. SaveFile maps the chosen Qt filter back to its position among the
 * parsed entries, so the two lists must keep the same order. The scripted dialogs record every
 * filter they are given and hand out their prepared answers first to last.
 */
#include "ui_common/file_dialogs.h"

#include <QFileDialog>

#include "app/file_routing.h"
#include "ui_common/qt_text.h"

namespace tavorix {

namespace {

// The dialogs are Qt's own, in French through the installed translation, and
// compare names with their filters without regard to case (a platform dialog
// may not), so plain patterns such as "*.fasta" find "HBB.FASTA" too.
void UseQtDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
}

// A title is no menu item: the accelerator mark "&" of a caption goes.
QString TitleOf(const std::string& caption) {
    QString title = ToQString(caption);
    // A doubled mark stands for a literal '&'. It is parked as \x01 so that removing the single
    // marks spares it, so "&Save && close" becomes "Save & close".
    title.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    title.remove(QLatin1Char('&'));
    title.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return title;
}

} // namespace

QStringList QtNameFilters(const std::string& filter) {
    QStringList filters;
    for (const FilterEntry& entry : ParseFilter(filter)) {
        QStringList patterns;
        for (const std::string& pattern : entry.patterns)
            patterns << ToQString(pattern);
        const QString label = ToQString(entry.label);
        // A label that already shows its patterns ("Image PNG (*.png)") keeps them once.
        if (label.endsWith(QLatin1Char(')')) && label.contains(QStringLiteral("(*")))
            filters << label;
        else
            filters << label + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

std::vector<std::filesystem::path> QtFileDialogs::OpenFiles(const std::string& filter,
                                                            const std::filesystem::path& folder) {
    QFileDialog dialog(parent_);
    UseQtDialog(dialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(QtNameFilters(filter));
    dialog.setDirectory(PathToQString(folder));
    std::vector<std::filesystem::path> files;
    if (dialog.exec() != QDialog::Accepted) return files;
    for (const QString& file : dialog.selectedFiles())
        files.push_back(QStringToPath(file));
    return files;
}

std::optional<SaveChoice> QtFileDialogs::SaveFile(const std::string& filter, const std::string& title) {
    QFileDialog dialog(parent_, TitleOf(title));
    UseQtDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(filter);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    SaveChoice choice;
    // indexOf answers -1 when the selected filter is not in the list, and max turns that into the
    // first entry.
    choice.filterIndex = std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    const auto entries = ParseFilter(filter);
    choice.file = QStringToPath(dialog.selectedFiles().front());
    // Only an index that names a parsed entry lets that entry supply a default extension;
    // otherwise the chosen name stays as it is.
    if (choice.filterIndex < static_cast<int>(entries.size()))
        choice.file = WithDefaultExtension(choice.file, entries[choice.filterIndex]);
    return choice;
}

std::vector<std::filesystem::path> ScriptedFileDialogs::OpenFiles(const std::string& filter,
                                                                  const std::filesystem::path&) {
    filtersSeen.push_back(filter);
    // An exhausted queue answers as a cancelled dialog would: no files.
    if (openAnswers.empty()) return {};
    auto answer = openAnswers.front();
    // Taking from the front hands the answers out in the order they were queued.
    openAnswers.erase(openAnswers.begin());
    return answer;
}

std::optional<SaveChoice> ScriptedFileDialogs::SaveFile(const std::string& filter, const std::string&) {
    filtersSeen.push_back(filter);
    // With no answer left, the call behaves as a cancelled save.
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.erase(saveAnswers.begin());
    return answer;
}

} // namespace tavorix
