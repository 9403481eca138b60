#pragma once
// TGuideWindow: "Guide de Tavorix", the French guide shipped in the data
// folder (guide/guide.html and its pictures), shown in a help window by
// "Aide > Guide de Tavorix" and F1. Links inside the guide are followed in
// the window; Escape closes it.
#include <QWidget>
#include <filesystem>

class QTextBrowser;

namespace tavorix {

class TGuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit TGuideWindow(QWidget* parent = nullptr);

    // Loads the guide file (again); false when it is missing.
    bool Load(const std::filesystem::path& file);
    QTextBrowser* Browser() const { return browser_; }

protected:
    // Escape reaches the window when the page, which has the focus, takes it
    // before any shortcut.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_ = nullptr;
};

// Where the guide is: the data folder's guide/guide.html, or an empty path.
std::filesystem::path GuideFile();

} // namespace tavorix
