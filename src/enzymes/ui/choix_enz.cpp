#include "enzymes/ui/choix_enz.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSpinBox>

#include "enzymes/cut_counts.h"
#include "enzymes/enzyme_description.h"
#include "enzymes/enzyme_list_files.h"
#include "enzymes/ui/cut_picture.h"
#include "enzymes/ui/rech_enzyme.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/ok_cancel_buttons.h"
#include "ui_common/qt_text.h"

namespace tavorix {
namespace {

constexpr int kColonnes = 5;
constexpr int kPeriodeComptage = 50; // ms between looks at the background count

struct FilterBox {
    Msg caption;
    const char* name;
    bool initially;
};
// Length bits 1..32, ends 1, 2, 4, place 1, 2, palindrome 1, 2.
constexpr std::array<FilterBox, 13> kFilterBoxes = {{
    {Msg::kN4Bases, "Bases4", false},
    {Msg::kN5Bases, "Bases5", false},
    {Msg::kN6Bases, "Bases6", true},
    {Msg::kN7Bases, "Bases7", false},
    {Msg::kN8Bases, "Bases8", false},
    {Msg::kPlusDe8, "PlusDe8", false},
    {Msg::kFrancsDroits, "Francs", true},
    {Msg::kSortants5, "Sortants5", false},
    {Msg::kSortants3, "Sortants3", false},
    {Msg::kAuNiveau, "AuNiveau", true},
    {Msg::kEnDehors, "EnDehors", false},
    {Msg::kOui2, "PalindromeOui", true},
    {Msg::kNon2, "PalindromeNon", false},
}};

// The picture as an image keeps the size the panel gives it.
const QSize kTailleImage(360, 110);

QGroupBox* Group(Msg caption, QWidget* parent) { return new QGroupBox(TrQ(caption), parent); }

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
    setModal(true);
    search_ = new TRechEnzyme(this);
    auto* layout = new QVBoxLayout(this);
    BuildMenus();
    layout->addWidget(new QLabel(TrQ(Msg::kCocherLesEnzymesChoisies), this));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListeEnzymes"));
    list_->setAccessibleName(TrQ(Msg::kCocherLesEnzymesChoisies));
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    list_->setMinimumHeight(180);
    layout->addWidget(list_, 1);

    auto* panels = new QHBoxLayout;
    auto* filters = new QWidget(this);
    BuildFilters(filters);
    panels->addWidget(filters);
    auto* description = new QWidget(this);
    BuildDescription(description);
    panels->addWidget(description, 1);
    layout->addLayout(panels);
    AddOkCancelButtons(*this, *layout);

    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (filling_) return;
        model_.Cocher(static_cast<std::size_t>(list_->row(item)), item->checkState() == Qt::Checked);
    });
    connect(list_, &QListWidget::currentRowChanged, this, &TCHoixEnz::ShowEnzyme);
    connect(&countTimer_, &QTimer::timeout, this, &TCHoixEnz::PollCounts);
    FillList();
    resize(900, 600);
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
    outer->addWidget(all);
    for (std::size_t i = 0; i < kFilterBoxes.size(); ++i) {
        boxes_[i] = new QCheckBox(TrQ(kFilterBoxes[i].caption));
        boxes_[i]->setObjectName(QString::fromLatin1(kFilterBoxes[i].name));
        boxes_[i]->setChecked(kFilterBoxes[i].initially);
        connect(boxes_[i], &QCheckBox::clicked, this, &TCHoixEnz::FilterClicked);
    }
    const auto addGroup = [](QGroupBox* group, QLayout* into, std::size_t first, std::size_t count,
                             const std::array<QCheckBox*, 13>& boxes) {
        auto* grid = new QGridLayout(group);
        for (std::size_t i = 0; i < count; ++i)
            grid->addWidget(boxes[first + i], static_cast<int>(i % 3), static_cast<int>(i / 3));
        into->addWidget(group);
    };
    addGroup(Group(Msg::kDontLeSiteDeReconnaissanceA, all), layout, 0, 6, boxes_);
    QGroupBox* cut = Group(Msg::kQuiCoupent, all);
    auto* cutLayout = new QHBoxLayout(cut);
    addGroup(Group(Msg::kAvecDesBouts, cut), cutLayout, 6, 3, boxes_);
    addGroup(Group(Msg::kDuSiteReconnu, cut), cutLayout, 9, 2, boxes_);
    layout->addWidget(cut);
    addGroup(Group(Msg::kSiteDeReconnaissancePalindromique, all), layout, 11, 2, boxes_);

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
    cutLimit_->setRange(0, 100000);
    cutLimit_->setValue(1);
    counts->addWidget(cutLimit_);
    layout->addLayout(counts);
    countState_ = new QLabel(all);
    countState_->setObjectName(QStringLiteral("EtatComptage"));
    layout->addWidget(countState_);
    hidden_ = new QLabel(all);
    hidden_->setObjectName(QStringLiteral("EnzymesMasquees"));
    layout->addWidget(hidden_);
    const auto countFilterChanged = [this] {
        model_.SetFiltreCoupures({static_cast<CritereCoupures>(cutCount_->currentIndex()), cutLimit_->value()});
        FillList();
    };
    connect(cutCount_, &QComboBox::currentIndexChanged, this, countFilterChanged);
    connect(cutLimit_, &QSpinBox::valueChanged, this, countFilterChanged);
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
    layout->addWidget(picture_, 1);
    QStringList legend;
    for (const std::string& line : LegendeCodes())
        legend << ToQString(line);
    auto* caption = new QLabel(legend.join(QLatin1Char('\n')), panel);
    caption->setObjectName(QStringLiteral("Legende"));
    layout->addWidget(caption);
}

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
}

void TCHoixEnz::FillList() {
    filling_ = true;
    list_->setUpdatesEnabled(false);
    list_->clear();
    for (const TEnzymeRest& record : model_.ListeAffichee()) {
        auto* item = new QListWidgetItem(ToQString(record.Nom), list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(record.Cochee ? Qt::Checked : Qt::Unchecked);
    }
    const int column = std::max(40, list_->viewport()->width() / kColonnes - 2);
    list_->setGridSize(QSize(column, list_->fontMetrics().height() + 4));
    list_->setUpdatesEnabled(true);
    filling_ = false;
    hidden_->setText(ToQString(TexteEnzymesMasquees(model_.Masquees())));
}

void TCHoixEnz::ShowEnzyme(int row) {
    if (row < 0 || row >= static_cast<int>(model_.ListeAffichee().size())) return;
    const TEnzymeRest& record = model_.ListeAffichee()[static_cast<std::size_t>(row)];
    if (record.Longueur == 0) return;
    description_->setText(ToQString(DescriptionEnzyme(record)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    picture_->SetEnzyme(record);
}

void TCHoixEnz::SetSequences(std::vector<const TSequenceGen*> sequences) {
    sequences_ = std::move(sequences);
    StartCounting();
}

void TCHoixEnz::StartCounting() {
    counting_.reset();
    model_.SetNombresDeCoupures({});
    cutCount_->setEnabled(false);
    cutLimit_->setEnabled(false);
    countState_->clear();
    if (sequences_.empty()) {
        FillList();
        return;
    }
    counting_ = std::make_unique<RechercheSitesEnFond>(MoleculesAComptabiliser(sequences_, model_.ListeComplete()));
    countState_->setText(QStringLiteral("Comptage des coupures en cours..."));
    countTimer_.start(kPeriodeComptage);
    FillList();
}

void TCHoixEnz::PollCounts() {
    if (!counting_ || !counting_->Termine()) return;
    countTimer_.stop();
    model_.SetNombresDeCoupures(NombresDeCoupures(model_.ListeComplete(), counting_->Resultats()));
    counting_.reset();
    countState_->clear();
    cutCount_->setEnabled(true);
    cutLimit_->setEnabled(true);
    FillList();
}

void TCHoixEnz::ChargerClick() {
    const auto files = dialogs_().OpenFiles(Tr(Msg::kFiltreOuvrirEnzymes), {});
    if (files.empty()) return;
    const EnzymeFileResult result = model_.Charger(files.front());
    if (!result) messages_().Show(result.error, MessageIcon::Error);
    // The new list starts again from "6 bases", as after a click on that box.
    FilterClicked();
    StartCounting();
}

void TCHoixEnz::EnregistrerClick(bool checkedOnly) {
    const TListeEnz checked = model_.ListeCochee();
    const auto choice =
        dialogs_().SaveFile(Tr(Msg::kFiltreEnregistrerEnzymes), Tr(Msg::kEnregistrerUnFichierDEnzymesDeRestrictio));
    if (!choice) return;
    const EnzymeFileResult result = EcrireListeEnzymes(WithExtension(choice->file, choice->filterIndex),
                                                       checkedOnly ? checked : model_.ListeAffichee());
    if (!result) messages_().Show(result.error, MessageIcon::Error);
}

void TCHoixEnz::RechercherClick() {
    if (sequences_.empty()) return;
    std::vector<TRechEnzyme::SequenceProposee> offered;
    for (const TSequenceGen* sequence : sequences_)
        offered.push_back({sequence->name, static_cast<int>(sequence->Strand5to3().size())});
    const std::optional<ChoixRechercheEnzyme> choice = search_->Demander(offered);
    if (!choice) return;
    const TSequenceGen& sequence = *sequences_[static_cast<std::size_t>(choice->sequence)];
    const std::string text = sequence.Strand5to3();
    const std::vector<bool> qualifies =
        choice->parPosition ? ReconnaissentALaPosition(model_.ListeAffichee(), text, sequence.circular, choice->p)
                            : CoupentEntre(model_.ListeAffichee(), text, sequence.circular, choice->a, choice->b);
    model_.AppliquerRecherche(qualifies, choice->mode);
    FillList();
}

void TCHoixEnz::CopierTexteClick() {
    if (picture_->Enzyme().Longueur == 0) return;
    QStringList lines;
    for (const std::string& line : TexteInformation(picture_->Enzyme()))
        lines << ToQString(line);
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void TCHoixEnz::CopierImageClick() {
    const QImage image = ImageCoupureRognee(picture_->Enzyme(), picture_->size().expandedTo(kTailleImage));
    if (!image.isNull()) QApplication::clipboard()->setImage(image);
}

void TCHoixEnz::EnvoyerImageClick() {
    const QImage image = ImageCoupureRognee(picture_->Enzyme(), picture_->size().expandedTo(kTailleImage));
    if (image.isNull() || !envoyerImage) return;
    envoyerImage(image.convertToFormat(QImage::Format_ARGB32), ToQString(picture_->Enzyme().Nom));
}

void TCHoixEnz::done(int result) {
    if (result == QDialog::Accepted) cochees_ = model_.ListeCochee();
    // The sequences belong to the window that opened the dialog.
    counting_.reset();
    countTimer_.stop();
    sequences_.clear();
    QDialog::done(result);
}

} // namespace tavorix
