/*
 * Builds and drives the digestion window: a menu bar, four tabs (map, infos, cut-count table,
 * gel), a bar with the enzyme and sequence boxes, cursor label and scroll bar, then the ruler, the
 * strand strip between its two margins, and the annotation line. The strip, ruler, boxes, texts
 * and map show what view_ holds. User actions change view_ and then call PairChanged when the
 * enzyme or sequence changes, or StripChanged when only the stretch in view moves; PairChanged
 * ends by calling StripChanged. The map has two layers: baseMap_ is rebuilt on a pair change or a
 * resize, and mapImage_ is a copy of it with the cut labels and the outline of the stretch in view
 * drawn on top. syncing_ and signal blockers keep changes the code makes to the boxes and scroll
 * bar from being written back into view_.
 */
#include "enzymes/ui/coupure_rest.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "core/infosequence.h"
#include "drawing/map_primitives.h"
#include "drawing/render/map_painter.h"
#include "drawing/render/map_picture.h"
#include "enzymes/digestion_gel.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/qt_text.h"
#include "ui_common/screen_fit.h"
#include "ui_common/window_accessibility.h"

namespace tavorix {
namespace {

constexpr int kMargeCarte = 5;
// Floor of the window's size: the constructor's resize and TailleVoulue never go below 760 by 560.
constexpr int kLargeurMin = 760;
constexpr int kHauteurMin = 560;
constexpr int kCadreOnglets = 8; // the frame of the tabs' page
// Smallest size of the map label, smallest size of the map picture in RebuildMap, and the size
// sent with the map when no picture has been drawn yet.
const QSize kTailleCarteMin(300, 200);

// Joins with '\n' and no trailing newline, so {"a", "b"} gives "a\nb" and an empty vector gives an
// empty string.
QString JoinLines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines)
        out << ToQString(line);
    return out.join(QLatin1Char('\n'));
}

} // namespace

// mesures_ is measured in the initialiser because the ruler, strip and margins keep a reference to
// it. The order of the Build calls sets the vertical order of the window: tabs, enzyme bar, ruler,
// strip row, annotations.
TCoupureRest::TCoupureRest(QWidget* parent) : QWidget(parent, Qt::Window), mesures_(MesurerBande()) {
    setObjectName(QStringLiteral("CoupureRest"));
    setWindowTitle(TrQ(Msg::kActionDesEnzymesDeRestriction));
    // Its name stays while it is minimised ("Envoyer le schéma..." minimises it).
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    BuildMenus();
    BuildTabs();
    BuildBar();
    BuildStrip();
    resize(kLargeurMin, kHauteurMin);
    NommerLesBarresDeDefilement(*this);
}

void TCoupureRest::BuildMenus() {
    auto* bar = new QMenuBar(this);
    // setMenuBar places the bar above everything the layout holds, without being one of its rows.
    layout()->setMenuBar(bar);
    QMenu* copy = bar->addMenu(TrQ(Msg::kCopier));
    copy->setObjectName(QStringLiteral("Copier"));
    // Copies the map as last painted, with its labels and its outline of the stretch in view.
    copy->addAction(TrQ(Msg::kSchema), this, [this] { QApplication::clipboard()->setImage(mapImage_); })
        ->setObjectName(QStringLiteral("CopierSchema"));
    // Chooses the same text as the "Infos" tab: the report for all enzymes when the last entry of
    // the enzyme box is chosen.
    copy->addAction(TrQ(Msg::kInfos), this,
                    [this] {
                        QApplication::clipboard()->setText(
                            JoinLines(view_.ToutesLesEnzymes() ? AllEnzymesInfo(view_) : view_.Infos()));
                    })
        ->setObjectName(QStringLiteral("CopierInfos"));
    copy->addAction(TrQ(Msg::kTableau2), this,
                    [this] { QApplication::clipboard()->setText(JoinLines(LignesTableau(view_.Table()))); })
        ->setObjectName(QStringLiteral("CopierTableau"));
    copy->addAction(QStringLiteral("Gel"), this, [this] { gel_->CopierClick(); })
        ->setObjectName(QStringLiteral("CopierGel"));
    bar->addAction(TrQ(Msg::kEnvoyerLeSchemaDansLaFeuilleDeDessin), this, &TCoupureRest::EnvoyerSchemaClick)
        ->setObjectName(QStringLiteral("EnvoyerSchema"));
    // Does nothing while revenirAuChoix is unset.
    bar->addAction(QStringLiteral("Revenir au choix des enzymes"), this,
                   [this] {
                       if (revenirAuChoix) revenirAuChoix();
                   })
        ->setObjectName(QStringLiteral("RevenirAuChoix"));
}

void TCoupureRest::BuildTabs() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Onglets"));
    map_ = new QLabel(tabs_);
    map_->setObjectName(QStringLiteral("Schema"));
    map_->setAlignment(Qt::AlignCenter);
    map_->setMinimumSize(kTailleCarteMin);
    // The label's size drives the picture: RebuildMap sizes the image from map_->size(), so a
    // large pixmap must not enlarge the label in turn.
    map_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); // the picture follows the tab, not the reverse
    map_->setAccessibleName(TrQ(Msg::kSchema));
    map_->installEventFilter(this); // a click on a cut mark moves the strip there
    tabs_->addTab(map_, TrQ(Msg::kSchema));

    infos_ = new QPlainTextEdit(tabs_);
    infos_->setObjectName(QStringLiteral("Infos"));
    infos_->setReadOnly(true);
    infos_->setAccessibleName(TrQ(Msg::kInfos));
    tabs_->addTab(infos_, TrQ(Msg::kInfos));

    auto* page = new QWidget(tabs_);
    auto* pageLayout = new QVBoxLayout(page);
    auto* title = new QLabel(TrQ(Msg::kNombreDeCoupuresDesSequencesParLesDiffer), page);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    pageLayout->addWidget(title);
    table_ = new QTableWidget(page);
    table_->setObjectName(QStringLiteral("Tableau"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAccessibleName(title->text());
    pageLayout->addWidget(table_);
    tabs_->addTab(page, TrQ(Msg::kTableau2));

    gel_ = new TOngletGel(tabs_);
    // envoyerImage is read when the gel sends, not when this lambda is made, so it can be set
    // after construction.
    gel_->envoyerImage = [this](const QImage& image, const QString& name) {
        if (envoyerImage) envoyerImage(image, name);
    };
    tabs_->addTab(gel_, QStringLiteral("Gel"));
    layout()->addWidget(tabs_);
}

void TCoupureRest::BuildBar() {
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(TrQ(Msg::kEnzyme), this));
    enzymeBox_ = new QComboBox(this);
    enzymeBox_->setObjectName(QStringLiteral("Enzyme"));
    enzymeBox_->setAccessibleName(TrQ(Msg::kEnzyme));
    bar->addWidget(enzymeBox_);
    bar->addWidget(new QLabel(TrQ(Msg::kSequence3), this));
    sequenceBox_ = new QComboBox(this);
    sequenceBox_->setObjectName(QStringLiteral("Sequence"));
    sequenceBox_->setAccessibleName(TrQ(Msg::kSequence3));
    bar->addWidget(sequenceBox_);
    cursorLabel_ = new QLabel(TrQ(Msg::kCurseur), this);
    cursorLabel_->setObjectName(QStringLiteral("Curseur"));
    // Sized for the widest expected text, an eight-digit position, so the bar does not shift as
    // the cursor moves.
    cursorLabel_->setMinimumWidth(cursorLabel_->fontMetrics().horizontalAdvance(QStringLiteral("Curseur : 00000000")));
    bar->addWidget(cursorLabel_);
    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    scrollBar_->setObjectName(QStringLiteral("Debut"));
    scrollBar_->setAccessibleName(TrQ(Msg::kCurseur));
    // Stretch 1: the scroll bar takes the width the boxes and label leave.
    bar->addWidget(scrollBar_, 1);
    static_cast<QBoxLayout*>(layout())->addLayout(bar);

    // A negative index arrives when a box is cleared; syncing_ and the blockers in FillBoxes keep
    // refills from choosing anything in the view.
    connect(enzymeBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (syncing_ || index < 0) return;
        // The entry after the enzymes digests with all of them; the strip
        // keeps the enzyme chosen before.
        if (index >= static_cast<int>(view_.Enzymes().size()))
            view_.ChoisirToutesLesEnzymes();
        else
            view_.ChooseEnzyme(index);
        PairChanged();
    });
    connect(sequenceBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (syncing_ || index < 0) return;
        view_.ChooseSequence(index);
        PairChanged();
    });
    // Values set by SyncScrollBar arrive while syncing_ is true, so they never write back into the
    // view's start.
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        if (syncing_) return;
        view_.SetDebut(value);
        StripChanged();
    });
}

void TCoupureRest::BuildStrip() {
    ruler_ = new TRegleBande(view_, mesures_, this);
    layout()->addWidget(ruler_);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(new TMargeBrins(false, mesures_, this));
    strip_ = new TBandeBrins(view_, mesures_, this);
    row->addWidget(strip_, 1);
    row->addWidget(new TMargeBrins(true, mesures_, this));
    static_cast<QBoxLayout*>(layout())->addLayout(row);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Annotations"));
    layout()->addWidget(status_);

    // The column is 1-based, as TBandeBrins computes it; a click moves only the strip, so the map
    // is not rebuilt.
    connect(strip_, &TBandeBrins::clicked, this, [this](int column) {
        view_.Click(column);
        StripChanged();
    });
    // Columns are the strip's width in characters, rounded: 600 pixels with 8-pixel characters
    // give 75 columns.
    connect(strip_, &TBandeBrins::resized, this, [this] {
        view_.SetColumns(
            static_cast<int>(std::lround(static_cast<double>(strip_->width()) / mesures_.largeurCaractere)));
        StripChanged();
    });
}

// The blockers keep the clears and additions from firing the index handlers. The "all enzymes"
// entry is added only when there are at least two enzymes. The current indexes are then read back
// from the view, so the boxes show the pair the view holds.
void TCoupureRest::FillBoxes() {
    const QSignalBlocker enzymes(enzymeBox_), sequences(sequenceBox_);
    enzymeBox_->clear();
    for (const TEnzymeRest& enzyme : view_.Enzymes())
        enzymeBox_->addItem(ToQString(enzyme.Nom));
    if (view_.Enzymes().size() > 1) enzymeBox_->addItem(ToQString(AllEnzymesEntry()));
    sequenceBox_->clear();
    for (int i = 0; i < static_cast<int>(view_.Sequences().size()); ++i)
        if (const TSequenceGen* sequence = view_.SequenceAt(i)) sequenceBox_->addItem(ToQString(sequence->name));
    enzymeBox_->setCurrentIndex(view_.ToutesLesEnzymes() ? enzymeBox_->count() - 1 : view_.CurrentEnzyme());
    sequenceBox_->setCurrentIndex(view_.CurrentSequence());
}

// The same refresh as Montrer, without showing the window or fitting it to the screen.
void TCoupureRest::RowsWent() {
    FillBoxes();
    FillTable();
    PairChanged();
}

void TCoupureRest::Montrer() {
    FillBoxes();
    FillTable();
    show();
    raise();
    PairChanged();
    // dimensionnee_ is set here and nowhere else, so only the first opening fits the window; later
    // openings keep the size the user left.
    if (!dimensionnee_) {
        // The first opening is large enough for the gel and its ladder's
        // sizes, as far as the screen allows.
        dimensionnee_ = true;
        AjusterALEcran(*this, TailleVoulue());
    }
}

// Adds the room around the gel's page to the gel's wanted size. When the window is hidden or the
// page has not been laid out, the room is estimated instead: width 8 + 4 + 4 = 16 with the
// constructor's margins. Example: a gel wanting 900 by 500 with 260 pixels around gives 916 by
// 760, both above the floor.
QSize TCoupureRest::TailleVoulue() const {
    const QSize gel = gel_->TailleVoulue();
    // Around the gel's page: the menu bar, the tab bar and frame, the enzyme
    // bar, the ruler, the strip and the annotations, as laid out now (the
    // pages share one size; only the current one is laid out).
    const QWidget* page = tabs_->currentWidget();
    QSize around = size() - page->size();
    if (!testAttribute(Qt::WA_WState_Visible) || page->height() <= 0) {
        const QMargins margins = layout()->contentsMargins();
        around = QSize(kCadreOnglets + margins.left() + margins.right(),
                       layout()->sizeHint().height() - tabs_->sizeHint().height() +
                           tabs_->tabBar()->sizeHint().height() + kCadreOnglets);
    }
    return QSize(std::max(gel.width() + around.width(), kLargeurMin),
                 std::max(gel.height() + around.height(), kHauteurMin));
}

// The new view gets its column count from the current strip width at once, because resized fires
// only when the strip's size changes.
void TCoupureRest::Vider() {
    view_ = DigestionView();
    view_.SetColumns(static_cast<int>(std::lround(static_cast<double>(strip_->width()) / mesures_.largeurCaractere)));
    const QSignalBlocker enzymes(enzymeBox_), sequences(sequenceBox_);
    enzymeBox_->clear();
    sequenceBox_->clear();
    table_->clear();
    infos_->clear();
    hide();
}

// Goes straight to the gel tab without Montrer, so the boxes, table and map stay as they were.
void TCoupureRest::AjouterAuGel(const std::vector<RequestedLane>& pistes) {
    gel_->AjouterPistes(pistes);
    tabs_->setCurrentWidget(gel_);
    show();
    raise();
}

void TCoupureRest::Refresh() {
    // Nothing happens before the view has been opened.
    if (!view_.Ready()) return;
    view_.Refresh();
    PairChanged();
}

// One row per sequence and one column per enzyme, with cell [s][e] holding the count from nombres.
// clear() removes the old items and headers before the counts are reset.
void TCoupureRest::FillTable() {
    const TableauCoupures& tableau = view_.Table();
    table_->clear();
    table_->setRowCount(static_cast<int>(tableau.sequences.size()));
    table_->setColumnCount(static_cast<int>(tableau.enzymes.size()));
    QStringList enzymes, sequences;
    for (const std::string& name : tableau.enzymes)
        enzymes << ToQString(name);
    for (const std::string& name : tableau.sequences)
        sequences << ToQString(name);
    table_->setHorizontalHeaderLabels(enzymes);
    table_->setVerticalHeaderLabels(sequences);
    for (std::size_t s = 0; s < tableau.nombres.size(); ++s)
        for (std::size_t e = 0; e < tableau.nombres[s].size(); ++e)
            table_->setItem(static_cast<int>(s), static_cast<int>(e),
                            new QTableWidgetItem(QString::number(tableau.nombres[s][e])));
}

// RebuildMap must run before StripChanged, because PaintMapOutline draws on the baseMap_ it
// produces.
void TCoupureRest::PairChanged() {
    const bool toutes = view_.ToutesLesEnzymes();
    infos_->setPlainText(JoinLines(toutes ? AllEnzymesInfo(view_) : view_.Infos()));
    gel_->Montrer(DigestionLanes(view_, toutes));
    status_->setText(ToQString(view_.AnnotationLine()));
    RebuildMap();
    StripChanged();
}

// The light path: repaints the strip and ruler and redraws the labels and outline on the existing
// baseMap_ without rebuilding the map.
void TCoupureRest::StripChanged() {
    SyncScrollBar();
    cursorLabel_->setText(ToQString(view_.CursorText()));
    strip_->update();
    ruler_->update();
    PaintMapOutline();
}

// setRange can clamp the value and emit valueChanged; syncing_ stops that from moving the view.
// The page step of one screen of columns makes a click in the groove move by one screen.
void TCoupureRest::SyncScrollBar() {
    syncing_ = true;
    scrollBar_->setRange(static_cast<int>(view_.ScrollMin()), static_cast<int>(view_.ScrollMax()));
    scrollBar_->setPageStep(view_.Columns());
    scrollBar_->setValue(static_cast<int>(view_.Debut()));
    syncing_ = false;
}

// Returns without drawing when there is no current sequence, so the previous map stays. The
// colours go to the snapshot's enzymes, not to the sequence. Label widths are measured first so
// MapRectLeavingRoomForLabels can shrink the map to leave room for the widest label. Cut positions
// may be negative and are labelled by their absolute value.
void TCoupureRest::RebuildMap() {
    TSequenceGen* sequence = view_.Sequence();
    if (sequence == nullptr) return;
    view_.MarkEnzymeShown();
    TInFoSequence snapshot = TInFoSequence::From(*sequence);
    GiveDistinctColours(snapshot.enzymes);
    const QSize size = map_->size().expandedTo(kTailleCarteMin);
    const QFontMetricsF metrics(map_->font());
    const auto width = [&metrics](const std::string& text) { return metrics.horizontalAdvance(ToQString(text)); };
    double widest = 0;
    for (const TCoupEnzR& enzyme : snapshot.enzymes)
        if (enzyme.Affichee)
            for (int cut : enzyme.PosCoupures)
                widest = std::max(widest, width(CutLabelText(enzyme, std::abs(cut))));
    // Labels are placed within the whole picture, not only the map's rectangle.
    const TRectI picture{0, 0, size.width(), size.height()};
    mapRect_ = MapRectLeavingRoomForLabels(MapArea(size, kMargeCarte), snapshot.circular, widest, metrics.height());
    baseMap_ = QImage(size, QImage::Format_ARGB32);
    baseMap_.fill(Qt::white);
    QPainter painter(&baseMap_);
    PaintMap(painter, snapshot, mapRect_);
    painter.end();
    cutLabels_ = PlaceCutLabels(snapshot, mapRect_, picture, width, metrics.height());
    QStringList cuts;
    for (const TCutLabel& label : cutLabels_)
        cuts << ToQString(label.text);
    // The label texts, joined by " ; ", describe the map to accessibility tools.
    map_->setAccessibleDescription(cuts.join(QStringLiteral(" ; ")));
}

void TCoupureRest::PaintMapOutline() {
    // Nothing is drawn before a first map exists. Each call starts again from a copy of baseMap_,
    // so the last outline and underline disappear.
    if (baseMap_.isNull()) return;
    mapImage_ = baseMap_;
    QPainter painter(&mapImage_);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::optional<DigestionCut>& chosen = view_.ChosenCut();
    QFont font = map_->font();
    for (const TCutLabel& label : cutLabels_) {
        const QColor colour = QColor::fromRgba(label.colour);
        const QRectF box(label.box.left, label.box.top, label.box.width, label.box.height);
        if (label.leader) {
            painter.setPen(QPen(colour, 1));
            // The leader starts at markFrom when that end is the upper one and the box lies wholly
            // above it, otherwise at markTo. The far end is clamped into the box, so the line
            // stops at its edge: a tip at (50, 100) and a box from y 20 to 35 with x 50 inside
            // give an end at (50, 35).
            const TPointF tip =
                label.markFrom.y < label.markTo.y && box.bottom() <= label.markFrom.y ? label.markFrom : label.markTo;
            const QPointF end(std::clamp(tip.x, box.left(), box.right()), std::clamp(tip.y, box.top(), box.bottom()));
            painter.drawLine(QPointF(tip.x, tip.y), end);
        }
        // The cut chosen on the map is underlined.
        font.setUnderline(chosen && label.text == chosen->enzyme + " " + std::to_string(chosen->position));
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(box, Qt::AlignCenter, ToQString(label.text));
    }
    // Draws the outline of the stretch from Debut over Columns characters.
    PaintMapPrimitives(painter, BuildViewOutline(mapRect_, static_cast<int>(view_.Longueur()), view_.Circular(),
                                                 static_cast<int>(view_.Debut()), view_.Columns()));
    painter.end();
    map_->setPixmap(QPixmap::fromImage(mapImage_));
}

QPoint TCoupureRest::MapWidgetPoint(TPointF picturePoint) const {
    // The picture is centred in its label.
    const QPoint offset((map_->width() - mapImage_.width()) / 2, (map_->height() - mapImage_.height()) / 2);
    return QPoint(static_cast<int>(std::lround(picturePoint.x)), static_cast<int>(std::lround(picturePoint.y))) +
           offset;
}

void TCoupureRest::MapClicked(QPoint widgetPoint) {
    // The widget point of the picture's origin is the centring offset; subtracting it undoes
    // MapWidgetPoint.
    const QPoint offset = MapWidgetPoint({0, 0});
    const QPoint inPicture = widgetPoint - offset;
    const std::optional<std::size_t> found = CutLabelAt(cutLabels_, {double(inPicture.x()), double(inPicture.y())});
    if (!found) return;
    const TCutLabel& label = cutLabels_[*found];
    TSequenceGen* sequence = view_.Sequence();
    // label.enzyme indexes the current sequence's enzymes and is checked against their count
    // first, since the labels may have been placed from an older map.
    if (sequence == nullptr || label.enzyme >= sequence->enzymes.size()) return;
    view_.GoToCut({sequence->enzymes[label.enzyme].Nom, std::abs(label.position)});
    StripChanged();
}

bool TCoupureRest::eventFilter(QObject* watched, QEvent* event) {
    // Only a left press on the map with a ready view is consumed; every other event goes on as
    // usual.
    if (watched == map_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && view_.Ready()) {
            MapClicked(mouse->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TCoupureRest::EnvoyerSchemaClick() {
    TSequenceGen* sequence = view_.Sequence();
    if (sequence == nullptr || !envoyerSchema) return;
    view_.MarkEnzymeShown();
    // The window is minimised before the map is sent; the size is kTailleCarteMin when no map has
    // been painted yet.
    showMinimized();
    envoyerSchema(TInFoSequence::From(*sequence), mapImage_.isNull() ? kTailleCarteMin : mapImage_.size());
}

void TCoupureRest::HandleKey(int virtualKey) {
    // Keys are ignored until the view is ready; a key only moves the strip.
    if (!view_.Ready()) return;
    view_.Key(virtualKey);
    StripChanged();
}

void TCoupureRest::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Hidden or unopened windows skip the rebuild; Montrer's PairChanged builds the map at the
    // shown size.
    if (view_.Ready() && isVisible()) {
        RebuildMap();
        PaintMapOutline();
    }
}

} // namespace tavorix
