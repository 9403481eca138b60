#pragma once
// TRechEnzyme: "Recherche d'enzyme", the small modal dialog of the enzyme
// choice's "Rechercher...": how the checked enzymes change (four modes), on
// which sequence, and by which criterion (cut between two positions, or
// recognise a position). The field rules are EnzymeSearchFields's.
#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "enzymes/enzyme_search.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace tavorix {

struct ChoixRechercheEnzyme {
    EnzymeSearchMode mode = EnzymeSearchMode::Replace;
    int sequence = 0;         // index in the list given to Demander
    bool parPosition = false; // "...reconnaissent la séquence à la position"
    int a = 1, b = 1, p = 1;  // "entre les positions a et b", "à la position p"
};

class TRechEnzyme : public QDialog {
    Q_OBJECT
public:
    explicit TRechEnzyme(QWidget* parent = nullptr);

    struct SequenceProposee {
        std::string nom;
        int longueur = 0; // of its 5'-3' strand
    };
    // Fills the sequence box, chooses its first entry and runs the dialog.
    std::optional<ChoixRechercheEnzyme> Demander(const std::vector<SequenceProposee>& sequences);

    const EnzymeSearchFields& Champs() const { return champs_; }
    QComboBox* SequenceBox() const { return sequenceBox_; }
    QSpinBox* FieldA() const { return a_; }
    QSpinBox* FieldB() const { return b_; }
    QSpinBox* FieldP() const { return p_; }

private:
    void BuildModes();
    void BuildCriteria();
    void SyncFields();

    EnzymeSearchFields champs_;
    std::vector<SequenceProposee> sequences_;
    std::array<QRadioButton*, 4> modes_{};
    QComboBox* sequenceBox_ = nullptr;
    QRadioButton* cut_ = nullptr;
    QRadioButton* position_ = nullptr;
    QSpinBox* a_ = nullptr;
    QSpinBox* b_ = nullptr;
    QSpinBox* p_ = nullptr;
    bool syncing_ = false;
};

} // namespace tavorix
