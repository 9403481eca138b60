#pragma once
// TCodage: the symbols window ("Symboles utilisés"), a static table of the
// base codes and of the amino acids with their three-letter and one-letter
// codes.
#include <QWidget>

namespace tavorix {

class TCodage : public QWidget {
    Q_OBJECT
public:
    explicit TCodage(QWidget* parent = nullptr);
};

} // namespace tavorix
