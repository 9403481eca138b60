/*
 * Builds the sheet's tool bar and reports choices only through signals. The four tools form an
 * exclusive group whose actions carry the tool as data, so ToolAction can find them. Each
 * drop-down is a button whose menu items emit one integer signal with the item's index. Sync reads
 * a TFeuilleModele and updates the checked tool, the pen width, the swatches, which property
 * buttons are visible and whether undo is enabled, without emitting signals back.
 */
#include "drawing/ui/sheet_tool_bar.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QToolButton>

#include "catalogue/catalogue.h"
#include "ui_common/catalogue_text.h"

namespace tavorix {
namespace {

struct ToolEntry {
    SheetTool tool;
    const char* hint;
    const char* objectName;
};
constexpr std::array<ToolEntry, 4> kTools = {{{SheetTool::Line, "ligne", "OutilLigne"},
                                              {SheetTool::Shape, "forme", "OutilForme"},
                                              {SheetTool::Text, "texte", "OutilTexte"},
                                              {SheetTool::Move, "Déplacement", "OutilDeplacement"}}};

// Without a pen width it is a solid colour box. With one it is a white box with a bar 2w + 1
// pixels high: w = 3 gives rows 7 to 13, and w = 0 a single row at 8.
QPixmap Swatch(QColor colour, int penWidth = -1) {
    QPixmap pixmap(24, 16);
    pixmap.fill(penWidth < 0 ? colour : QColor(Qt::white));
    if (penWidth >= 0) {
        QPainter painter(&pixmap);
        painter.fillRect(2, 8 - penWidth / 2, 20, 2 * penWidth + 1, colour);
    }
    return pixmap;
}

} // namespace

TSheetToolBar::TSheetToolBar(QWidget* parent) : QToolBar(QStringLiteral("Outils de dessin"), parent) {
    setObjectName(QStringLiteral("BarreDessin"));
    AddTools();
    addSeparator();
    AddPenAndColour();
    addSeparator();
    lineStyle_ = AddDropDown(QStringLiteral("Choix du style de traits"), QStringLiteral("StyleTraits"),
                             {TrQ(Msg::kTraitsPleins), TrQ(Msg::kTiretes)}, &TSheetToolBar::lineStyleChosen);
    // By fill code: 0 empty, 1 solid, 2 vertical, 3 horizontal, 4 grid, 5 and 6 oblique, 7 oblique grid.
    fill_ = AddDropDown(QStringLiteral("Choix du remplissage"), QStringLiteral("Remplissage"),
                        {TrQ(Msg::kVide), TrQ(Msg::kPlein), TrQ(Msg::kRayuresVerticales),
                         TrQ(Msg::kRayuresHorizontales), TrQ(Msg::kQuadrillage), TrQ(Msg::kRayuresObliques1),
                         TrQ(Msg::kRayuresObliques2), TrQ(Msg::kQuadrillageOblique)},
                        &TSheetToolBar::fillChosen);
    shape_ = AddDropDown(QStringLiteral("Choix de la forme"), QStringLiteral("Forme"),
                         {TrQ(Msg::kRectangle), TrQ(Msg::kCercle)}, &TSheetToolBar::shapeChosen);
    arrows_ = AddDropDown(QStringLiteral("flèche"), QStringLiteral("Fleches"),
                          {TrQ(Msg::kSimple), TrQ(Msg::kFleche), TrQ(Msg::kDoubleFleche)}, &TSheetToolBar::arrowChosen);
    // Font and undo are plain actions, so they need no menu.
    font_ = addAction(QStringLiteral("Fonte"), this, &TSheetToolBar::fontWanted);
    font_->setObjectName(QStringLiteral("Fonte"));
    addSeparator();
    undo_ = addAction(QStringLiteral("Annulation"), this, &TSheetToolBar::undoWanted);
    undo_->setObjectName(QStringLiteral("Annulation"));
}

void TSheetToolBar::AddTools() {
    tools_ = new QActionGroup(this);
    // Checking one tool unchecks the others.
    tools_->setExclusive(true);
    for (const ToolEntry& entry : kTools) {
        QAction* action = addAction(QString::fromUtf8(entry.hint));
        action->setObjectName(QString::fromLatin1(entry.objectName));
        action->setToolTip(QString::fromUtf8(entry.hint));
        action->setCheckable(true);
        // The tool's number is stored on the action; ToolAction compares it to find the action
        // again.
        action->setData(static_cast<int>(entry.tool));
        tools_->addAction(action);
        // triggered fires only on a user action, so checking a tool from Sync does not emit
        // toolChosen.
        connect(action, &QAction::triggered, this, [this, tool = entry.tool] { emit toolChosen(tool); });
    }
}

void TSheetToolBar::AddPenAndColour() {
    penWidth_ = new QSpinBox(this);
    penWidth_->setObjectName(QStringLiteral("Epaisseur"));
    penWidth_->setRange(0, kMaxPenWidth);
    penWidth_->setToolTip(QStringLiteral("choix de l'épaisseur"));
    penWidth_->setStatusTip(QStringLiteral("choix de l'épaisseur du trait"));
    penWidth_->setAccessibleName(QStringLiteral("choix de l'épaisseur"));
    // Each change of the spin box is forwarded as the new width.
    connect(penWidth_, &QSpinBox::valueChanged, this, &TSheetToolBar::penWidthChosen);
    addWidget(penWidth_);
    sample_ = new QLabel(this);
    sample_->setObjectName(QStringLiteral("EchantillonEpaisseur"));
    sample_->setAccessibleName(QStringLiteral("épaisseur du trait"));
    addWidget(sample_);
    colour_ = new QToolButton(this);
    colour_->setObjectName(QStringLiteral("Couleur"));
    colour_->setToolTip(QStringLiteral("couleur"));
    colour_->setStatusTip(QStringLiteral("couleur du prochain trait"));
    colour_->setAccessibleName(QStringLiteral("couleur"));
    connect(colour_, &QToolButton::clicked, this, &TSheetToolBar::colourWanted);
    addWidget(colour_);
}

QAction* TSheetToolBar::AddDropDown(const QString& hint, const QString& objectName, const QStringList& captions,
                                    void (TSheetToolBar::*signal)(int)) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(hint);
    button->setToolTip(hint);
    // InstantPopup opens the menu on any click, because the button itself has no action.
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    menu->setObjectName(objectName + QStringLiteral("Menu"));
    for (int i = 0; i < captions.size(); ++i)
        menu->addAction(captions[i], this, [this, signal, i] { emit(this->*signal)(i); });
    button->setMenu(menu);
    // The action returned is the tool bar's handle on the button, used by Sync to show or hide it.
    return addWidget(button);
}

QAction* TSheetToolBar::ToolAction(SheetTool tool) const {
    for (QAction* action : tools_->actions())
        if (action->data().toInt() == static_cast<int>(tool)) return action;
    return nullptr;
}

void TSheetToolBar::Sync(const TFeuilleModele& sheet) {
    // A tool with no action found leaves the checked tool as it was.
    if (QAction* tool = ToolAction(sheet.Tool())) tool->setChecked(true);
    const TDrawingChoices& choices = sheet.Choices();
    {
        // Blocked so that showing the model's width does not emit penWidthChosen back to the
        // window.
        const QSignalBlocker quiet(penWidth_);
        penWidth_->setValue(choices.penWidth);
    }
    sample_->setPixmap(Swatch(QColor::fromRgba(choices.colour), choices.penWidth));
    colour_->setIcon(QIcon(Swatch(QColor::fromRgba(choices.colour))));
    const TDessin* selected = sheet.Selected() >= 0 ? sheet.DessinAt(sheet.Selected()) : nullptr;
    // When an item is selected, its kind decides which buttons show, with kind 0 if the item is
    // missing. With no selection, the current tool decides.
    const TPropertyButtons shown =
        sheet.Selected() >= 0 ? PropertiesForKind(selected ? selected->kind : 0) : PropertiesForTool(sheet.Tool());
    lineStyle_->setVisible(shown.lineStyle);
    fill_->setVisible(shown.fill);
    shape_->setVisible(shown.shape);
    arrows_->setVisible(shown.arrows);
    font_->setVisible(shown.font);
    undo_->setEnabled(sheet.CanUndo());
}

} // namespace tavorix
