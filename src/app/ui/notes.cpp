/*
 * Builds the notepad as a main window holding one plain text field. Its Fenêtre menu closes the
 * window and toggles whether it stays above other windows. The text exists only in the widget.
 */
#include "app/ui/notes.h"

#include <QAction>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "ui_common/catalogue_text.h"

namespace tavorix {

// Created with the stay-on-top flag, so the window matches the menu item, which starts checked.
TNotes::TNotes(QWidget* parent) : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Notes"));
    setWindowTitle(QStringLiteral("Bloc-note"));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("TexteNotes"));
    text_->setAccessibleName(QStringLiteral("Bloc-note"));
    text_->verticalScrollBar()->setAccessibleName(QStringLiteral("Défilement vertical du bloc-note"));
    text_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Défilement horizontal du bloc-note"));
    setCentralWidget(text_);
    QMenu* window = menuBar()->addMenu(QStringLiteral("Fenêtre"));
    window->addAction(TrQ(Msg::kFermer), this, &QWidget::close)->setObjectName(QStringLiteral("FermerNotes"));
    stayOnTop_ = window->addAction(QStringLiteral("Toujours au-dessus"));
    stayOnTop_->setObjectName(QStringLiteral("ToujoursAuDessus"));
    stayOnTop_->setCheckable(true);
    stayOnTop_->setChecked(true);
    connect(stayOnTop_, &QAction::toggled, this, &TNotes::ToujoursAuDessusClick);
    resize(420, 320);
}

void TNotes::ToujoursAuDessusClick(bool onTop) {
    // Changing a window flag hides the window, so visibility is read first and the window is shown
    // again only if it was showing.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop); // hides the window
    if (shown) show();
}

} // namespace tavorix
