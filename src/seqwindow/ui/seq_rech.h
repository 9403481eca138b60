#pragma once
// TSeqRech: the motif search window. Not modal; while connected to a
// sequence window it searches that window's first checked nucleic sequence,
// and keeps the hits as annotations of it (TMotifSearch holds the rules).
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "seqwindow/motif_search.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tavorix {

// How the search window reaches the sequence window it serves.
struct TSearchConnection {
    std::function<std::vector<TSequenceGen*>()> sequences; // display order
    std::function<std::vector<bool>()> checked;            // one flag per sequence
    std::function<void()> annotationsChanged;              // after "Conserver comme annotation"
};

class TSeqRech : public QWidget {
    Q_OBJECT
public:
    explicit TSeqRech(QWidget* parent = nullptr);

    // "Recherche": connects to the window (until it is destroyed or the user
    // detaches) and shows itself, when the window has a checked nucleic
    // sequence. False, doing nothing, otherwise.
    bool ConnectTo(QObject* window, TSearchConnection connection);
    bool Connected() const { return !window_.isNull(); }

    QLineEdit* MotifField() const { return motif_; }
    QPlainTextEdit* Result() const { return memo_; }
    TMotifSearch& Search() { return search_; }
    std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)> chooseColour;

public slots:
    void SearchClick(); // "OK"
    void KeepClick();   // "Conserver comme annotation"
    void CopyClick();   // "Copier le résultat"
    void Detach();      // "Annuler", "Fermer"

private:
    void ShowColour();
    void ChooseColour();
    bool SetCaption();

    TMotifSearch search_;
    QPointer<QObject> window_;
    TSearchConnection connection_;
    QLineEdit* motif_ = nullptr;     // Sequence
    QPushButton* swatch_ = nullptr;  // PanelCoul
    QPlainTextEdit* memo_ = nullptr; // Memo
};

} // namespace tavorix
