#pragma once
// TChoixCopie: the copy options dialog. Created once; every choice keeps its
// value from one use to the next. The portions field takes only digits,
// blanks, commas and minus signs, typed at its end.
#include <QDialog>
#include <QLineEdit>
#include <optional>

#include "seqwindow/copy_options.h"

class QCheckBox;
class QDialogButtonBox;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace tavorix {

// Decoup: typing only, at the end; no paste, no drop, no cursor moves.
class TPortionsEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TPortionsEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TChoixCopie : public QDialog {
    Q_OBJECT
public:
    explicit TChoixCopie(QWidget* parent = nullptr);

    // Shows the dialog; the options chosen, or nothing when cancelled.
    std::optional<TCopyOptions> Ask();
    // The choices the controls hold now.
    TCopyOptions Options() const;
    // The alignment window shows "Mode comparaison"; the sequence window hides it.
    void ShowComparisonMode(bool shown);

private:
    void ShowPortions(bool shown);

    QRadioButton* allSequences_ = nullptr;
    QRadioButton* checkedSequences_ = nullptr;
    QRadioButton* whole_ = nullptr;
    QRadioButton* pieces_ = nullptr;
    QRadioButton* successive_ = nullptr;
    QRadioButton* interleaved_ = nullptr;
    QCheckBox* numbered_ = nullptr;
    QCheckBox* comparisonMode_ = nullptr;
    QSpinBox* charactersPerLine_ = nullptr;
    QSpinBox* spacing_ = nullptr;
    QWidget* portionsPanel_ = nullptr;
    TPortionsEdit* portions_ = nullptr;
};

} // namespace tavorix
