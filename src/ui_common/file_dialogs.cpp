#include "ui_common/file_dialogs.h"

#include <QFileDialog>

#include "app/file_routing.h"
#include "ui_common/qt_text.h"

namespace tavorix {

QStringList QtNameFilters(const std::string& filter) {
    QStringList filters;
    for (const FilterEntry& entry : ParseFilter(filter)) {
        QStringList patterns;
        for (const std::string& pattern : CaseInsensitivePatterns(entry))
            patterns << QString::fromStdString(pattern);
        filters << ToQString(entry.label) + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

std::vector<std::filesystem::path> QtFileDialogs::OpenFiles(const std::string& filter,
                                                            const std::filesystem::path& folder) {
    QFileDialog dialog(parent_);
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
    QFileDialog dialog(parent_, ToQString(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(filter);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    SaveChoice choice;
    choice.filterIndex = std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    const auto entries = ParseFilter(filter);
    choice.file = QStringToPath(dialog.selectedFiles().front());
    if (choice.filterIndex < static_cast<int>(entries.size()))
        choice.file = WithDefaultExtension(choice.file, entries[choice.filterIndex]);
    return choice;
}

std::vector<std::filesystem::path> ScriptedFileDialogs::OpenFiles(const std::string& filter,
                                                                  const std::filesystem::path&) {
    filtersSeen.push_back(filter);
    if (openAnswers.empty()) return {};
    auto answer = openAnswers.front();
    openAnswers.erase(openAnswers.begin());
    return answer;
}

std::optional<SaveChoice> ScriptedFileDialogs::SaveFile(const std::string& filter, const std::string&) {
    filtersSeen.push_back(filter);
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.erase(saveAnswers.begin());
    return answer;
}

} // namespace tavorix
