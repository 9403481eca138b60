#pragma once
// TChoixAffSeq: the map display options dialog. It edits a copy of a map's
// snapshot through TMapOptions: the name shown, the enzymes whose cuts are
// drawn with their colours and legends, the annotations with their colour,
// legend, arrow, limits and offset, and the comparison.
#include <QDialog>

#include <array>
#include <functional>
#include <optional>

#include "drawing/map_options.h"
#include "drawing/ui/choosers.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace tavorix {

// The comparison options dialog reused for one map: edits the class colours
// and styles; false when cancelled.
using ComparisonChooser = std::function<bool(TComparaison& comparison)>;

class TChoixAffSeq : public QDialog {
    Q_OBJECT
public:
    explicit TChoixAffSeq(QWidget* parent = nullptr);

    // Shows the dialog on a copy of the snapshot: the edited copy on OK,
    // nothing on "Annuler".
    std::optional<TInFoSequence> Ask(const TInFoSequence& snapshot);
    void SetColourChooser(ColourChooser chooser) { colourChooser_ = std::move(chooser); }
    // Without one, "Choix de représentation" stays disabled.
    void SetComparisonChooser(ComparisonChooser chooser) { comparisonChooser_ = std::move(chooser); }
    const TMapOptions& Options() const { return options_; }

private:
    QWidget* BuildEnzymePanel();
    QWidget* BuildColourPanel();
    QWidget* BuildAnnotationPanel();
    QWidget* BuildComparisonPanel();
    void Fill();
    void SyncEnzyme();
    void SyncAnnotation();
    void SyncColour();
    void ChooseColour();
    void ChooseComparison();

    TMapOptions options_{TInFoSequence{}};
    bool filling_ = false;
    QCheckBox* showName_ = nullptr; // AfficherNom
    QWidget* enzymePanel_ = nullptr;
    QListWidget* enzymes_ = nullptr;
    QCheckBox* enzymeLegend_ = nullptr; // AffichNomEnz
    QLabel* currentName_ = nullptr;     // LNom
    QPushButton* colour_ = nullptr;     // Couleur
    QWidget* annotationPanel_ = nullptr;
    QListWidget* annotations_ = nullptr;
    QCheckBox* annotationLegend_ = nullptr; // AffichLegAnnot
    QSpinBox* offset_ = nullptr;            // Decalage
    std::array<QRadioButton*, 4> arrows_{}; // ChFleche
    QCheckBox* limits_ = nullptr;           // LimAnnot
    QWidget* comparisonPanel_ = nullptr;    // PanChComp
    QCheckBox* showComparison_ = nullptr;   // LAffichComp
    QPushButton* comparisonChoice_ = nullptr;
    ColourChooser colourChooser_;
    ComparisonChooser comparisonChooser_;
};

} // namespace tavorix
