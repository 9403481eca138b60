#pragma once
// TNotes: the notepad ("Bloc-note"), a text field kept while the program
// runs and never saved. "Toujours au-dessus" keeps it above the other windows.
#include <QMainWindow>

class QAction;
class QPlainTextEdit;

namespace tavorix {

class TNotes : public QMainWindow {
    Q_OBJECT
public:
    explicit TNotes(QWidget* parent = nullptr);

    QPlainTextEdit* Text() const { return text_; }
    QAction* StayOnTop() const { return stayOnTop_; }

public slots:
    void ToujoursAuDessusClick(bool onTop);

private:
    QPlainTextEdit* text_ = nullptr;
    QAction* stayOnTop_ = nullptr;
};

} // namespace tavorix
