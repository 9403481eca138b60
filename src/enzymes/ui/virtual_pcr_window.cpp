/*
 * Builds the virtual PCR window and reruns the PCR whenever a primer, limit or condition changes,
 * or the followed sequence window reports a change. FieldsChanged copies every widget into view_'s
 * settings and conditions. Refresh gathers the checked DNA rows of the followed window as
 * templates, runs view_, and fills the melting temperatures, summary and product table from its
 * results. Two buttons hand results back: gel lanes go to the ajouterAuGel callback and site
 * annotations go into the sequences themselves. One sequence window is followed at a time, and
 * Open switches to another.
 */
#include "enzymes/ui/virtual_pcr_window.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "seqwindow/ui/child_seq_gen.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/qt_text.h"

namespace tavorix {
namespace {

// Sets both names and returns the field so that construction and naming fit in one expression.
template <typename Field> Field* Named(Field* field, const QString& name, const char* objectName) {
    field->setObjectName(QString::fromLatin1(objectName));
    field->setAccessibleName(name);
    return field;
}

// Joins with newlines and no trailing newline; an empty list gives an empty text.
QString Lines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines)
        joined << ToQString(line);
    return joined.join(QLatin1Char('\n'));
}

} // namespace

VirtualPcrWindow::VirtualPcrWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("PcrVirtuelle"));
    setWindowTitle(QStringLiteral("PCR virtuelle"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildPrimers());
    tm_ = Named(new QPlainTextEdit(this), QStringLiteral("Températures de fusion"), "TemperaturesDeFusion");
    tm_->setReadOnly(true);
    tm_->setMaximumHeight(8 * fontMetrics().height());
    layout->addWidget(tm_);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("Resume"));
    layout->addWidget(summary_);
    // The column count comes from Headers so that the table matches the cells that Cells returns
    // for each product.
    products_ = Named(new QTableWidget(0, static_cast<int>(PcrView::Headers().size()), this),
                      QStringLiteral("Produits de PCR"), "Produits");
    QStringList headers;
    for (const std::string& header : PcrView::Headers())
        headers << ToQString(header);
    products_->setHorizontalHeaderLabels(headers);
    products_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    products_->setSelectionBehavior(QAbstractItemView::SelectRows);
    products_->horizontalHeader()->setStretchLastSection(true);
    products_->verticalHeader()->setVisible(false);
    layout->addWidget(products_, 1);
    layout->addWidget(BuildButtons());
    resize(640, 520);
    // BuildPrimers set the maximum length to 10000 before its signals were connected, so
    // FieldsChanged never copied that value; it is copied here.
    view_.settings.maxLength = maxLength_->value();
}

QWidget* VirtualPcrWindow::BuildPrimers() {
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    forward_ = Named(new QLineEdit(panel), QStringLiteral("Amorce sens"), "AmorceSens");
    reverse_ = Named(new QLineEdit(panel), QStringLiteral("Amorce antisens"), "AmorceAntisens");
    form->addRow(QStringLiteral("Amorce sens (5' → 3') :"), forward_);
    form->addRow(QStringLiteral("Amorce antisens (5' → 3') :"), reverse_);
    mismatches_ = Named(new QSpinBox(panel), QStringLiteral("Mésappariements admis"), "Mesappariements");
    mismatches_->setRange(0, kPcrMaxMismatches);
    maxLength_ = Named(new QSpinBox(panel), QStringLiteral("Longueur maximale (pb)"), "LongueurMaximale");
    maxLength_->setRange(1, static_cast<int>(kPcrMaxLength));
    maxLength_->setValue(10000);
    auto* limits = new QHBoxLayout;
    limits->addWidget(mismatches_);
    limits->addWidget(new QLabel(QStringLiteral("Longueur maximale (pb) :"), panel));
    limits->addWidget(maxLength_);
    form->addRow(QStringLiteral("Mésappariements (hors 3 bases en 3') :"), limits);
    sodium_ = Named(new QDoubleSpinBox(panel), QStringLiteral("Na+ (mM)"), "Sodium");
    sodium_->setRange(kSodiumMinMillimolar, kSodiumMaxMillimolar);
    sodium_->setDecimals(1);
    // setValue clamps to the range just set, so the box shows the default condition only when it
    // lies within the range.
    sodium_->setValue(view_.conditions.sodiumMillimolar);
    strands_ = Named(new QDoubleSpinBox(panel), QStringLiteral("Brins (nM)"), "Brins");
    strands_->setRange(kStrandMinNanomolar, kStrandMaxNanomolar);
    strands_->setDecimals(1);
    strands_->setValue(view_.conditions.strandNanomolar);
    auto* conditions = new QHBoxLayout;
    conditions->addWidget(sodium_);
    conditions->addWidget(new QLabel(QStringLiteral("brins (nM) :"), panel));
    conditions->addWidget(strands_);
    form->addRow(QStringLiteral("Na+ (mM) :"), conditions);

    // Every field reruns the whole search through FieldsChanged, which rebuilds settings and
    // conditions from all widgets at once.
    for (QLineEdit* field : {forward_, reverse_})
        connect(field, &QLineEdit::textChanged, this, &VirtualPcrWindow::FieldsChanged);
    for (QSpinBox* field : {mismatches_, maxLength_})
        connect(field, &QSpinBox::valueChanged, this, &VirtualPcrWindow::FieldsChanged);
    for (QDoubleSpinBox* field : {sodium_, strands_})
        connect(field, &QDoubleSpinBox::valueChanged, this, &VirtualPcrWindow::FieldsChanged);
    return panel;
}

QWidget* VirtualPcrWindow::BuildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    gel_ = Named(new QPushButton(QStringLiteral("Ajouter au gel"), panel), QStringLiteral("Ajouter au gel"),
                 "AjouterAuGel");
    keep_ = Named(new QPushButton(TrQ(Msg::kConserverCommeAnnotation), panel), TrQ(Msg::kConserverCommeAnnotation),
                  "ConserverCommeAnnotation");
    auto* close = Named(new QPushButton(QStringLiteral("Fermer"), panel), QStringLiteral("Fermer"), "Fermer");
    row->addWidget(gel_);
    row->addWidget(keep_);
    row->addStretch(1);
    row->addWidget(close);
    connect(gel_, &QPushButton::clicked, this, &VirtualPcrWindow::AjouterAuGelClick);
    connect(keep_, &QPushButton::clicked, this, &VirtualPcrWindow::ConserverCommeAnnotationClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    return panel;
}

void VirtualPcrWindow::Open(TChildSeqGen& window) {
    // Reopening for the same window keeps its single connection. Switching to another window drops
    // the old one, so only the followed window's edits call Refresh.
    if (source_ != &window) {
        disconnect(sourceChanged_);
        source_ = &window;
        sourceChanged_ = connect(&window, &TChildSeqGen::sequencesChanged, this, &VirtualPcrWindow::Refresh);
    }
    // Refreshes before showing so the window opens on the current sequences.
    Refresh();
    show();
    raise();
    activateWindow();
}

void VirtualPcrWindow::FieldsChanged() {
    view_.settings = {FromQString(forward_->text()), FromQString(reverse_->text()), mismatches_->value(),
                      maxLength_->value()};
    view_.conditions = {sodium_->value(), strands_->value()};
    Refresh();
}

void VirtualPcrWindow::Refresh() {
    std::vector<PcrTemplate> molecules;
    // With no window followed, the run gets no templates and the table is emptied.
    if (source_) {
        TSequenceSet& set = source_->Set();
        for (int i = 0; i < set.Count(); ++i) {
            const TSequenceGen& sequence = set.Sequence(i);
            // The row index travels with each template, so site annotations can later be put back
            // on the row they came from.
            if (set.Row(i).checked && IsDna(sequence.Type()))
                molecules.push_back({i, sequence.name, sequence.Strand5to3(), sequence.circular});
        }
    }
    (void)view_.Run(std::move(molecules));
    // The display is read from view_ after the run, not from Run's return value.
    tm_->setPlainText(Lines(view_.TmLines()));
    summary_->setText(ToQString(view_.Summary()));
    // setRowCount drops surplus rows, and setItem hands each new item to the table, replacing the
    // one in that cell.
    products_->setRowCount(static_cast<int>(view_.Products().size()));
    for (std::size_t r = 0; r < view_.Products().size(); ++r) {
        const std::vector<std::string> cells = view_.Cells(r);
        for (std::size_t c = 0; c < cells.size(); ++c)
            products_->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(ToQString(cells[c])));
    }
    // The buttons are enabled only when there is something to hand back; their handlers check
    // again.
    gel_->setEnabled(!view_.Products().empty());
    keep_->setEnabled(!view_.SiteAnnotations().empty());
}

void VirtualPcrWindow::AjouterAuGelClick() {
    if (ajouterAuGel && !view_.Products().empty()) ajouterAuGel(view_.GelLanes());
}

void VirtualPcrWindow::ConserverCommeAnnotationClick() {
    if (!source_) return;
    TSequenceSet& set = source_->Set();
    bool added = false;
    for (const PcrView::RowAnnotation& entry : view_.SiteAnnotations()) {
        // Skips a row index beyond the set's current count, as rows may have gone since the last
        // Refresh.
        if (entry.row >= set.Count()) continue;
        TSequenceGen& sequence = set.Sequence(entry.row);
        const auto& existing = sequence.annotations;
        // An annotation equal to one already on the sequence is skipped, so a second click adds
        // nothing.
        if (std::find(existing.begin(), existing.end(), entry.annotation) != existing.end()) continue;
        sequence.AddAnnotation(entry.annotation);
        added = true;
    }
    // The window is told of the change only when something was actually added.
    if (added) source_->RowsChanged();
}

} // namespace tavorix
