#pragma once
// TDefAnnot: the annotation dialog. Modal, created once and reused; every
// control writes its value into the editor's record at once, and OK applies
// the record to the sequence (TAnnotationEditor holds the rules).
#include <QColor>
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "seqwindow/annotation_editor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tavorix {

class TDefAnnot : public QDialog {
    Q_OBJECT
public:
    explicit TDefAnnot(QWidget* parent = nullptr);

    // "nouvelle": a new annotation on one of the checked sequences. True when
    // one was added.
    bool NewAnnotation(const std::vector<TSequenceGen*>& checked);
    // "modifier": changes annotation `index` of the sequence. True when changed.
    bool ModifyAnnotation(TSequenceGen& sequence, int index);

    TAnnotationEditor& Editor() { return editor_; }
    // The colour chooser; tests replace it. Gives nothing when cancelled.
    std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)> chooseColour;

private:
    bool Run();
    void ShowRecord();
    void ShowColour();
    void ChooseColour();

    TAnnotationEditor editor_;
    bool showing_ = false;              // controls being filled: their signals write nothing
    QLabel* sequenceLabel_ = nullptr;   // LSeq
    QComboBox* sequenceList_ = nullptr; // ChSeq
    QLineEdit* name_ = nullptr;
    QComboBox* featureType_ = nullptr;
    QPushButton* colour_ = nullptr;
    QSpinBox* first_ = nullptr;
    QSpinBox* last_ = nullptr;
    QCheckBox* showName_ = nullptr;
    QCheckBox* limits_ = nullptr;
    QSpinBox* offset_ = nullptr;
    std::array<QRadioButton*, 4> arrows_{};
};

} // namespace tavorix
