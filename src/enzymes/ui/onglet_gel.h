#pragma once
// TOngletGel: the digestion window's "Gel" tab. The gel of the lanes it is
// given beside a ladder chosen in its box ("1kb", "100bp") whose sizes can be
// edited; "deviner la taille" hides the sample sizes and draws the ladder's
// standard curve. The picture can be copied or sent to the drawing sheet.
#include <QImage>
#include <QWidget>
#include <functional>

#include "enzymes/gel.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QLineEdit;

namespace tavorix {

class TOngletGel : public QWidget {
    Q_OBJECT
public:
    explicit TOngletGel(QWidget* parent = nullptr);
    void Montrer(std::vector<RequestedLane> pistes);
    // Lanes brought from elsewhere (the products of a virtual PCR), shown
    // after the digestion's lanes; a lane of the same name as one added
    // before takes its place.
    void AjouterPistes(const std::vector<RequestedLane>& pistes);

    // "Envoyer le gel dans la feuille de dessin".
    std::function<void(const QImage&, const QString&)> envoyerImage;

    const Gel& GelCourant() const { return gel_; }
    const QImage& Image() const { return image_; }
    QComboBox* LadderBox() const { return ladderBox_; }
    QLineEdit* SizesField() const { return sizes_; }
    QCheckBox* GuessBox() const { return guess_; }
    QLabel* Message() const { return message_; }
    void CopierClick();
    void EnvoyerClick();

    // The size that shows the whole gel and the ladder's sizes unscrolled.
    QSize TailleVoulue() const;

private:
    void LadderChosen(int index);
    void SizesEdited();
    void Redessiner();

    std::vector<RequestedLane> pistes_;
    std::vector<RequestedLane> ajoutees_;
    Ladder echelle_;
    Gel gel_;
    QImage image_;
    QComboBox* ladderBox_;
    QLineEdit* sizes_;
    QCheckBox* guess_;
    QLabel* message_;
    QHBoxLayout* bar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* picture_;
};

} // namespace tavorix
