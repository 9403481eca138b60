/*
 * A modal dialog for choosing restriction enzymes: the user checks names in a wrapping list,
 * filters which ones are shown, and sees the designated enzyme's description and cut picture, with
 * commands to load, save, search and copy. All state lives in model_, and FillList rebuilds the
 * list from it after every change. The filling_ and syncingBoxes_ flags keep the widgets' own
 * change signals from writing back into the model while code is setting those widgets. When
 * sequences are given, a background cut count starts and a timer polls it; the cut-count filter
 * stays disabled until the count finishes. On acceptance the checked list is kept in cochees_.
 */
#include "enzymes/ui/choix_enz.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>

#include "enzymes/cut_counts.h"
#include "enzymes/enzyme_description.h"
#include "enzymes/enzyme_list_files.h"
#include "enzymes/ui/cut_picture.h"
#include "enzymes/ui/rech_enzyme.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/ok_cancel_buttons.h"
#include "ui_common/qt_text.h"
#include "ui_common/screen_fit.h"
#include "ui_common/window_accessibility.h"

namespace tavorix {
namespace {

// In UpdateGrid, the columns are made at least the viewport width divided by this, minus 2 pixels.
constexpr int kColonnes = 5;
constexpr int kHauteurListeMin = 110;
constexpr int kHauteurImageMin = 70;
constexpr int kMargeColonne = 12; // between a name and the next column's check box
// The size the dialog asks for when the screen has room.
constexpr int kLargeurVoulue = 860;
constexpr int kHauteurVoulue = 640;
constexpr int kPeriodeComptage = 50; // ms between looks at the background count

// Box order in kFilterBoxes is relied on by index: 0-5 length, 6-8 ends, 9-10 place, 11-12
// palindrome. BuildFilters, FilterClicked and SyncBoxes all use these ranges.
struct FilterBox {
    Msg caption;
    const char* name;
};
// Length bits 1..32, ends 1, 2, 4, place 1, 2, palindrome 1, 2.
constexpr std::array<FilterBox, 13> kFilterBoxes = {{
    {Msg::kN4Bases, "Bases4"},
    {Msg::kN5Bases, "Bases5"},
    {Msg::kN6Bases, "Bases6"},
    {Msg::kN7Bases, "Bases7"},
    {Msg::kN8Bases, "Bases8"},
    {Msg::kPlusDe8, "PlusDe8"},
    {Msg::kFrancsDroits, "Francs"},
    {Msg::kSortants5, "Sortants5"},
    {Msg::kSortants3, "Sortants3"},
    {Msg::kAuNiveau, "AuNiveau"},
    {Msg::kEnDehors, "EnDehors"},
    {Msg::kOui2, "PalindromeOui"},
    {Msg::kNon2, "PalindromeNon"},
}};

// The picture as an image keeps the size the panel gives it.
const QSize kTailleImage(360, 110);

QGroupBox* Group(Msg caption, QWidget* parent) { return new QGroupBox(TrQ(caption), parent); }

// Filter index 1 adds .zym, and any other index adds .tvr. A name that already ends in .tvr or
// .zym, in any case, is kept as it is. For example, "list" with index 1 becomes "list.zym", while
// "list.TVR" stays unchanged.
std::filesystem::path WithExtension(std::filesystem::path file, int filterIndex) {
    const std::string wanted = filterIndex == 1 ? ".zym" : ".tvr";
    std::string extension = file.extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".tvr" && extension != ".zym") file += wanted;
    return file;
}

} // namespace

TCHoixEnz::TCHoixEnz(TListeEnz liste, DialogsSource dialogs, MessagesSource messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), model_(std::move(liste)), dialogs_(std::move(dialogs)),
      messages_(std::move(messages)) {
    setObjectName(QStringLiteral("CHoixEnz"));
    setWindowTitle(TrQ(Msg::kChoixDesEnzymesDeRestriction));
    setAccessibleName(windowTitle());
    setModal(true);
    search_ = new TRechEnzyme(this);
    // The layout must exist before BuildMenus, which calls layout()->setMenuBar.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    BuildMenus();

    // Everything but the buttons and the hidden count scrolls when the
    // screen is too small for the whole dialog (1024×768, 150 %).
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("Defilement"));
    scroll_->setAccessibleName(TrQ(Msg::kChoixDesEnzymesDeRestriction));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Défilement horizontal"));
    scroll_->verticalScrollBar()->setAccessibleName(QStringLiteral("Défilement vertical"));
    auto* body = new QWidget(scroll_);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(new QLabel(TrQ(Msg::kCocherLesEnzymesChoisies), body));
    list_ = new QListWidget(body);
    list_->setObjectName(QStringLiteral("ListeEnzymes"));
    list_->setAccessibleName(TrQ(Msg::kCocherLesEnzymesChoisies));
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    list_->setMinimumHeight(kHauteurListeMin);
    list_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Défilement de la liste des enzymes"));
    list_->verticalScrollBar()->setAccessibleName(QStringLiteral("Défilement de la liste des enzymes"));
    // Watching the viewport lets a resize recompute the column grid through eventFilter.
    list_->viewport()->installEventFilter(this);
    bodyLayout->addWidget(list_, 1);

    auto* panels = new QHBoxLayout;
    auto* filters = new QWidget(body);
    BuildFilters(filters);
    panels->addWidget(filters);
    auto* description = new QWidget(body);
    BuildDescription(description);
    panels->addWidget(description, 1);
    bodyLayout->addLayout(panels);
    scroll_->setWidget(body);
    layout->addWidget(scroll_, 1);

    // The hidden count stays in sight beside the buttons.
    auto* bottom = new QHBoxLayout;
    hidden_ = new QLabel(this);
    hidden_->setObjectName(QStringLiteral("EnzymesMasquees"));
    bottom->addWidget(hidden_, 1);
    layout->addLayout(bottom);
    AddOkCancelButtons(*this, *bottom);

    // FillList also triggers this signal when it sets check states, and filling_ stops those calls
    // from reaching the model. The row matches ListeAffichee order, because FillList adds items in
    // that order.
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (filling_) return;
        model_.Cocher(static_cast<std::size_t>(list_->row(item)), item->checkState() == Qt::Checked);
        ShowDesignated();
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // row is -1 when the list is cleared or has no current item.
        if (filling_ || row < 0) return;
        model_.Designer(static_cast<std::size_t>(row));
        ShowDesignated();
    });
    // This is not guarded by filling_. It also covers a press on the row that is already current,
    // where currentRowChanged does not fire.
    connect(list_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        model_.Designer(static_cast<std::size_t>(list_->row(item)));
        ShowDesignated();
    });
    connect(&countTimer_, &QTimer::timeout, this, &TCHoixEnz::PollCounts);
    // SyncBoxes runs first so the boxes show the model's filter before the list is built from it.
    SyncBoxes();
    FillList();
    // The requested size is the larger of the size hint and 860×640, in each direction.
    const QSize wanted = sizeHint().expandedTo(QSize(kLargeurVoulue, kHauteurVoulue));
    AjusterALEcran(*this, wanted);
    NommerLesBarresDeDefilement(*this);
}

TCHoixEnz::~TCHoixEnz() = default;

void TCHoixEnz::BuildMenus() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu(TrQ(Msg::kFichier));
    file->addAction(TrQ(Msg::kCharger), this, &TCHoixEnz::ChargerClick)->setObjectName(QStringLiteral("Charger"));
    QMenu* save = file->addMenu(TrQ(Msg::kEnregistrer));
    save->addAction(TrQ(Msg::kLesEnzymesAfficheesSous), this, [this] { EnregistrerClick(false); })
        ->setObjectName(QStringLiteral("EnregistrerAffichees"));
    save->addAction(TrQ(Msg::kLesEnzymesCocheesSous), this, [this] { EnregistrerClick(true); })
        ->setObjectName(QStringLiteral("EnregistrerCochees"));
    QMenu* edit = bar->addMenu(TrQ(Msg::kEdition));
    QMenu* copy = edit->addMenu(TrQ(Msg::kCopier));
    copy->addAction(TrQ(Msg::kLeTexteDInformation), this, &TCHoixEnz::CopierTexteClick)
        ->setObjectName(QStringLiteral("CopierTexte"));
    copy->addAction(TrQ(Msg::kLImageDuModeDeCoupure), this, &TCHoixEnz::CopierImageClick)
        ->setObjectName(QStringLiteral("CopierImage"));
    // Checking or unchecking everything changes every item's state, so the list is rebuilt rather
    // than edited item by item.
    const auto checkAll = [this](bool checked) {
        model_.ToutCocher(checked);
        FillList();
    };
    edit->addAction(TrQ(Msg::kToutCocher), this, [checkAll] { checkAll(true); })
        ->setObjectName(QStringLiteral("ToutCocher"));
    edit->addAction(TrQ(Msg::kToutDecocher), this, [checkAll] { checkAll(false); })
        ->setObjectName(QStringLiteral("ToutDecocher"));
    edit->addAction(TrQ(Msg::kEnvoyerLImageALaFeuilleDeDessin), this, &TCHoixEnz::EnvoyerImageClick)
        ->setObjectName(QStringLiteral("EnvoyerImage"));
    bar->addAction(TrQ(Msg::kRechercher), this, &TCHoixEnz::RechercherClick)
        ->setObjectName(QStringLiteral("Rechercher"));
}

void TCHoixEnz::BuildFilters(QWidget* panel) {
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    QGroupBox* all = Group(Msg::kAfficherLesEnzymes, panel);
    auto* layout = new QVBoxLayout(all);
    layout->setSpacing(2);
    outer->addWidget(all);
    for (std::size_t i = 0; i < kFilterBoxes.size(); ++i) {
        // The boxes are created up front, and addGroup then places each one in its group's grid.
        boxes_[i] = new QCheckBox(TrQ(kFilterBoxes[i].caption), all);
        boxes_[i]->setObjectName(QString::fromLatin1(kFilterBoxes[i].name));
        connect(boxes_[i], &QCheckBox::clicked, this, &TCHoixEnz::FilterClicked);
    }
    // Each group is named in full, so that a screen reader tells "Oui" of
    // the palindromes from any other box.
    const auto addGroup = [this](QGroupBox* group, const QString& name, QLayout* into, std::size_t first,
                                 std::size_t count, int rows) {
        group->setAccessibleName(name);
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(6, 2, 6, 2);
        grid->setVerticalSpacing(0);
        for (std::size_t i = 0; i < count; ++i)
            grid->addWidget(boxes_[first + i], static_cast<int>(i) % rows, static_cast<int>(i) / rows);
        into->addWidget(group);
    };
    all->setAccessibleName(TrQ(Msg::kAfficherLesEnzymes));
    addGroup(Group(Msg::kDontLeSiteDeReconnaissanceA, all),
             QStringLiteral("Afficher les enzymes dont le site de reconnaissance a"), layout, 0, 6, 2);
    QGroupBox* cut = Group(Msg::kQuiCoupent, all);
    cut->setAccessibleName(QStringLiteral("Afficher les enzymes qui coupent"));
    auto* cutLayout = new QHBoxLayout(cut);
    cutLayout->setContentsMargins(4, 2, 4, 2);
    // Three boxes in three rows make a single column.
    addGroup(Group(Msg::kAvecDesBouts, cut), QStringLiteral("Afficher les enzymes qui coupent avec des bouts"),
             cutLayout, 6, 3, 3);
    addGroup(Group(Msg::kDuSiteReconnu, cut),
             QStringLiteral("Afficher les enzymes qui coupent au niveau ou en dehors du site reconnu"), cutLayout, 9, 2,
             2);
    layout->addWidget(cut);
    // Two boxes in one row sit side by side.
    addGroup(Group(Msg::kSiteDeReconnaissancePalindromique, all),
             QStringLiteral("Afficher les enzymes au site de reconnaissance palindromique"), layout, 11, 2, 1);
    // The two palindrome boxes carry only "Oui" and "Non" as captions, so their descriptions name
    // the question.
    boxes_[11]->setAccessibleDescription(QStringLiteral("Site de reconnaissance palindromique : oui"));
    boxes_[12]->setAccessibleDescription(QStringLiteral("Site de reconnaissance palindromique : non"));

    auto* counts = new QHBoxLayout;
    cutCount_ = new QComboBox(all);
    cutCount_->setObjectName(QStringLiteral("NombreDeCoupures"));
    cutCount_->setAccessibleName(QStringLiteral("Nombre de coupures dans les séquences cochées"));
    for (const std::string& caption : LibellesCritereCoupures())
        cutCount_->addItem(ToQString(caption));
    counts->addWidget(cutCount_, 1);
    cutLimit_ = new QSpinBox(all);
    cutLimit_->setObjectName(QStringLiteral("AuPlusN"));
    cutLimit_->setAccessibleName(QStringLiteral("N"));
    cutLimit_->setRange(0, kAuPlusMaximum);
    cutLimit_->setValue(1);
    counts->addWidget(cutLimit_);
    layout->addLayout(counts);
    countState_ = new QLabel(all);
    countState_->setObjectName(QStringLiteral("EtatComptage"));
    layout->addWidget(countState_);
    const auto countFilterChanged = [this] {
        // Setting the combo and spin box in SyncBoxes emits their change signals, and this guard
        // ignores those signals.
        if (syncingBoxes_) return;
        // The combo index is cast straight to CritereCoupures, so the items must stay in the order
        // LibellesCritereCoupures gives.
        model_.SetFiltreCoupures({static_cast<CritereCoupures>(cutCount_->currentIndex()), cutLimit_->value()});
        FillList();
        TellFilters();
    };
    connect(cutCount_, &QComboBox::currentIndexChanged, this, countFilterChanged);
    connect(cutLimit_, &QSpinBox::valueChanged, this, countFilterChanged);
    // These stay disabled until PollCounts has counts to filter on.
    cutCount_->setEnabled(false);
    cutLimit_->setEnabled(false);
}

void TCHoixEnz::BuildDescription(QWidget* panel) {
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    description_ = new QLabel(TrQ(Msg::kSequenceReconnueEtSiteDeCoupure), panel);
    description_->setObjectName(QStringLiteral("Description"));
    description_->setWordWrap(true);
    layout->addWidget(description_);
    picture_ = new TImageCoupure(panel);
    picture_->setMinimumHeight(kHauteurImageMin);
    layout->addWidget(picture_, 1);
    QStringList legend;
    for (const std::string& line : LegendeCodes())
        legend << ToQString(line);
    auto* caption = new QLabel(legend.join(QLatin1Char('\n')), panel);
    caption->setObjectName(QStringLiteral("Legende"));
    layout->addWidget(caption);
}

// Reads all 13 boxes into bit fields: length bit i for box i, ends 1/2/4, place 1/2, palindrome
// 1/2. With "6 bases" and 5' overhangs checked, masqueLongueur is 4 and bouts is 2.
void TCHoixEnz::FilterClicked() {
    FiltreEnzymes filter;
    filter.masqueLongueur = 0;
    filter.bouts = filter.emplacement = filter.palindrome = 0;
    for (std::size_t i = 0; i < 6; ++i)
        if (boxes_[i]->isChecked()) filter.masqueLongueur |= static_cast<std::uint16_t>(1u << i);
    for (std::size_t i = 0; i < 3; ++i)
        if (boxes_[6 + i]->isChecked()) filter.bouts += 1 << i;
    for (std::size_t i = 0; i < 2; ++i) {
        if (boxes_[9 + i]->isChecked()) filter.emplacement += 1 << i;
        if (boxes_[11 + i]->isChecked()) filter.palindrome += 1 << i;
    }
    model_.SetFiltre(filter);
    FillList();
    TellFilters();
}

void TCHoixEnz::TellFilters() {
    // filtresChanges may be empty, in which case nothing is told.
    if (filtresChanges) filtresChanges(model_.FiltresEnTexte());
}

bool TCHoixEnz::RestaurerFiltres(const std::string& texte) {
    // When the model refuses the text, the widgets are left untouched.
    if (!model_.RestaurerFiltres(texte)) return false;
    SyncBoxes();
    FillList();
    return true;
}

void TCHoixEnz::SyncBoxes() {
    // setChecked does not emit clicked, but the combo and spin box do emit their change signals,
    // hence the flag.
    syncingBoxes_ = true;
    const FiltreEnzymes& filter = model_.Filtre();
    for (std::size_t i = 0; i < 6; ++i)
        boxes_[i]->setChecked((filter.masqueLongueur & (1u << i)) != 0);
    for (std::size_t i = 0; i < 3; ++i)
        boxes_[6 + i]->setChecked((filter.bouts & (1 << i)) != 0);
    for (std::size_t i = 0; i < 2; ++i) {
        boxes_[9 + i]->setChecked((filter.emplacement & (1 << i)) != 0);
        boxes_[11 + i]->setChecked((filter.palindrome & (1 << i)) != 0);
    }
    cutCount_->setCurrentIndex(static_cast<int>(model_.FiltreDesCoupures().critere));
    cutLimit_->setValue(model_.FiltreDesCoupures().auPlus);
    syncingBoxes_ = false;
}

void TCHoixEnz::FillList() {
    // filling_ covers the clear and the refill so that the list's signals are ignored. Turning
    // updates off avoids a repaint for each added item.
    filling_ = true;
    list_->setUpdatesEnabled(false);
    list_->clear();
    for (const TEnzymeRest& record : model_.ListeAffichee()) {
        auto* item = new QListWidgetItem(ToQString(record.Nom), list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(record.Cochee ? Qt::Checked : Qt::Unchecked);
    }
    const std::optional<std::size_t> designated = model_.IndexDesigne();
    // -1 clears the current row when the designated enzyme is hidden or absent.
    list_->setCurrentRow(designated ? static_cast<int>(*designated) : -1);
    UpdateGrid();
    list_->setUpdatesEnabled(true);
    filling_ = false;
    hidden_->setText(ToQString(TexteEnzymesMasquees(model_.Masquees())));
    // ShowDesignated is called here because the guarded signal handlers that would call it were
    // muted while filling.
    ShowDesignated();
}

// Columns as wide as the longest name of the whole list with its check box,
// whatever the list's width when it is filled (before the dialog first
// shows, its viewport is a default 100 pixels wide); wider when the list is.
void TCHoixEnz::UpdateGrid() {
    const QFontMetrics metrics = list_->fontMetrics();
    int longest = 0;
    // The names come from the complete list, not the shown one, so the column width does not
    // change when the filters change.
    for (const TEnzymeRest& record : model_.ListeComplete())
        longest = std::max(longest, metrics.horizontalAdvance(ToQString(record.Nom)));
    const int check = list_->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list_) +
                      list_->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, list_);
    const int needed = longest + check + kMargeColonne;
    // With a 600-pixel viewport, 600 / 5 - 2 = 118; if the names need 90 pixels, columns are 118
    // wide.
    const int column = std::max(needed, list_->viewport()->width() / kColonnes - 2);
    // The row height is the greater of the font height and the check width, plus 4.
    const QSize grid(column, std::max(metrics.height(), check) + 4);
    // The grid is set only when it differs, so a resize that leaves it unchanged does not relayout
    // the items.
    if (list_->gridSize() != grid) list_->setGridSize(grid);
}

bool TCHoixEnz::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::Resize) UpdateGrid();
    // The event is always passed on, so the viewport still handles its own resize.
    return QDialog::eventFilter(watched, event);
}

void TCHoixEnz::ShowDesignated() {
    const TEnzymeRest* record = model_.Designee();
    // A record with Longueur 0 is treated as no enzyme. CopierTexteClick uses the same test on the
    // picture's record.
    if (record == nullptr || record->Longueur == 0) {
        description_->setText(TrQ(Msg::kSequenceReconnueEtSiteDeCoupure));
        picture_->SetEnzyme(TEnzymeRest{});
        return;
    }
    // Each \r becomes \n so that the label breaks the lines.
    description_->setText(ToQString(DescriptionEnzyme(*record)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    picture_->SetEnzyme(*record);
}

// The pointers are not owned; they must stay valid until done clears them.
void TCHoixEnz::SetSequences(std::vector<const TSequenceGen*> sequences) {
    sequences_ = std::move(sequences);
    StartCounting();
}

void TCHoixEnz::StartCounting() {
    // Any running count is dropped and the old counts are cleared before a new count starts.
    counting_.reset();
    model_.SetNombresDeCoupures({});
    cutCount_->setEnabled(false);
    cutLimit_->setEnabled(false);
    countState_->clear();
    if (sequences_.empty()) {
        FillList();
        return;
    }
    // The count covers the whole list, not only the enzymes shown.
    counting_ = std::make_unique<BackgroundSiteSearch>(MoleculesAComptabiliser(sequences_, model_.ListeComplete()));
    countState_->setText(QStringLiteral("Comptage des coupures en cours..."));
    countTimer_.start(kPeriodeComptage);
    FillList();
}

void TCHoixEnz::PollCounts() {
    // This returns until the count is finished; a tick after the count was reset does nothing.
    if (!counting_ || !counting_->Finished()) return;
    countTimer_.stop();
    model_.SetNombresDeCoupures(NombresDeCoupures(model_.ListeComplete(), counting_->Results()));
    counting_.reset();
    countState_->clear();
    cutCount_->setEnabled(true);
    cutLimit_->setEnabled(true);
    FillList();
}

void TCHoixEnz::ChargerClick() {
    // Only the first of the chosen files is loaded.
    const auto files = dialogs_().OpenFiles(Tr(Msg::kFiltreOuvrirEnzymes), {});
    if (files.empty()) return;
    const EnzymeFileResult result = model_.Charger(files.front());
    // Even after a failed load, the filter is reapplied and the count restarted.
    if (!result.Ok()) messages_().Show(result.text, MessageIcon::Error);
    // The new list starts again from "6 bases", as after a click on that box.
    FilterClicked();
    StartCounting();
}

void TCHoixEnz::EnregistrerClick(bool checkedOnly) {
    // This is computed before the dialog opens but used only for "checked"; otherwise the shown
    // list is written.
    const TListeEnz checked = model_.ListeCochee();
    const auto choice =
        dialogs_().SaveFile(Tr(Msg::kFiltreEnregistrerEnzymes), Tr(Msg::kEnregistrerUnFichierDEnzymesDeRestrictio));
    if (!choice) return;
    const EnzymeFileResult result = EcrireListeEnzymes(WithExtension(choice->file, choice->filterIndex),
                                                       checkedOnly ? checked : model_.ListeAffichee());
    if (!result.Ok()) messages_().Show(result.text, MessageIcon::Error);
}

void TCHoixEnz::RechercherClick() {
    if (sequences_.empty()) return;
    std::vector<TRechEnzyme::SequenceProposee> offered;
    for (const TSequenceGen* sequence : sequences_)
        offered.push_back({sequence->name, static_cast<int>(sequence->Strand5to3().size())});
    const std::optional<ChoixRechercheEnzyme> choice = search_->Demander(offered);
    if (!choice) return;
    // choice->sequence indexes sequences_ in the order the sequences were offered.
    const TSequenceGen& sequence = *sequences_[static_cast<std::size_t>(choice->sequence)];
    const std::string text = sequence.Strand5to3();
    // qualifies has one entry per shown record, in ListeAffichee order, which ApplySearch then
    // applies in the chosen mode.
    const std::vector<bool> qualifies =
        choice->parPosition ? RecogniseAtPosition(model_.ListeAffichee(), text, sequence.circular, choice->p)
                            : CutBetween(model_.ListeAffichee(), text, sequence.circular, choice->a, choice->b);
    model_.ApplySearch(qualifies, choice->mode);
    FillList();
}

void TCHoixEnz::CopierTexteClick() {
    // Nothing is copied when no enzyme is shown.
    if (picture_->Enzyme().Longueur == 0) return;
    QStringList lines;
    for (const std::string& line : TexteInformation(picture_->Enzyme()))
        lines << ToQString(line);
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void TCHoixEnz::CopierImageClick() {
    // The image is at least 360×110, even when the panel is smaller.
    const QImage image = ImageCoupureRognee(picture_->Enzyme(), picture_->size().expandedTo(kTailleImage));
    if (!image.isNull()) QApplication::clipboard()->setImage(image);
}

void TCHoixEnz::EnvoyerImageClick() {
    const QImage image = ImageCoupureRognee(picture_->Enzyme(), picture_->size().expandedTo(kTailleImage));
    // envoyerImage may be unset; the image is converted to ARGB32 before it is handed over.
    if (image.isNull() || !envoyerImage) return;
    envoyerImage(image.convertToFormat(QImage::Format_ARGB32), ToQString(picture_->Enzyme().Nom));
}

void TCHoixEnz::done(int result) {
    // cochees_ is updated only on acceptance, so Cancel keeps the earlier choice.
    if (result == QDialog::Accepted) cochees_ = model_.ListeCochee();
    // The sequences belong to the window that opened the dialog.
    counting_.reset();
    countTimer_.stop();
    sequences_.clear();
    QDialog::done(result);
}

} // namespace tavorix
