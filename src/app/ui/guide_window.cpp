/*
 * Builds the guide window: a text browser filling the window above a close button, with Escape
 * bound as a shortcut and also handled in keyPressEvent. Load reads or rereads the guide page into
 * the browser and reports whether anything was shown. GuideFile gives the path that Load expects.
 */
#include "app/ui/guide_window.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/data_files.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/qt_text.h"
#include "ui_common/screen_fit.h"

namespace tavorix {

std::filesystem::path GuideFile() { return FindDataFile("guide/guide.html"); }

TGuideWindow::TGuideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Guide"));
    setWindowTitle(QStringLiteral("Guide de Tavorix"));
    AjusterALEcran(*this, QSize(820, 640));
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("TexteDuGuide"));
    browser_->setAccessibleName(QStringLiteral("Guide de Tavorix"));
    // Links are followed inside the browser itself; external links are not handed to the desktop.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    layout->addWidget(browser_, 1);
    auto* close = new QPushButton(TrQ(Msg::kFermer), this);
    close->setObjectName(QStringLiteral("Fermer"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close, 0, Qt::AlignRight);
    // Escape closes the window, as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void TGuideWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TGuideWindow::Load(const std::filesystem::path& file) {
    if (file.empty()) return false;
    // The pictures are found beside the page.
    browser_->setSource(QUrl::fromLocalFile(PathToQString(file)));
    // Success is judged by whether the browser's document has any content after setSource, so a
    // missing or unreadable file gives false.
    return !browser_->document()->isEmpty();
}

} // namespace tavorix
