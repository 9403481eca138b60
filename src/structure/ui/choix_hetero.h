#pragma once
// TChoixHetero: how the viewer script shows a molecule's hetero groups and
// its water: a colour and a representation (or "masquer") for the hetero
// groups, a colour and "Masquer l'eau" for the water. Created once.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

#include "structure/molecule_pdb.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace tavorix {

class TChoixHetero : public QDialog {
    Q_OBJECT
public:
    // The colour chosen (opaque ARGB), or nothing when cancelled.
    using ColourChooser = std::function<std::optional<std::uint32_t>(std::uint32_t current)>;
    explicit TChoixHetero(QWidget* parent = nullptr);

    // Loads the molecule's choices, shows the dialog modally and stores the
    // choices back on OK; false when cancelled (the molecule is unchanged).
    bool AskFor(TRefMoleculePDB& molecule);
    void SetColourChooser(ColourChooser chooser) { colourChooser_ = std::move(chooser); }

private:
    void Paint(QPushButton* square, std::uint32_t colour);
    void Choose(QPushButton* square, std::uint32_t& colour);

    ColourChooser colourChooser_;
    std::uint32_t heteroColour_ = 0;
    std::uint32_t waterColour_ = 0;
    QPushButton* heteroSquare_ = nullptr;
    QPushButton* waterSquare_ = nullptr;
    QComboBox* heteroStyle_ = nullptr;
    QCheckBox* hideWater_ = nullptr;
};

} // namespace tavorix
