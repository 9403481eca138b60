#pragma once
// TChoixComp: the comparison options dialog. For each comparison class
// (identical, different, equivalent, related) the colour it is shown in and
// its representation in the viewer script. Created once; its values persist
// between uses, which is how "Conserver comme annotation" hands the first
// sequence's choices on to the others. The map display options use it for
// colours only, with the representation lists hidden.
#include <QDialog>
#include <array>

#include "align/comparison_display.h"
#include "drawing/ui/choosers.h"

class QComboBox;
class QPushButton;
class QLabel;

namespace tavorix {

class TChoixComp : public QDialog {
    Q_OBJECT
public:
    explicit TChoixComp(QWidget* parent = nullptr);

    // Sets the colour squares and the lists from values.
    void Load(const ComparisonDisplay& values);
    const ComparisonDisplay& Values() const { return values_; }
    // Shows the dialog modally; true on OK. Values changed before a cancel
    // stay in the dialog: the caller restores them from its record.
    bool Ask();
    // Loads, asks, and copies the values back into the record on OK.
    bool AskFor(TComparaison& record);
    void ShowRepresentations(bool shown);
    void SetColourChooser(ColourChooser chooser) { colourChooser_ = std::move(chooser); }

private:
    void ChooseColour(ComparisonClass comparisonClass);
    void PaintSquare(ComparisonClass comparisonClass);

    ComparisonDisplay values_;
    ColourChooser colourChooser_;
    PerClass<QPushButton*> squares_{};
    PerClass<QComboBox*> lists_{};
    QLabel* representationHeading_ = nullptr;
    QLabel* rastopHeading_ = nullptr;
};

} // namespace tavorix
