#pragma once
// TCoupureRest: the digestion window, "Action des enzymes de Restriction".
// It paints what its DigestionView holds: the map ("Schéma"), the fragments
// ("Infos"), the table of cut counts ("Tableau"), the enzyme and sequence
// boxes, the strand strip with its ruler, margins and cursor, and the
// annotations of the current sequence. Keys come from the main window's key
// handler while it is visible.
#include <QImage>
#include <QWidget>
#include <functional>

#include "core/infosequence.h"
#include "drawing/cut_labels.h"
#include "enzymes/digestion_view.h"
#include "enzymes/ui/digestion_strip_widgets.h"
#include "enzymes/ui/onglet_gel.h"
#include "ui_common/key_receiver.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QScrollBar;
class QTabWidget;
class QTableWidget;
class QAction;

namespace tavorix {

class TCoupureRest : public QWidget, public TKeyReceiver {
    Q_OBJECT
public:
    explicit TCoupureRest(QWidget* parent = nullptr);

    DigestionView& View() { return view_; }
    // After the view was opened and its table filled: fills the boxes, the
    // table, selects the first pair and shows the window.
    void Montrer();
    // Forgets the sequences (their window went away) and hides.
    void Vider();
    // The sequences may have changed (an edit in their window).
    void Refresh();
    // Some of the sequences went (the view let go of them): the boxes, the
    // table and what the current pair shows follow.
    void RowsWent();
    // Adds lanes to the "Gel" tab (the products of a virtual PCR) and shows it.
    void AjouterAuGel(const std::vector<RequestedLane>& pistes);

    // "Revenir au choix des enzymes" runs the opening again.
    std::function<void()> revenirAuChoix;
    // "Envoyer le schéma dans la feuille de dessin": where the map goes (a
    // snapshot of the current sequence showing the current enzyme, and the
    // size of the map picture).
    std::function<void(const TInFoSequence&, QSize)> envoyerSchema;
    // Where the gel picture goes ("Gel" tab).
    std::function<void(const QImage&, const QString&)> envoyerImage;

    // TKeyReceiver
    void HandleKey(int virtualKey) override;

    // What the tests read.
    QTabWidget* Tabs() const { return tabs_; }
    QPlainTextEdit* InfosText() const { return infos_; }
    QTableWidget* Table() const { return table_; }
    QComboBox* EnzymeBox() const { return enzymeBox_; }
    QComboBox* SequenceBox() const { return sequenceBox_; }
    QScrollBar* ScrollBar() const { return scrollBar_; }
    TBandeBrins* Strip() const { return strip_; }
    QLabel* CursorLabel() const { return cursorLabel_; }
    QLabel* StatusLine() const { return status_; }
    const QImage& MapImage() const { return mapImage_; }
    QLabel* Map() const { return map_; }
    // The labels of the cuts on the map, in the picture's pixels, and where
    // a point of the picture lies on the map's widget.
    const std::vector<TCutLabel>& CutLabels() const { return cutLabels_; }
    QPoint MapWidgetPoint(TPointF picturePoint) const;
    TOngletGel* GelTab() const { return gel_; }
    // "Toutes les enzymes cochées" is chosen in the enzyme box.
    bool ToutesLesEnzymes() const { return view_.ToutesLesEnzymes(); }
    // What its first opening asks of the screen: room for the whole gel.
    QSize TailleVoulue() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildTabs();
    void BuildBar();
    void BuildStrip();
    void FillBoxes();
    void FillTable();
    void PairChanged();
    void StripChanged();
    void SyncScrollBar();
    void RebuildMap();
    void PaintMapOutline();
    void EnvoyerSchemaClick();
    void MapClicked(QPoint widgetPoint);

    DigestionView view_;
    MesuresBande mesures_;
    QTabWidget* tabs_ = nullptr;
    QLabel* map_ = nullptr;
    QPlainTextEdit* infos_ = nullptr;
    QTableWidget* table_ = nullptr;
    QComboBox* enzymeBox_ = nullptr;
    QComboBox* sequenceBox_ = nullptr;
    QLabel* cursorLabel_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    TRegleBande* ruler_ = nullptr;
    TBandeBrins* strip_ = nullptr;
    QLabel* status_ = nullptr;
    QImage baseMap_; // the map without its labels and the outline of the stretch in view
    TRectI mapRect_; // where the map lies in its picture
    std::vector<TCutLabel> cutLabels_;
    QImage mapImage_;
    bool syncing_ = false;
    TOngletGel* gel_ = nullptr;
    bool dimensionnee_ = false;
};

} // namespace tavorix
