#pragma once
// TCHoixEnz: "Choix des enzymes de restriction". It paints the state of a
// ChoixEnzymes (the check list in five columns, the thirteen filter boxes),
// describes the enzyme under the cursor in words and in a cut picture, loads
// and saves enzyme lists, searches with TRechEnzyme, and leaves the checked
// enzymes for the digestion window when closed with OK. Beside the filters it
// tells how many enzymes they hide, and filters on the number of cuts in the
// sequences it was opened for, counted in the background when it opens.
#include <QDialog>
#include <QImage>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/sequence.h"
#include "core/user_messages.h"
#include "enzymes/background_sites.h"
#include "enzymes/enzyme_choice.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QScrollArea;
class QSpinBox;

namespace tavorix {

class FileDialogs;
class TImageCoupure;
class TRechEnzyme;

class TCHoixEnz : public QDialog {
    Q_OBJECT
public:
    using DialogsSource = std::function<FileDialogs&()>;
    using MessagesSource = std::function<UserMessages&()>;
    TCHoixEnz(TListeEnz liste, DialogsSource dialogs, MessagesSource messages, QWidget* parent = nullptr);
    ~TCHoixEnz() override;

    // The DNA sequences of the opening ("Rechercher..." and the cut counts
    // use them); counting starts at once, in the background. They must stay
    // alive while the dialog is open.
    void SetSequences(std::vector<const TSequenceGen*> sequences);
    // "Envoyer l'image à la feuille de dessin": where the picture goes.
    std::function<void(const QImage&, const QString&)> envoyerImage;
    // Told the filters as a line of text whenever the user changes them
    // (the workbench remembers them between sessions).
    std::function<void(const std::string&)> filtresChanges;
    // Sets the filters remembered; a line that is none changes nothing.
    bool RestaurerFiltres(const std::string& texte);
    // The enzymes checked when OK closed the dialog.
    const TListeEnz& ListeCochee() const { return cochees_; }

    const ChoixEnzymes& Model() const { return model_; }
    TRechEnzyme* Recherche() const { return search_; }
    QListWidget* List() const { return list_; }
    QLabel* Description() const { return description_; }
    TImageCoupure* Picture() const { return picture_; }
    QLabel* HiddenCount() const { return hidden_; }
    QComboBox* CutCountBox() const { return cutCount_; }
    QSpinBox* CutCountLimit() const { return cutLimit_; }
    // True once the cut counts of the current list are known.
    bool CountsReady() const { return model_.NombresConnus(); }
    // Takes the counts if the background work is done (the timer calls it).
    void PollCounts();

    void ChargerClick();
    void EnregistrerClick(bool checkedOnly);
    void RechercherClick();
    void CopierTexteClick();
    void CopierImageClick();
    void EnvoyerImageClick();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildFilters(QWidget* panel);
    void BuildDescription(QWidget* panel);
    void FilterClicked();
    void FillList();
    void UpdateGrid();
    void ShowDesignated();
    void SyncBoxes();
    void TellFilters();
    void StartCounting();

    ChoixEnzymes model_;
    DialogsSource dialogs_;
    MessagesSource messages_;
    TListeEnz cochees_;
    std::vector<const TSequenceGen*> sequences_;
    std::unique_ptr<BackgroundSiteSearch> counting_;
    QTimer countTimer_;
    TRechEnzyme* search_ = nullptr;
    QListWidget* list_ = nullptr;
    std::array<QCheckBox*, 13> boxes_{};
    QComboBox* cutCount_ = nullptr;
    QSpinBox* cutLimit_ = nullptr;
    QLabel* countState_ = nullptr;
    QLabel* hidden_ = nullptr;
    QLabel* description_ = nullptr;
    TImageCoupure* picture_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    bool filling_ = false;
    bool syncingBoxes_ = false;
};

} // namespace tavorix
