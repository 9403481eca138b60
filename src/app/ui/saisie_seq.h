#pragma once
// TSaisieSeq: the sequence entry dialog ("Saisie de séquence"). The user
// types or pastes sequences in FASTA style; "Vérifier" rewrites them in
// normal form and counts them; OK checks and closes. Its state and rules live
// in TSequenceEntry; the dialog lives for the whole program and keeps its
// text between uses.
#include <QDialog>
#include <array>

#include "app/sequence_entry.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QVBoxLayout;

namespace tavorix {

class TSaisieSeq : public QDialog {
    Q_OBJECT
public:
    explicit TSaisieSeq(QWidget* parent = nullptr);

    TSequenceEntry& Entry() { return entry_; }
    // The sequences of the last check (valid after OK).
    const std::vector<TSequenceGen>& Result() const { return entry_.Result(); }

public slots:
    void VerifierClick();
    void accept() override;

private:
    void BuildTexts(QVBoxLayout& layout);
    void BuildChoices(QVBoxLayout& layout);
    void BuildButtons(QVBoxLayout& layout);
    void ChooseType(SequenceType type);
    void SyncFromModel();

    TSequenceEntry entry_;
    QPlainTextEdit* text_ = nullptr;
    QLineEdit* firstTitle_ = nullptr;
    QLabel* count_ = nullptr;
    PerSequenceType<QRadioButton*> types_{};
    QCheckBox* circular_ = nullptr;
};

} // namespace tavorix
