#pragma once
// The common open and save dialogs behind an interface, so that tests can
// answer them in advance. Filters are given in the catalogue's form
// ("label|pattern;pattern|label|pattern", Windows-1252).
#include <QString>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavorix {

struct SaveChoice {
    std::filesystem::path file;
    int filterIndex = 0; // 0-based index of the filter entry chosen
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Several existing files, in the order chosen; empty when cancelled.
    virtual std::vector<std::filesystem::path> OpenFiles(const std::string& filter,
                                                         const std::filesystem::path& folder) = 0;
    virtual std::optional<SaveChoice> SaveFile(const std::string& filter, const std::string& title) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
    std::vector<std::filesystem::path> OpenFiles(const std::string& filter,
                                                 const std::filesystem::path& folder) override;
    std::optional<SaveChoice> SaveFile(const std::string& filter, const std::string& title) override;

private:
    QWidget* parent_;
};

// Pre-answered dialogs for tests: each call takes the next answer.
class ScriptedFileDialogs : public FileDialogs {
public:
    std::vector<std::vector<std::filesystem::path>> openAnswers;
    std::vector<std::optional<SaveChoice>> saveAnswers;
    std::vector<std::string> filtersSeen;

    std::vector<std::filesystem::path> OpenFiles(const std::string& filter, const std::filesystem::path&) override;
    std::optional<SaveChoice> SaveFile(const std::string& filter, const std::string&) override;
};

// The catalogue's filter in Qt's form: "Label (*.[aA][dD][nN] ...);;...".
QStringList QtNameFilters(const std::string& filter);

} // namespace tavorix
