/*
 * Implements the tree window: a dialog with a method choice, an outgroup list, the tree drawn as a
 * picture in a scroll area, a description and the save, copy and send buttons. Its owner passes in
 * either distances or a failure text. Each input updates view_, rebuilds the outgroup list from
 * view_, then calls Refresh, which enables the controls from view_'s state and redraws the
 * picture. The syncing_ flag keeps FillOutgroups' own changes to the list from being taken as a
 * user's choice. Error messages are fetched through a callback when they occur, and the file
 * dialogs can be replaced with SetFileDialogs.
 */
#include "align/ui/tree_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/encoding.h"
#include "drawing/render/drawing_figure.h"
#include "drawing/render/sheet_renderer.h"
#include "ui_common/qt_text.h"

namespace tavorix {

// The tree's picture at its own size, in the scroll area.
class TTreeCanvas : public QWidget {
public:
    explicit TTreeCanvas(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Arbre"));
        setAccessibleName(QStringLiteral("Arbre"));
        // Filled with the Base role, as is the scroll area, so an empty canvas shows blank.
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }
    void SetPicture(QImage picture) {
        picture_ = std::move(picture);
        // A null picture leaves a 1 by 1 canvas. Otherwise the canvas takes exactly the picture's
        // size, so the scroll area can scroll over the whole tree.
        setFixedSize(picture_.isNull() ? QSize(1, 1) : picture_.size());
        update();
    }
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // With no picture only the background fill shows.
        if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

TTreeWindow::TTreeWindow(MessagesSource messages, QWidget* parent)
    : QDialog(parent), messages_(std::move(messages)), dialogs_(std::make_unique<QtFileDialogs>(this)) {
    setObjectName(QStringLiteral("ArbrePhylogenetique"));
    setWindowTitle(QStringLiteral("Arbre phylogénétique"));
    setAccessibleName(windowTitle());
    resize(720, 520);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildChoices());
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("DefilementArbre"));
    scroll_->setAccessibleName(QStringLiteral("Arbre dessiné"));
    scroll_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Défilement horizontal de l'arbre"));
    scroll_->verticalScrollBar()->setAccessibleName(QStringLiteral("Défilement vertical de l'arbre"));
    scroll_->setBackgroundRole(QPalette::Base);
    canvas_ = new TTreeCanvas(scroll_);
    scroll_->setWidget(canvas_);
    layout->addWidget(scroll_, 1);
    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("Description"));
    description_->setWordWrap(true);
    description_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(description_);
    layout->addWidget(BuildButtons());
    // Must come after BuildChoices and BuildButtons, because Refresh uses the widgets they create.
    // With an empty view it disables the tree buttons and clears the canvas.
    Refresh();
}

TTreeWindow::~TTreeWindow() = default;

QWidget* TTreeWindow::BuildChoices() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(QStringLiteral("Méthode"), panel);
    box->setObjectName(QStringLiteral("Methode"));
    auto* boxLayout = new QHBoxLayout(box);
    method_ = new QButtonGroup(box);
    for (TreeMethod method : {TreeMethod::NeighbourJoining, TreeMethod::Upgma}) {
        auto* button = new QRadioButton(QString::fromLatin1(TreeMethodName(method)), box);
        button->setObjectName(method == TreeMethod::Upgma ? QStringLiteral("UPGMA") : QStringLiteral("NJ"));
        // The id is the TreeMethod value, so MethodChanged turns checkedId() straight back into
        // the method.
        method_->addButton(button, static_cast<int>(method));
        boxLayout->addWidget(button);
    }
    // Checked before the connection below, so building the window calls no MethodChanged.
    method_->button(static_cast<int>(TreeMethod::NeighbourJoining))->setChecked(true);
    connect(method_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) MethodChanged();
    });
    row->addWidget(box);
    auto* label = new QLabel(QStringLiteral("Groupe extérieur :"), panel);
    outgroup_ = new QComboBox(panel);
    outgroup_->setObjectName(QStringLiteral("GroupeExterieur"));
    outgroup_->setAccessibleName(QStringLiteral("Groupe extérieur"));
    label->setBuddy(outgroup_);
    // Fires for every index change, including those caused by clear and addItem in FillOutgroups;
    // OutgroupChanged ignores those while syncing_ is set.
    connect(outgroup_, &QComboBox::currentIndexChanged, this, [this](int) { OutgroupChanged(); });
    row->addWidget(label);
    row->addWidget(outgroup_, 1);
    return panel;
}

QWidget* TTreeWindow::BuildButtons() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    save_ = new QPushButton(QStringLiteral("Enregistrer l'arbre..."), bar);
    save_->setObjectName(QStringLiteral("EnregistrerArbre"));
    connect(save_, &QPushButton::clicked, this, &TTreeWindow::EnregistrerArbreClick);
    copy_ = new QPushButton(QStringLiteral("Copier"), bar);
    copy_->setObjectName(QStringLiteral("Copier"));
    connect(copy_, &QPushButton::clicked, this, &TTreeWindow::CopierClick);
    send_ = new QPushButton(QStringLiteral("Envoyer dans la feuille de dessin"), bar);
    send_->setObjectName(QStringLiteral("EnvoyerDansLaFeuille"));
    connect(send_, &QPushButton::clicked, this, &TTreeWindow::EnvoyerDansLaFeuilleClick);
    auto* close = new QPushButton(QStringLiteral("Fermer"), bar);
    close->setObjectName(QStringLiteral("Fermer"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    for (QPushButton* button : {save_, copy_, send_})
        row->addWidget(button);
    row->addStretch(1);
    row->addWidget(close);
    return bar;
}

void TTreeWindow::ShowDistances(DistanceMatrix distances, std::string origin) {
    // The view is updated first because FillOutgroups then reads its names and outgroup, and
    // Refresh reads its tree.
    view_.SetDistances(std::move(distances), std::move(origin));
    FillOutgroups();
    Refresh();
}

void TTreeWindow::ShowFailure(std::string why) {
    view_.SetFailure(std::move(why));
    FillOutgroups();
    Refresh();
}

void TTreeWindow::SetDrawingSink(DrawingSink sink) {
    sink_ = std::move(sink);
    Refresh();
}

// Item 0 stands for no outgroup; item i+1 is names[i].
void TTreeWindow::FillOutgroups() {
    syncing_ = true;
    outgroup_->clear();
    outgroup_->addItem(QStringLiteral("aucun (racine à la dernière jonction)"));
    for (const std::string& name : view_.Distances().names)
        outgroup_->addItem(ToQString(name));
    const std::optional<std::string>& chosen = view_.Outgroup();
    // A remembered outgroup whose name is no longer listed gives findText -1, which leaves the
    // list with no current item.
    outgroup_->setCurrentIndex(chosen ? outgroup_->findText(ToQString(*chosen)) : 0);
    syncing_ = false;
}

void TTreeWindow::MethodChanged() {
    // Called only when a button turns on, so checkedId() is one of the two method ids.
    view_.SetMethod(static_cast<TreeMethod>(method_->checkedId()));
    Refresh();
}

void TTreeWindow::OutgroupChanged() {
    if (syncing_) return;
    const int index = outgroup_->currentIndex();
    // Index 0 means no outgroup. Any other index gives the name shown there, for example index 2
    // gives names[1].
    view_.SetOutgroup(index > 0 ? std::optional<std::string>(FromQString(outgroup_->currentText())) : std::nullopt);
    Refresh();
}

QImage TTreeWindow::Picture() const { return canvas_->Picture(); }

void TTreeWindow::Refresh() {
    const bool tree = view_.HasTree();
    outgroup_->setEnabled(view_.OutgroupAvailable());
    save_->setEnabled(tree);
    copy_->setEnabled(tree);
    // Sending needs both a tree and a sink given through SetDrawingSink.
    send_->setEnabled(tree && sink_ != nullptr);
    description_->setText(ToQString(view_.Description()));
    if (!tree) {
        canvas_->SetPicture({});
        canvas_->setAccessibleDescription(QString());
        return;
    }
    // The figure is laid out with LabelMeasure, then composed into an image at the figure's width
    // and height.
    const TreeFigure figure = view_.Figure(LabelMeasure());
    canvas_->SetPicture(ComposeFigure(figure.objects, figure.width, figure.height));
    // What a screen reader says of the picture: the tree in Newick.
    canvas_->setAccessibleDescription(ToQString(view_.Newick()));
}

void TTreeWindow::EnregistrerArbreClick() {
    if (!view_.HasTree()) return;
    const std::optional<SaveChoice> choice = dialogs_->SaveFile(TreeSaveFilter(), Fr("Enregistrer l'arbre"));
    // No choice means the save dialog was cancelled.
    if (!choice) return;
    const std::filesystem::path path = TreeSavePath(choice->file, choice->filterIndex);
    WriteResult written;
    // The format follows the final path: Newick writes the tree text, any other format writes the
    // drawn figure.
    if (TreeFormatForPath(path) == TreeFileFormat::Newick) {
        written = SaveNewick(view_.Tree(), path);
    } else {
        const TreeFigure figure = view_.Figure(LabelMeasure());
        written = SaveFigureAs(figure.objects, figure.width, figure.height, path);
    }
    // Messages are fetched only when there is something to report.
    if (!written.Ok()) messages_().Show(written.text, MessageIcon::Error);
}

void TTreeWindow::CopierClick() {
    if (!view_.HasTree()) return;
    // The picture for a document, the Newick text for a program.
    auto* data = new QMimeData;
    data->setImageData(Picture());
    data->setText(ToQString(view_.Newick()));
    // The clipboard takes ownership of data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

void TTreeWindow::EnvoyerDansLaFeuilleClick() {
    if (!view_.HasTree() || !sink_) return;
    // Sends the objects of a newly laid out figure rather than the displayed image.
    sink_(view_.Figure(LabelMeasure()).objects);
}

} // namespace tavorix
