#pragma once
// The tool bar of the drawing sheet: the tools (ligne, forme, texte,
// Déplacement), the pen width with its sample, the colour box, the
// drop-down buttons of line style, fill, shape, font and arrows (each shown
// only when it applies) and "Annulation". It says what the user chose;
// the window applies it to the sheet and calls Sync.
#include <QToolBar>

#include <array>

#include "drawing/sheet_model.h"

class QActionGroup;
class QSpinBox;
class QToolButton;
class QLabel;

namespace tavorix {

class TSheetToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit TSheetToolBar(QWidget* parent = nullptr);

    // Shows the sheet's tool and choices, the property buttons that apply
    // and whether "Annulation" can act.
    void Sync(const TFeuilleModele& sheet);
    QAction* ToolAction(SheetTool tool) const;
    QAction* UndoAction() const { return undo_; }
    QSpinBox* PenWidth() const { return penWidth_; }

signals:
    void toolChosen(tavorix::SheetTool tool);
    void penWidthChosen(int width);
    void colourWanted();
    void lineStyleChosen(int style);
    void fillChosen(int fill);
    void shapeChosen(int shape); // 0 rectangle, 1 circle
    void arrowChosen(int arrow);
    void fontWanted();
    void undoWanted();

private:
    void AddTools();
    void AddPenAndColour();
    QAction* AddDropDown(const QString& hint, const QString& objectName, const QStringList& captions,
                         void (TSheetToolBar::*signal)(int));

    QActionGroup* tools_ = nullptr;
    QSpinBox* penWidth_ = nullptr;
    QLabel* sample_ = nullptr;
    QToolButton* colour_ = nullptr;
    QAction* lineStyle_ = nullptr;
    QAction* fill_ = nullptr;
    QAction* shape_ = nullptr;
    QAction* font_ = nullptr;
    QAction* arrows_ = nullptr;
    QAction* undo_ = nullptr;
};

} // namespace tavorix
