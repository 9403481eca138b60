#pragma once
// The painted parts of the digestion window: the strand strip (two strands,
// the sites over yellow, the cuts as red steps, the cursor), its ruler and
// the two margins with the strand ends. Each paints what DigestionView says.
#include <QFont>
#include <QWidget>

#include "enzymes/digestion_view.h"

namespace tavorix {

// The strip's font, "Courier" 13 pixels high, bold, and what it measures.
struct MesuresBande {
    QFont police;
    int largeurCaractere = 8;
    int hauteurLigne = 14;
};
MesuresBande MesurerBande();

inline constexpr int kHautBande = 2; // the top strand, pixels below the strip's top
inline constexpr int kHauteurRegle = 20;
inline constexpr int kLargeurMarge = 26;

// Paints one strip state into a painter (the widget and the benchmark share it).
void PeindreBande(QPainter& painter, const DigestionStrip& bande, const MesuresBande& mesures, int width);

class TBandeBrins : public QWidget {
    Q_OBJECT
public:
    TBandeBrins(const DigestionView& view, const MesuresBande& mesures, QWidget* parent);
    QSize sizeHint() const override;

signals:
    void clicked(int column);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const DigestionView& view_;
    const MesuresBande& mesures_;
};

// Ticks at the middle of every column, longer every 5 and 10 positions.
class TRegleBande : public QWidget {
    Q_OBJECT
public:
    TRegleBande(const DigestionView& view, const MesuresBande& mesures, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DigestionView& view_;
    const MesuresBande& mesures_;
};

// "5'" above "3'" on the left, "3'" above "5'" on the right.
class TMargeBrins : public QWidget {
    Q_OBJECT
public:
    TMargeBrins(bool droite, const MesuresBande& mesures, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool droite_;
    const MesuresBande& mesures_;
};

} // namespace tavorix
