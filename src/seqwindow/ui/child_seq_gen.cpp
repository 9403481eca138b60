/*
 * The sequence window: it builds its menus and panels, sends each click, key, scroll or menu
 * choice to the TSeqView model, and then calls Redraw. Redraw asks the model for a fresh frame and
 * pushes it into the menu checks, the side controls, both scroll bars and the painted widgets. The
 * syncing_ flag is set while controls are moved from code, so their change signals do not feed
 * back into the model. Menu actions sit in an array indexed by SeqCommand, and their availability
 * checks run again on each redraw and each sequencesChanged. Saving lists the formats the rows
 * allow and writes the checked rows in the chosen format.
 */
#include "seqwindow/ui/child_seq_gen.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "files/sequence_writers.h"
#include "seqwindow/ui/row_list.h"
#include "seqwindow/ui/seq_paint_widgets.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/qt_text.h"
#include "ui_common/sequence_font.h"

namespace tavorix {
namespace {

// Names start at the same left offset as in the row list, so FitNamesColumn measures room with the
// offset the list paints with.
constexpr int kNameLeft = TRowListView::kNameLeft;
// Lower bound for the names column, used both at creation and when FitNamesColumn computes the
// width it needs.
constexpr int kNamesColumnMinimum = 60;

// A panel that calls back when resized (PanelInfo lays out its parts by hand).
class TResizeAware : public QWidget {
public:
    // Left empty until BuildPanels sets it to LayoutInfoPanel; resizeEvent skips the call while it
    // is empty.
    std::function<void()> onResize;
    using QWidget::QWidget;

protected:
    // The base handler runs first, so the widget already has its new size when the callback reads
    // width().
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (onResize) onResize();
    }
};

// The "Traduction" sub-menu's item for each mode.
SeqCommand TranslationCommand(TranslationModes mode) {
    // Maps each mode to its menu item, so SyncMenus and BuildMenus reach the same action for a
    // given mode.
    switch (mode) {
    case TranslationModes::ToFirstStop:
        return SeqCommand::TranslationMode0;
    case TranslationModes::FirstOrf:
        return SeqCommand::TranslationMode1;
    case TranslationModes::ToEnd:
        return SeqCommand::TranslationMode2;
    case TranslationModes::SuccessiveOrfs:
        return SeqCommand::TranslationMode3;
    }
    // Reached only by a value outside the four named modes; it falls back to the first item.
    return SeqCommand::TranslationMode0;
}

} // namespace

// A lone window creates its own workbench and passes it as the owned pointer, with no borrowed
// workbench and an empty document id.
TChildSeqGen::TChildSeqGen(MessagesSource messages, QWidget* parent)
    : TChildSeqGen(std::move(messages), std::make_unique<TWorkbench>(), nullptr, DocumentId(), parent) {}

// A borrowed workbench is passed by address and nothing is owned; the caller keeps the workbench
// alive.
TChildSeqGen::TChildSeqGen(MessagesSource messages, TWorkbench& workbench, DocumentId document, QWidget* parent)
    : TChildSeqGen(std::move(messages), nullptr, &workbench, document, parent) {}

// Members are initialised in declaration order: ownWorkbench_ before workbench_, which binds to it
// when no workbench is given. An empty document id makes a new sequence document, and set_ and
// view_ then bind to that document's rows.
TChildSeqGen::TChildSeqGen(MessagesSource messages, std::unique_ptr<TWorkbench> own, TWorkbench* workbench,
                           DocumentId document, QWidget* parent)
    : QWidget(parent), messages_(std::move(messages)), ownWorkbench_(std::move(own)),
      workbench_(workbench ? *workbench : *ownWorkbench_),
      document_(document ? document : workbench_.NewSequenceDocument()), set_(workbench_.Rows(document_)), view_(set_) {
    setWindowTitle(TrQ(Msg::kSequences));
    // The row model must exist before BuildPanels, because both row lists are built on it.
    rowModel_ = new TRowModel(view_, this);
    BuildMenus();
    BuildPanels();
    // Needs area_, so it runs after BuildPanels. The first Redraw comes last, once every widget it
    // updates exists.
    MeasureFont();
    // A check-box change emits sequencesChanged without a redraw, so this connection alone
    // re-evaluates which commands are enabled.
    connect(this, &TChildSeqGen::sequencesChanged, this, &TChildSeqGen::SyncAvailability);
    Redraw();
}

// Member destructors run before the QWidget base deletes the child widgets. Without these deletes,
// the lists would outlive view_, which they read.
TChildSeqGen::~TChildSeqGen() {
    // The row lists read the rows and the view model: they go first.
    delete namesPanel_;
    delete shiftPanel_;
}

// Object names of the commands, in SeqCommand order (tests and scripts find items by them).
constexpr std::array<const char*, static_cast<std::size_t>(SeqCommand::Count)> kCommandNames = {
    "ADN53",
    "ADN35",
    "ARN",
    "Proteine",
    "Comparaison",
    "Code1Lettre",
    "ToutDecocher",
    "ToutCocher",
    "AfficherDecalage",
    "Copier",
    "AnnotationNouvelle",
    "AnnotationModifier",
    "AnnotationSupprimer",
    "SupprimerCochees",
    "DessinerSequence",
    "Transcription",
    "TranscriptionInverse",
    "Traduction0",
    "Traduction1",
    "Traduction2",
    "Traduction3",
    "MutationSimulation",
    "MutationAnnulerTout",
    "MutationAnnulerDerniere",
    "MutationEffets",
    "Alignement",
    "EnzymesRestriction",
    "Recherche",
    "Informations",
    "PcrVirtuelle",
    "CadresOuvertsDeLecture"};

// Stores the action under its id, so Command(id) finds it later. The object name comes from
// kCommandNames at the same index, so that table must follow SeqCommand order.
QAction* TChildSeqGen::AddCommand(QMenu* menu, SeqCommand id, const QString& caption, bool checkable) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(kCommandNames[static_cast<std::size_t>(id)]));
    action->setCheckable(checkable);
    commands_[static_cast<std::size_t>(id)] = action;
    return action;
}

// Each row and display toggle changes the model and then redraws. Menu check marks are never
// trusted as state: SyncMenus sets them again from the model.
void TChildSeqGen::BuildMenus() {
    displayMenu_ = new QMenu(TrQ(Msg::kAffichage), this);
    const std::array<QString, 4> rowCaptions = {QStringLiteral("ADN 5' - 3'"), QStringLiteral("ADN 3' - 5'"),
                                                QStringLiteral("ARN"), QStringLiteral("Protéine")};
    // The first four SeqCommand values are the four row items, in the same order as kRowKinds, so
    // kind serves as an index into both.
    for (int kind = 0; kind < 4; ++kind) {
        QAction* row = AddCommand(displayMenu_, static_cast<SeqCommand>(kind), rowCaptions[kind], true);
        connect(row, &QAction::triggered, this, [this, kind] {
            view_.ToggleRow(kRowKinds[kind]);
            Redraw();
        });
    }
    displayMenu_->addSeparator();
    connect(AddCommand(displayMenu_, SeqCommand::Comparison, TrQ(Msg::kComparaison), true), &QAction::triggered, this,
            [this] {
                view_.ToggleComparison();
                Redraw();
            });
    connect(AddCommand(displayMenu_, SeqCommand::OneLetter, QStringLiteral("Code 1 lettre"), true), &QAction::triggered,
            this, [this] {
                view_.ToggleOneLetter();
                Redraw();
            });
    displayMenu_->addSeparator();
    connect(AddCommand(displayMenu_, SeqCommand::UncheckAll, QStringLiteral("Tout décocher")), &QAction::triggered,
            this, [this] {
                view_.CheckAll(false);
                Redraw();
            });
    connect(AddCommand(displayMenu_, SeqCommand::CheckAll, QStringLiteral("Tout cocher")), &QAction::triggered, this,
            [this] {
                view_.CheckAll(true);
                Redraw();
            });
    displayMenu_->addSeparator();
    connect(AddCommand(displayMenu_, SeqCommand::ShowShifts, QStringLiteral("Afficher le décalage"), true),
            &QAction::triggered, this, [this] {
                view_.ToggleShifts();
                Redraw();
            });

    editMenu_ = new QMenu(TrQ(Msg::kEdition), this);
    AddCommand(editMenu_, SeqCommand::Copy, TrQ(Msg::kCopier));
    annotationMenu_ = editMenu_->addMenu(TrQ(Msg::kAnnotation));
    AddCommand(annotationMenu_, SeqCommand::AnnotationNew, TrQ(Msg::kNouvelle));
    AddCommand(annotationMenu_, SeqCommand::AnnotationModify, TrQ(Msg::kModifier));
    AddCommand(annotationMenu_, SeqCommand::AnnotationDelete, TrQ(Msg::kSupprimer));
    editMenu_->addSeparator();
    connect(AddCommand(editMenu_, SeqCommand::DeleteChecked, TrQ(Msg::kSupprimerLesSequencesCochees)),
            &QAction::triggered, this, [this] {
                // A false result (nothing deleted, or the user declined) leaves rows and widgets
                // as they were.
                if (!view_.DeleteChecked(messages_())) return;
                RowsChanged();
            });
    editMenu_->addSeparator();
    AddCommand(editMenu_, SeqCommand::DrawSequence, TrQ(Msg::kDessinerLaSequence));

    actionMenu_ = new QMenu(TrQ(Msg::kAction), this);
    connect(AddCommand(actionMenu_, SeqCommand::Transcription, TrQ(Msg::kTranscription)), &QAction::triggered, this,
            [this] {
                view_.Transcription();
                Redraw();
            });
    translationMenu_ = actionMenu_->addMenu(TrQ(Msg::kTraduction));
    // The group makes the four mode items exclusive, so checking one in SyncMenus unchecks the
    // others.
    auto* modes = new QActionGroup(this);
    const std::array<Msg, 4> modeCaptions = {Msg::kDuDebutAuPremierCodonStop, Msg::kDuPremierCadreOuvertDeLectureORF,
                                             Msg::kDuDebutALaFin, Msg::kDesCadresOuvertsDeLectureSuccessifs};
    for (std::size_t index = 0; index < kTranslationModes.size(); ++index) {
        const TranslationModes mode = kTranslationModes[index];
        QAction* item = AddCommand(translationMenu_, TranslationCommand(mode), TrQ(modeCaptions[index]), true);
        modes->addAction(item);
        // ToFirstStop starts checked; the first Redraw then sets the check from the model's actual
        // mode.
        item->setChecked(mode == TranslationModes::ToFirstStop);
        connect(item, &QAction::triggered, this, [this, mode] {
            view_.ChooseTranslationMode(mode);
            Redraw();
        });
    }
    // Built so that Command() can reach it, but kept hidden.
    AddCommand(actionMenu_, SeqCommand::ReverseTranscription, TrQ(Msg::kTranscriptionInverse))->setVisible(false);
    actionMenu_->addSeparator();
    mutationMenu_ = actionMenu_->addMenu(TrQ(Msg::kMutation));
    AddCommand(mutationMenu_, SeqCommand::MutationSimulation, TrQ(Msg::kSimulation), true);
    AddCommand(mutationMenu_, SeqCommand::MutationUndoAll, TrQ(Msg::kAnnulerTout));
    AddCommand(mutationMenu_, SeqCommand::MutationUndoLast, TrQ(Msg::kAnnulerLaDerniere));
    AddCommand(mutationMenu_, SeqCommand::MutationEffects, QStringLiteral("Effets des mutations"));
    actionMenu_->addSeparator();
    AddCommand(actionMenu_, SeqCommand::Alignment, TrQ(Msg::kAlignement));
    AddCommand(actionMenu_, SeqCommand::RestrictionEnzymes, TrQ(Msg::kEnzymesDeRestriction));
    AddCommand(actionMenu_, SeqCommand::Search, TrQ(Msg::kRecherche));
    AddCommand(actionMenu_, SeqCommand::VirtualPcr, QStringLiteral("PCR virtuelle..."));
    AddCommand(actionMenu_, SeqCommand::OpenReadingFrames, QStringLiteral("Cadres ouverts de lecture..."));

    infoMenu_ = new QMenu(TrQ(Msg::kInformations), this);
    AddCommand(infoMenu_, SeqCommand::Information, TrQ(Msg::kInformations));

    // Commands that other parts of the program build: present, disabled
    // until an extension wires them.
    for (SeqCommand later : {SeqCommand::Copy, SeqCommand::AnnotationNew, SeqCommand::AnnotationModify,
                             SeqCommand::AnnotationDelete, SeqCommand::DrawSequence, SeqCommand::MutationSimulation,
                             SeqCommand::MutationUndoAll, SeqCommand::MutationUndoLast, SeqCommand::MutationEffects,
                             SeqCommand::Alignment, SeqCommand::RestrictionEnzymes, SeqCommand::Search,
                             SeqCommand::Information, SeqCommand::VirtualPcr, SeqCommand::OpenReadingFrames})
        Command(later)->setEnabled(false);
    // Object names let tests and scripts find each menu, as kCommandNames does for the items.
    const std::array<std::pair<QMenu*, const char*>, 7> named = {{{displayMenu_, "Affichage"},
                                                                  {editMenu_, "Edition"},
                                                                  {actionMenu_, "Action"},
                                                                  {infoMenu_, "Informations"},
                                                                  {annotationMenu_, "Annotation"},
                                                                  {mutationMenu_, "Mutation"},
                                                                  {translationMenu_, "Traduction"}}};
    for (const auto& [menu, name] : named)
        menu->setObjectName(QString::fromLatin1(name));
    // Both tests read the current check state, so they change whenever a box is clicked.
    SetAvailability(SeqCommand::UncheckAll, [this] { return view_.AnyChecked(); });
    SetAvailability(SeqCommand::CheckAll, [this] { return view_.AnyUnchecked(); });
}

// Applies the new test at once, so an item shows the right state even before the next redraw.
void TChildSeqGen::SetAvailability(SeqCommand command, std::function<bool()> available) {
    availability_[static_cast<std::size_t>(command)] = std::move(available);
    SyncAvailability();
}

// Only commands that have a test are touched; every other item keeps the enabled state it was last
// given.
void TChildSeqGen::SyncAvailability() {
    for (std::size_t command = 0; command < availability_.size(); ++command)
        if (availability_[command]) commands_[command]->setEnabled(availability_[command]());
}

QList<QMenu*> TChildSeqGen::DocumentMenus() const { return {displayMenu_, editMenu_, actionMenu_, infoMenu_}; }

void TChildSeqGen::BuildPanels() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setChildrenCollapsible(false);
    outer->addWidget(splitter_, 1);
    // While mutations are simulated a bar says so under the rows, beside the
    // line that names the sequence the keys edit.
    bottomBar_ = new QWidget(this);
    auto* bottomLayout = new QHBoxLayout(bottomBar_);
    bottomLayout->setContentsMargins(2, 1, 2, 1);
    simulationSign_ = new QLabel(QStringLiteral("Simulation de mutations"), bottomBar_);
    simulationSign_->setObjectName(QStringLiteral("SigneSimulation"));
    simulationSign_->setAccessibleName(simulationSign_->text());
    // White on dark red: a contrast of about 7:1.
    simulationSign_->setStyleSheet(
        QStringLiteral("QLabel { color: #ffffff; background: #a00000; font-weight: bold; padding: 1px 6px; }"));
    bottomLayout->addWidget(simulationSign_);
    bottomLine_ = new QLabel(bottomBar_);
    bottomLine_->setObjectName(QStringLiteral("PanInfoBas"));
    bottomLayout->addWidget(bottomLine_, 1);
    // Hidden until SyncControls finds the model wants the bottom panel.
    bottomBar_->setVisible(false);
    outer->addWidget(bottomBar_);

    // Left column: identification, BHaut/BBas, names, shifts.
    auto* left = new QWidget(splitter_);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    panIdent_ = new QWidget(left);
    identCaption_ = new QLabel(QStringLiteral("Identification"), panIdent_);
    upButton_ = new QToolButton(panIdent_);
    upButton_->setArrowType(Qt::UpArrow);
    upButton_->setObjectName(QStringLiteral("BHaut"));
    downButton_ = new QToolButton(panIdent_);
    downButton_->setArrowType(Qt::DownArrow);
    downButton_->setObjectName(QStringLiteral("BBas"));
    // Arrows without text: the screen reader and the tooltip say what they do.
    for (auto [button, purpose] : {std::pair{upButton_, QStringLiteral("Monter les séquences cochées")},
                                   std::pair{downButton_, QStringLiteral("Descendre les séquences cochées")}}) {
        button->setAccessibleName(purpose);
        button->setToolTip(purpose);
    }
    // panIdent_ has no layout, so the arrows and caption are placed by hand at fixed pixel
    // positions.
    upButton_->setGeometry(1, 2, 16, 16);
    downButton_->setGeometry(1, 20, 16, 16);
    identCaption_->move(22, 12);
    identCaption_->adjustSize();
    identCaption_->setAccessibleName(identCaption_->text());
    // The column never gets narrower than its caption.
    panIdent_->setMinimumWidth(identCaption_->x() + identCaption_->width() + 4);
    connect(upButton_, &QToolButton::clicked, this, [this] {
        view_.MoveCheckedUp();
        Redraw();
    });
    connect(downButton_, &QToolButton::clicked, this, [this] {
        view_.MoveCheckedDown();
        Redraw();
    });
    leftLayout->addWidget(panIdent_);
    namesSplitter_ = new QSplitter(Qt::Horizontal, left);
    namesSplitter_->setChildrenCollapsible(false);
    // Both lists share rowModel_ and view_. The names list also carries the check boxes, and the
    // shift list the shift arrows.
    namesPanel_ = new TRowListView(rowModel_, view_, TRowListView::Part::Names, namesSplitter_);
    namesPanel_->setObjectName(QStringLiteral("Panel_Etiq"));
    namesPanel_->setAccessibleName(QStringLiteral("Noms des séquences"));
    namesPanel_->setMinimumWidth(kNamesColumnMinimum);
    shiftPanel_ = new TRowListView(rowModel_, view_, TRowListView::Part::Shifts, namesSplitter_);
    shiftPanel_->setObjectName(QStringLiteral("PanDecal"));
    shiftPanel_->setAccessibleName(QStringLiteral("Décalages des séquences"));
    shiftPanel_->setMinimumWidth(50);
    shiftPanel_->setVisible(false);
    // A click on a check box changes the rows checked, not what is drawn.
    connect(rowModel_, &TRowModel::checkToggled, this, [this] { emit sequencesChanged(); });
    for (TRowListView* list : {namesPanel_, shiftPanel_}) {
        connect(list, &TRowListView::revealRequested, this, [this](int row) {
            view_.RevealSequence(row);
            Redraw();
        });
        connect(list, &TRowListView::wheeled, this, [this](int delta) {
            // A wheel notch of 120 scrolls three lines: with a line height of 16, 120 * 3 * 16 /
            // 120 = 48 pixels. Positive delta moves up. The new value reaches the model through
            // verticalBar_'s own valueChanged handler.
            verticalBar_->setValue(verticalBar_->value() - delta * 3 * view_.LineHeight() / 120);
        });
    }
    connect(shiftPanel_, &TRowListView::shiftClicked, this, [this](int row, int delta) {
        view_.ShiftRow(row, delta);
        Redraw();
    });
    leftLayout->addWidget(namesSplitter_, 1);

    // Right part: information panel, then the label columns around the rows.
    auto* right = new QWidget(splitter_);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    auto* info = new TResizeAware(right);
    info->onResize = [this] { LayoutInfoPanel(); };
    panelInfo_ = info;
    panelInfo_->setObjectName(QStringLiteral("PanelInfo"));
    baseCaption_ = new QLabel(panelInfo_);
    baseCaption_->setObjectName(QStringLiteral("BaseCaption"));
    aminoAcidCaption_ = new QLabel(panelInfo_);
    aminoAcidCaption_->setObjectName(QStringLiteral("AminoAcidCaption"));
    frameChoice_ = new QWidget(panelInfo_);
    frameChoice_->setObjectName(QStringLiteral("ChoixCadre"));
    auto* frameLayout = new QHBoxLayout(frameChoice_);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(new QLabel(TrQ(Msg::kCadreDeLecture), frameChoice_));
    for (int number = 1; number <= 3; ++number) {
        auto* button = new QRadioButton(QString::number(number), frameChoice_);
        button->setChecked(number == 1);
        frameButtons_[static_cast<std::size_t>(number - 1)] = button;
        frameLayout->addWidget(button);
        // toggled fires for the button losing its check as well; only the one turned on acts.
        // syncing_ blocks the setChecked call in SyncControls from choosing the frame again.
        connect(button, &QRadioButton::toggled, this, [this, number](bool on) {
            if (!on || syncing_) return;
            view_.ChooseFrame(number);
            Redraw();
        });
    }
    scrollBar_ = new QScrollBar(Qt::Horizontal, panelInfo_);
    scrollBar_->setObjectName(QStringLiteral("Debut"));
    scrollBar_->setAccessibleName(QStringLiteral("Position dans les séquences"));
    // Skipped while SyncScrollBar sets the range and value, so setting the bar from the model
    // never writes back into it.
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        if (syncing_) return;
        view_.SetScroll(value);
        Redraw();
    });
    ruler_ = new TRuler(view_, panelInfo_);
    rightLayout->addWidget(panelInfo_);
    auto* rows = new QWidget(right);
    auto* rowsLayout = new QHBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    leftLabels_ = new TStrandLabels(frame_, 0, rows);
    area_ = new TSeqArea(frame_, rows);
    area_->setObjectName(QStringLiteral("Panel_Seq"));
    area_->setFocusPolicy(Qt::ClickFocus);
    rightLabels_ = new TStrandLabels(frame_, 1, rows);
    rowsLayout->addWidget(leftLabels_);
    rowsLayout->addWidget(area_, 1);
    rowsLayout->addWidget(rightLabels_);
    verticalBar_ = new QScrollBar(Qt::Vertical, rows);
    verticalBar_->setObjectName(QStringLiteral("DefilementSequences"));
    verticalBar_->setAccessibleName(QStringLiteral("Défilement des séquences"));
    verticalBar_->setVisible(false);
    rowsLayout->addWidget(verticalBar_);
    connect(verticalBar_, &QScrollBar::valueChanged, this, [this](int value) {
        if (syncing_) return;
        view_.SetTopPixel(value);
        Redraw();
    });
    rightLayout->addWidget(rows, 1);
    // The model reports whether the click changed anything; a plain click that changes nothing
    // costs no redraw.
    connect(area_, &TSeqArea::clicked, this, [this](int x) {
        if (view_.Click(x)) Redraw();
    });
    connect(area_, &TSeqArea::wheeled, this, [this](int delta) {
        view_.Wheel(delta);
        Redraw();
    });
    // The height is always stored. The width step is skipped when the height is the same and the
    // rounded column count has not changed. Example: width 805 with characters 10 wide gives (805
    // + 5) / 10 = 81 columns.
    connect(area_, &TSeqArea::resized, this, [this](int width) {
        const bool sameHeight = view_.AreaHeight() == area_->height();
        view_.SetAreaHeight(area_->height());
        if (sameHeight && view_.VisibleColumns() == (width + view_.CharWidth() / 2) / view_.CharWidth()) return;
        view_.SetAreaWidth(width);
        Redraw();
    });
    // The left column keeps its width when the window grows; the right part takes all the extra
    // space.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({170, 800});
}

void TChildSeqGen::MeasureFont() {
    // The advance of a 24-letter run is passed instead of one letter's width, together with the
    // line height. The area's current size follows, so the model has all its measures before the
    // first Prepare.
    const QFontMetrics metrics(SequenceFont());
    view_.SetFontMetrics(metrics.horizontalAdvance(QStringLiteral("ATCGATCGATCGATCGATCGATCG")), metrics.height());
    view_.SetAreaWidth(area_->width());
    view_.SetAreaHeight(area_->height());
}

// PanelInfo has no layout, so this runs on each resize and each SyncControls, using the tops the
// model's layout gives.
void TChildSeqGen::LayoutInfoPanel() {
    const TSeqInfoLayout& layout = view_.InfoLayout();
    const int width = panelInfo_->width();
    baseCaption_->setGeometry(4, layout.baseCaptionTop, 330, 14);
    aminoAcidCaption_->setGeometry(4, layout.aminoAcidCaptionTop, 330, 14);
    const int left = 340;
    frameChoice_->setGeometry(left, 0, 260, 20);
    // The bar fills what is left right of the frame choice, but never less than 40: a 600-pixel
    // panel gives 600 - 2 - 340 = 258.
    scrollBar_->setGeometry(left, layout.scrollBarTop, std::max(40, width - 2 - left), 16);
    ruler_->setGeometry(0, layout.panelHeight - kRulerHeight, width, kRulerHeight);
}

// The model is told first, then the list model is reset, so the lists never read rows the model
// has not caught up with.
void TChildSeqGen::RowsChanged() {
    view_.RowsChanged();
    rowModel_->Reset();
    Redraw();
    emit sequencesChanged();
}

void TChildSeqGen::RowsLoaded() {
    view_.RowsLoaded();
    // Unlike RowsChanged, a freshly loaded file starts scrolled to the top.
    view_.SetTopPixel(0);
    rowModel_->Reset();
    Redraw();
    emit sequencesChanged();
}

void TChildSeqGen::AdoptRows(TSequenceSet&& rows) {
    // set_ refers to the document's rows in the workbench, so this replaces that document's
    // contents; it does not rebind the reference.
    set_ = std::move(rows);
    RowsLoaded();
}

void TChildSeqGen::SyncControls() {
    // Set for the whole body: setChecked on the frame buttons below must not call ChooseFrame.
    syncing_ = true;
    // The model tells both lists; they paint the rows the area shows.
    rowModel_->Refresh();
    namesPanel_->SetTop(frame_.top);
    shiftPanel_->SetTop(frame_.top);
    const TSeqInfoLayout& layout = view_.InfoLayout();
    panelInfo_->setFixedHeight(layout.panelHeight);
    panIdent_->setFixedHeight(layout.panelHeight);
    baseCaption_->setVisible(layout.baseCaptionVisible);
    aminoAcidCaption_->setVisible(layout.aminoAcidCaptionVisible);
    frameChoice_->setVisible(layout.frameChoiceVisible);
    // FrameNumber runs from 1 to 3, so subtracting 1 gives the button's index.
    frameButtons_[static_cast<std::size_t>(view_.FrameNumber() - 1)]->setChecked(true);
    baseCaption_->setText(ToQString(frame_.baseCaption));
    aminoAcidCaption_->setText(ToQString(frame_.aminoAcidCaption));
    // Moving rows up or down needs at least two rows.
    upButton_->setVisible(set_.Count() > 1);
    downButton_->setVisible(set_.Count() > 1);
    shiftPanel_->setVisible(view_.Menu().showShifts);
    FitNamesColumn();
    bottomBar_->setVisible(view_.BottomPanelVisible());
    const auto checked = view_.CheckedSequences();
    // The bottom line describes the first checked sequence, or gets a null pointer when none is
    // checked.
    bottomLine_->setText(ToQString(BottomLineText(checked.empty() ? nullptr : checked.front())));
    syncing_ = false;
    // Runs after the panel height and the visibility of its parts are set, so the parts are placed
    // against the new layout.
    LayoutInfoPanel();
}

void TChildSeqGen::FitNamesColumn() {
    // The names column keeps room for the longest name, also when the shift
    // column opens beside it: the left part widens rather than cutting names.
    const int widest = rowModel_->WidestName(namesPanel_->font());
    // Example: a widest name of 120 pixels needs kNameLeft + 124, unless that is below 60.
    const int needed = std::max(kNamesColumnMinimum, kNameLeft + widest + 4);
    namesPanel_->setMinimumWidth(needed);
    // isHidden reflects the setVisible call made just before in SyncControls, even while the
    // window itself is not shown yet.
    const bool shifts = !shiftPanel_->isHidden();
    // With shifts shown, the left part must also hold the shift column's minimum and the splitter
    // handle between them.
    const int leftWanted = needed + (shifts ? shiftPanel_->minimumWidth() + namesSplitter_->handleWidth() : 0);
    const QList<int> sizes = splitter_->sizes();
    // The left part only widens, taking the width from the right part. Example: sizes {170, 800}
    // with 200 wanted become {200, 770}.
    if (sizes.size() == 2 && sizes[0] < leftWanted)
        splitter_->setSizes({leftWanted, std::max(0, sizes[0] + sizes[1] - leftWanted)});
}

void TChildSeqGen::SyncScrollBar() {
    syncing_ = true;
    // Model positions are 64-bit, but QScrollBar takes int, so values beyond the int range are
    // pinned to its ends.
    const auto clampToInt = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    scrollBar_->setRange(clampToInt(view_.ScrollMinimum()), clampToInt(view_.ScrollMaximum()));
    scrollBar_->setSingleStep(view_.CursorStep());
    // A click in the trough moves by the same step as an arrow.
    scrollBar_->setPageStep(view_.CursorStep());
    scrollBar_->setValue(clampToInt(view_.ScrollPosition()));
    // Up and down: shown only when the blocks overflow the area.
    const int topMaximum = view_.TopPixelMaximum();
    verticalBar_->setRange(0, topMaximum);
    // A page is one area height, with at least 1 so the step never drops to zero on an empty area.
    verticalBar_->setPageStep(std::max(1, view_.AreaHeight()));
    verticalBar_->setSingleStep(view_.LineHeight());
    verticalBar_->setValue(view_.TopPixel());
    // topMaximum is 0 when every block fits the area, and the bar then hides.
    verticalBar_->setVisible(topMaximum > 0);
    syncing_ = false;
}

void TChildSeqGen::SyncMenus() {
    const TSeqMenuState& menu = view_.Menu();
    for (int kind = 0; kind < 4; ++kind)
        Command(static_cast<SeqCommand>(kind))->setChecked(view_.ShowRow(kRowKinds[kind]));
    // Only DNA 5'-3', DNA 3'-5' and RNA are nucleic items; the protein item's enable state is set
    // just below.
    for (int kind = 0; kind < 3; ++kind) {
        Command(static_cast<SeqCommand>(kind))->setVisible(menu.nucleicItemsVisible);
        Command(static_cast<SeqCommand>(kind))->setEnabled(view_.RowCanToggle(kRowKinds[kind]));
    }
    Command(SeqCommand::RowProtein)->setEnabled(menu.proteinEnabled && view_.RowCanToggle(RowKind::Protein));
    Command(SeqCommand::OneLetter)->setChecked(menu.oneLetterChecked);
    Command(SeqCommand::OneLetter)->setVisible(menu.oneLetterVisible);
    Command(SeqCommand::Comparison)->setChecked(menu.comparison);
    Command(SeqCommand::ShowShifts)->setChecked(menu.showShifts);
    // Checking the current mode's item unchecks the rest through the action group.
    Command(TranslationCommand(view_.TranslationMode()))->setChecked(true);
    SyncAvailability();
}

void TChildSeqGen::Redraw() {
    // Every Sync step below reads frame_, so the model prepares the frame first.
    frame_ = view_.Prepare();
    SyncMenus();
    SyncControls();
    SyncScrollBar();
    area_->update();
    leftLabels_->update();
    rightLabels_->update();
    ruler_->update();
    const int bottom = bottomBar_->sizeHint().height();
    // An empty set asks for a fixed 122 pixels. Otherwise the model computes the height from the
    // frame and the bottom bar's height.
    const int contentHeight = set_.Empty() ? 122 : view_.WantedHeight(frame_, bottom);
    emit heightWanted(contentHeight);
}

void TChildSeqGen::HandleKey(int virtualKey) {
    // Keys do nothing without rows. The model reports whether a key changed anything.
    if (set_.Empty()) return;
    if (view_.Key(virtualKey)) Redraw();
}

// The edited file, FASTA, GenBank and EMBL, the format the rows were read
// in first.
std::string TChildSeqGen::SaveFilter() const {
    // The catalogue names the first two: "Anagène|*.edi|FASTA (Texte)|*.Txt".
    const std::string catalogue = Tr(Msg::kFiltreEnregistrerSequences);
    // The second '|' splits the catalogue text: a text like "E|*.e|F|*.f" gives "E|*.e" and
    // "F|*.f". With no '|', npos + 1 wraps to 0, the search finds nothing, and the whole text
    // stays the edited entry while FASTA gets its fallback.
    const std::size_t fastaAt = catalogue.find('|', catalogue.find('|') + 1);
    const std::string edited = catalogue.substr(0, fastaAt);
    const std::string fasta = fastaAt == std::string::npos ? "FASTA|*.txt" : catalogue.substr(fastaAt + 1);
    std::string filter;
    // Entries follow the order of SaveFormatsFor, so filter index n in SaveTo means formats[n].
    for (SaveFormat format : SaveFormatsFor(set_)) {
        if (!filter.empty()) filter += '|';
        switch (format) {
        case SaveFormat::Edited:
            filter += edited;
            break;
        case SaveFormat::Fasta:
            filter += fasta;
            break;
        case SaveFormat::GenBank:
            filter += "GenBank|*.gb";
            break;
        case SaveFormat::Embl:
            filter += "EMBL|*.embl";
            break;
        }
    }
    return filter;
}

bool TChildSeqGen::SaveTo(const std::filesystem::path& file, int filterIndex, UserMessages& messages) {
    const std::vector<SaveFormat> formats = SaveFormatsFor(set_);
    // A name whose extension names a format is written in it: "copie.gb"
    // under the first filter is a GenBank file, not "copie.gb.edi".
    SaveFormat format = filterIndex >= 0 && filterIndex < static_cast<int>(formats.size())
                            ? formats[static_cast<std::size_t>(filterIndex)]
                            : formats.front();
    // An extension that names a format overrides the filter the user picked.
    if (const auto named = FormatOfFileName(file)) format = *named;
    return SaveIn(file, format, messages);
}

bool TChildSeqGen::SaveIn(const std::filesystem::path& file, SaveFormat format, UserMessages& messages) {
    // When saving in this format would drop annotations, the user is asked first; a refusal writes
    // nothing and returns false.
    if (const auto question = LostAnnotationsQuestion(set_, format); question && !messages.Ask(*question)) return false;
    // Only the checked rows are written. The write result goes through ReportWrite, which reports
    // it to the user and gives the returned success.
    return ReportWrite(WriteCheckedRows(file, set_, format), messages);
}

} // namespace tavorix
