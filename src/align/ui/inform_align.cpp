/*
 * Implements a modal dialog that compares the checked rows of an alignment and shows the result
 * twice: as a table, and as text built from a template file. Prepare checks the selection, reads
 * the template and keeps pointers to the alignment and the message sink, then calls ChoiceChanged.
 * ChoiceChanged reads every radio group into information_.options, recomputes, and refills the
 * table, the text and any open tree window. The correction group goes through CorrectionChanged,
 * which calls Refill rather than Compute. The syncing_ flag stops SyncChoices' own button changes
 * from starting another recomputation.
 */
#include "align/ui/inform_align.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "align/memo_template.h"
#include "catalogue/catalogue.h"
#include "core/copy_layout.h"
#include "core/data_files.h"
#include "core/encoding.h"
#include "phylo/alignment_distances.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/qt_text.h"
#include "ui_common/window_accessibility.h"

namespace tavorix {
namespace {

// Minimum width in pixels of every table column; FillTable widens a column only when one of its
// cells needs more.
constexpr int kDefaultColumnWidth = 72;

// A radio group whose buttons carry their index as id; the first is chosen.
QGroupBox* RadioGroup(QWidget* parent, const char* name, Msg caption, std::initializer_list<Msg> items,
                      QButtonGroup*& group) {
    auto* box = new QGroupBox(TrQ(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    // The group is a child of the box, so it lives as long as the panel; the caller receives it
    // through the reference parameter, which is how the dialog's group fields get set.
    group = new QButtonGroup(box);
    int id = 0;
    for (Msg item : items) {
        auto* button = new QRadioButton(TrQ(item), box);
        // Ids follow the order of items from 0, so checkedId() is the item's index: 1 means the
        // second item.
        group->addButton(button, id++);
        layout->addWidget(button);
    }
    // items must not be empty: with no buttons, button(0) has nothing to return.
    group->button(0)->setChecked(true);
    return box;
}

} // namespace

TInformAlign::TInformAlign(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("InformAlign"));
    setWindowTitle(TrQ(Msg::kInformationsComparaisonDeSequencesAligne));
    setModal(true);
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    // The menu toggles capture this and reach text_, table_ and panels_ only when triggered, so
    // those widgets need not exist yet.
    BuildMenus();
    splitter_ = new QSplitter(Qt::Vertical, this);
    table_ = new QTableWidget(splitter_);
    table_->setObjectName(QStringLiteral("Tableau"));
    table_->setAccessibleName(TrQ(Msg::kTableau));
    table_->horizontalHeader()->setVisible(false);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    text_ = new QPlainTextEdit(splitter_);
    text_->setObjectName(QStringLiteral("Texte"));
    text_->setAccessibleName(TrQ(Msg::kTexte));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The menu bar made in BuildMenus is found again as a child and given to the layout, which
    // puts it above the splitter.
    layout->setMenuBar(findChild<QMenuBar*>());
    layout->addWidget(splitter_, 1);
    panels_ = new QStackedWidget(this);
    // Page order matters: 0 is the choice panel and 1 the technical panel, the indexes the panel
    // buttons switch to.
    panels_->addWidget(BuildChoicePanel());
    panels_->addWidget(BuildTechnicalPanel());
    layout->addWidget(panels_);
    auto* ok = new QPushButton(TrQ(Msg::kOK), this);
    ok->setObjectName(QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    NommerLesBarresDeDefilement(*this);
}

void TInformAlign::BuildMenus() {
    auto* bar = new QMenuBar(this);
    QAction* close = bar->addAction(TrQ(Msg::kFermer2), this, &QDialog::accept);
    close->setObjectName(QStringLiteral("Fermer"));
    QMenu* display = bar->addMenu(TrQ(Msg::kAffichage2));
    QAction* text = display->addAction(TrQ(Msg::kTexte));
    text->setObjectName(QStringLiteral("Texte"));
    QAction* table = display->addAction(TrQ(Msg::kTableau));
    table->setObjectName(QStringLiteral("Tableau"));
    // Both start checked because both widgets start visible; unchecking one hides its widget.
    for (QAction* item : {text, table}) {
        item->setCheckable(true);
        item->setChecked(true);
    }
    connect(text, &QAction::toggled, this, [this](bool on) { text_->setVisible(on); });
    connect(table, &QAction::toggled, this, [this](bool on) { table_->setVisible(on); });
    display->addSeparator();
    QAction* choice = display->addAction(TrQ(Msg::kChoix));
    choice->setObjectName(QStringLiteral("Choix"));
    choice->setCheckable(true);
    choice->setChecked(true);
    // Hides the whole stacked widget, whichever panel is current.
    connect(choice, &QAction::toggled, this, [this](bool on) { panels_->setVisible(on); });
    QMenu* copy = bar->addMenu(TrQ(Msg::kCopier2));
    copy->addAction(TrQ(Msg::kLeTableau), this, &TInformAlign::CopyTable)
        ->setObjectName(QStringLiteral("CopierTableau"));
    copy->addAction(TrQ(Msg::kLeTexte), this, &TInformAlign::CopyText)->setObjectName(QStringLiteral("CopierTexte"));
    bar->addAction(QStringLiteral("Arbre phylogénétique..."), this, &TInformAlign::ArbrePhylogenetiqueClick)
        ->setObjectName(QStringLiteral("ArbrePhylogenetique"));
}

// Searches all descendant actions by object name and returns null when none matches; the QAction
// type filter skips the text box, which also has the name "Texte".
QAction* TInformAlign::MenuItem(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

QWidget* TInformAlign::BuildChoicePanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelChoix"));
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(
        RadioGroup(panel, "CalculDes", Msg::kCalculDes, {Msg::kDifferences, Msg::kRessemblances}, computeOf_));
    layout->addWidget(RadioGroup(panel, "En", Msg::kEn, {Msg::kNombres, Msg::kPourcentages}, expressedIn_));
    auto* technical = new QPushButton(TrQ(Msg::kChoixTechniques), panel);
    technical->setObjectName(QStringLiteral("ChoixTechniques"));
    // Replaces the choice panel with the technical panel in the same space.
    connect(technical, &QPushButton::clicked, this, [this] { panels_->setCurrentIndex(1); });
    layout->addWidget(technical);
    for (QButtonGroup* group : {computeOf_, expressedIn_})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
            // A switch inside an exclusive group emits idToggled twice, off for the old button and
            // on for the new one; reacting only to "on" computes once.
            if (on) ChoiceChanged();
        });
    return panel;
}

QWidget* TInformAlign::BuildTechnicalPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelTechnique"));
    auto* layout = new QHBoxLayout(panel);
    auto* hide = new QPushButton(TrQ(Msg::kMasquer), panel);
    hide->setObjectName(QStringLiteral("Masquer"));
    connect(hide, &QPushButton::clicked, this, [this] { panels_->setCurrentIndex(0); });
    layout->addWidget(hide);
    layout->addWidget(RadioGroup(panel, "Trous", Msg::kTenirCompteDesTrous, {Msg::kNon, Msg::kOui}, gaps_));
    layout->addWidget(RadioGroup(panel, "Correction", Msg::kCorrection, {Msg::kAucune, Msg::kDeKimura}, correction_));
    layout->addWidget(RadioGroup(panel, "Longueur", Msg::kCalculsParRapportALaLongueurDeLaSequence,
                                 {Msg::kDeReference, Msg::kDeLaZoneCommune, Msg::kTotale}, lengthOf_));
    // Starts on the button whose id is LengthBasis::Common instead of the first one RadioGroup
    // checked. This relies on the enum values following the order of the three items. It runs
    // before the connections below, so it starts no computation.
    lengthOf_->button(static_cast<int>(LengthBasis::Common))->setChecked(true);
    for (QButtonGroup* group : {gaps_, lengthOf_})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on) ChoiceChanged();
        });
    // The correction has its own handler, which changes only the Kimura flag and refills without a
    // full recomputation.
    connect(correction_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) CorrectionChanged();
    });
    return panel;
}

bool TInformAlign::Prepare(const TAlignment& alignment, UserMessages& messages) {
    // Every failure returns before any state is stored, so a failed Prepare leaves alignment_ and
    // messages_ as they were.
    if (alignment.Selection().size() < 2) {
        messages.Show(Tr(Msg::kIlFautSelectionnerAuMoins2SequencesPourL), MessageIcon::Warning);
        return false;
    }
    const std::filesystem::path file = FindDataFile("Modele_Memo_Align.txt");
    std::vector<std::string> lines;
    // A template that cannot be found is given the same result type as a failed read, so the
    // single check below reports both.
    const TemplateReadResult read =
        file.empty()
            ? TemplateReadResult{TemplateReadReason::NotFound, Tr(Msg::kFichierNonTrouve) + " : Modele_Memo_Align.txt"}
            : ReadTemplateFile(file, lines);
    if (!read.Ok()) {
        messages.Show(read.text, MessageIcon::Error);
        return false;
    }
    // Pointers, not copies: the alignment and the message sink must outlive this dialog's use of
    // them, including the tree window's use of messages_.
    alignment_ = &alignment;
    messages_ = &messages;
    information_.templateLines = std::move(lines);
    // First computation; alignment_ is now set, so ChoiceChanged no longer returns early.
    ChoiceChanged();
    return true;
}

void TInformAlign::ShowFor(const TAlignment& alignment, UserMessages& messages) {
    if (!Prepare(alignment, messages)) return;
    // Blocks until the dialog is accepted or closed.
    exec();
    if (tree_) tree_->hide(); // its rows may change once this window is gone
}

void TInformAlign::SetTreeDrawingSink(TTreeWindow::DrawingSink sink) {
    // Kept so that a tree window created later receives it too; an existing window gets it at
    // once.
    treeSink_ = std::move(sink);
    if (tree_) tree_->SetDrawingSink(treeSink_);
}

void TInformAlign::ArbrePhylogenetiqueClick() {
    // Does nothing before a successful Prepare.
    if (alignment_ == nullptr) return;
    if (tree_ == nullptr) {
        // Prepare set the messages with the alignment.
        tree_ = new TTreeWindow([this]() -> UserMessages& { return *messages_; }, this);
        tree_->SetDrawingSink(treeSink_);
    }
    // Recomputes before showing, so a reopened window matches the current choices.
    UpdateTree();
    tree_->show();
    tree_->raise();
    tree_->activateWindow();
}

void TInformAlign::UpdateTree() {
    // Costs nothing until the tree has been requested once. After that, the distances use the same
    // options as the table.
    if (tree_ == nullptr || alignment_ == nullptr) return;
    AlignmentDistances distances = DistancesOfAlignment(*alignment_, information_.options);
    if (distances.Ok())
        tree_->ShowDistances(std::move(distances.matrix), std::move(distances.origin));
    else
        tree_->ShowFailure(distances.text);
}

void TInformAlign::ChoiceChanged() {
    if (syncing_ || alignment_ == nullptr) return;
    ComparisonOptions& options = information_.options;
    // Each flag is "second item checked": computeOf_ id 1 means resemblances, expressedIn_ id 1
    // means percentages, gaps_ id 1 means gaps are counted, correction_ id 1 means Kimura.
    options.resemblances = computeOf_->checkedId() == 1;
    options.percentages = expressedIn_->checkedId() == 1;
    options.countGaps = gaps_->checkedId() == 1;
    options.kimura = correction_->checkedId() == 1;
    options.length = static_cast<LengthBasis>(lengthOf_->checkedId());
    // Takes the first character of the default locale's decimal point; a character outside Latin-1
    // gives 0 through toLatin1.
    options.decimalSeparator = QLocale().decimalPoint().at(0).toLatin1();
    // Cleared first, so a failed Compute leaves an empty text while the table and the tree keep
    // their earlier contents.
    text_->clear();
    if (!information_.Compute(*alignment_)) return;
    SyncChoices(); // a zone too short turned the length choice to "totale"
    FillTable();
    FillText();
    UpdateTree();
}

void TInformAlign::CorrectionChanged() {
    // Only the Kimura flag is read again; every other option keeps the value of the last full
    // computation.
    if (syncing_ || alignment_ == nullptr) return;
    information_.options.kimura = correction_->checkedId() == 1;
    information_.Refill(*alignment_);
    FillTable();
    FillText();
    UpdateTree();
}

void TInformAlign::SyncChoices() {
    // Checking a length button emits idToggled, which would call ChoiceChanged and recompute; the
    // flag makes that call return at once.
    syncing_ = true;
    const ComparisonOptions& options = information_.options;
    lengthOf_->button(static_cast<int>(options.length))->setChecked(true);
    // The length choices matter only when gaps are taken into account (the
    // common zone is used otherwise), and the correction applies only to
    // differences: what would change nothing is shown disabled.
    lengthOf_->buttons().front()->parentWidget()->setEnabled(options.countGaps);
    correction_->buttons().front()->parentWidget()->setEnabled(!options.resemblances);
    syncing_ = false;
}

void TInformAlign::FillTable() {
    const TableCells& cells = information_.Cells();
    // Deletes the previous items before the new size is set.
    table_->clear();
    table_->setRowCount(static_cast<int>(cells.size()));
    // The column count comes from the first row, so every row must be at least that long; empty
    // cells give a 0 by 0 table.
    table_->setColumnCount(cells.empty() ? 0 : static_cast<int>(cells.front().size()));
    const QFontMetrics metrics(table_->font());
    for (int column = 0; column < table_->columnCount(); ++column) {
        int width = kDefaultColumnWidth;
        for (int row = 0; row < table_->rowCount(); ++row) {
            const QString text = ToQString(cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
            table_->setItem(row, column, new QTableWidgetItem(text));
            // Width is text advance + 6 + two focus margins. For example, an 80-pixel text with a
            // 2-pixel margin gives 80+6+4 = 90, which beats the default 72.
            width = std::max(width, metrics.horizontalAdvance(text) + 6 +
                                        2 * table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin));
        }
        table_->setColumnWidth(column, width);
    }
}

void TInformAlign::FillText() {
    QStringList lines;
    for (const std::string& line : information_.Text())
        lines << ToQString(line);
    // One document, one template line per line.
    text_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TInformAlign::CopyTable() {
    // Copies the lines supplied by information_, not the widget's items.
    QApplication::clipboard()->setText(ToQString(JoinCopyLines(information_.TableCopyLines())));
}

void TInformAlign::CopyText() {
    // copy() takes only the selection, so everything is selected first; the text stays selected
    // afterwards.
    text_->selectAll();
    text_->copy();
}

} // namespace tavorix
