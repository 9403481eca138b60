/*
 * Builds the drawing sheet window around a TFeuilleModele. The constructor makes the canvas, tool
 * bar, status line and dialogs, then wires the tool bar's and canvas's signals to the model. Each
 * user action asks the model for a change, often through a chooser or dialog that may be
 * cancelled, and then calls Changed, which refreshes the status line, syncs the tool bar to the
 * model and repaints the canvas. Menu and pop-up slots act on the model's selected frame, and a
 * deletion that leaves the sheet empty closes the window.
 */
#include "drawing/ui/feuille_dessin.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "drawing/picture_files.h"
#include "drawing/render/image_buffer.h"
#include "drawing/render/sheet_renderer.h"
#include "drawing/render/vector_figure.h"
#include "drawing/ui/choix_aff_seq.h"
#include "drawing/ui/gestimp.h"
#include "drawing/ui/saisie_texte.h"
#include "drawing/ui/sheet_canvas.h"
#include "drawing/ui/sheet_tool_bar.h"
#include "ui_common/catalogue_text.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/screen_fit.h"

namespace tavorix {
namespace {

// Sets the object name so the action can be found by name, and returns the action so that a
// shortcut can be chained onto it.
QAction* Named(QAction* action, const char* name) {
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// Borrows a sheet owned elsewhere; ownSheet_ stays null.
TFeuilleDessin::TFeuilleDessin(MessagesSource messages, TFeuilleModele& sheet, QWidget* parent)
    : TFeuilleDessin(std::move(messages), nullptr, &sheet, parent) {}

// Creates a fresh model that the window owns and that sheet_ then refers to.
TFeuilleDessin::TFeuilleDessin(MessagesSource messages, QWidget* parent)
    : TFeuilleDessin(std::move(messages), std::make_unique<TFeuilleModele>(), nullptr, parent) {}

// sheet_ binds to *ownSheet_ when no sheet is passed; this needs ownSheet_ to be initialised
// first, which holds because it is declared before sheet_.
TFeuilleDessin::TFeuilleDessin(MessagesSource messages, std::unique_ptr<TFeuilleModele> own, TFeuilleModele* sheet,
                               QWidget* parent)
    : QMainWindow(parent, Qt::Window), messages_(std::move(messages)), ownSheet_(std::move(own)),
      sheet_(sheet ? *sheet : *ownSheet_), dialogs_(std::make_unique<QtFileDialogs>(this)),
      colourChooser_(SystemColourChooser(this)), fontChooser_(SystemFontChooser(this)) {
    setObjectName(QStringLiteral("FeuilleDessin"));
    setWindowTitle(TrQ(Msg::kFeuilleDeDessin));
    // The canvas and tool bar must exist before BuildMenus, ConnectTools and ConnectCanvas run,
    // since those connect to them.
    canvas_ = new TSheetCanvas(sheet_, this);
    setCentralWidget(canvas_);
    tools_ = new TSheetToolBar(this);
    addToolBar(tools_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LigneEtat"));
    status_->setAccessibleName(QStringLiteral("tracé sélectionné"));
    statusBar()->addWidget(status_, 1);
    textEntry_ = new TSaisieTexte(this);
    mapOptions_ = new TChoixAffSeq(this);
    printDialog_ = new Tgestimp(this);
    BuildMenus();
    ConnectTools();
    ConnectCanvas();
    AjusterALEcran(*this, QSize(900, 650));
    // Fills the status line and syncs the tool bar with the model's current state before the
    // window is first shown.
    Changed();
}

TFeuilleDessin::~TFeuilleDessin() = default;

void TFeuilleDessin::SetFileDialogs(std::unique_ptr<FileDialogs> dialogs) { dialogs_ = std::move(dialogs); }

void TFeuilleDessin::SetFontChooser(FontChooser chooser) {
    // The same chooser serves the sheet's font button and the text entry dialog, so it is copied
    // here before being moved into the dialog.
    fontChooser_ = chooser;
    textEntry_->SetFontChooser(std::move(chooser));
}

void TFeuilleDessin::BuildMenus() {
    QMenu* file = menuBar()->addMenu(TrQ(Msg::kFichier));
    file->setObjectName(QStringLiteral("MenuFichier"));
    Named(file->addAction(TrQ(Msg::kEnregistrerCommeFichierDImage), this,
                          &TFeuilleDessin::EnregistrerCommeFichierDImageClick),
          "EnregistrerCommeFichierDImage")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Named(file->addAction(TrQ(Msg::kImprimer), this, &TFeuilleDessin::ImprimerClick), "Imprimer")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Named(file->addAction(TrQ(Msg::kFermer), this, &TFeuilleDessin::FermerClick), "Fermer")
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    QMenu* edit = menuBar()->addMenu(TrQ(Msg::kEdition));
    edit->setObjectName(QStringLiteral("MenuEdition"));
    Named(edit->addAction(TrQ(Msg::kCopier), this, &TFeuilleDessin::CopierClick), "Copier");
    Named(edit->addAction(TrQ(Msg::kToutEffacer), this, &TFeuilleDessin::ToutEffacerClick), "ToutEffacer");
    QMenu* colour = menuBar()->addMenu(QStringLiteral("Couleur"));
    colour->setObjectName(QStringLiteral("MenuCouleur"));
    Named(colour->addAction(QStringLiteral("Dessin"), this, &TFeuilleDessin::DessinClick), "CouleurDessin");
    Named(colour->addAction(QStringLiteral("Fond"), this, &TFeuilleDessin::FondClick), "CouleurFond");
}

void TFeuilleDessin::ConnectTools() {
    // Each tool bar signal sets one model choice and then calls Changed, so that the tool bar is
    // synced back to what the model kept.
    connect(tools_, &TSheetToolBar::toolChosen, this, [this](SheetTool tool) {
        sheet_.ChooseTool(tool);
        Changed();
    });
    connect(tools_, &TSheetToolBar::penWidthChosen, this, [this](int width) {
        sheet_.SetPenWidth(width);
        Changed();
    });
    connect(tools_, &TSheetToolBar::colourWanted, this, &TFeuilleDessin::DessinClick);
    connect(tools_, &TSheetToolBar::lineStyleChosen, this, [this](int style) {
        // The tool bar sends an int, and the model takes the style as a single byte.
        sheet_.SetLineStyle(static_cast<std::uint8_t>(style));
        Changed();
    });
    connect(tools_, &TSheetToolBar::fillChosen, this, [this](int fill) {
        sheet_.SetFill(static_cast<std::uint8_t>(fill));
        Changed();
    });
    connect(tools_, &TSheetToolBar::shapeChosen, this, [this](int shape) {
        // Index 1 gives a circle; any other index, including 0, gives a rectangle.
        sheet_.SetShape(shape == 1 ? ShapeChoice::Circle : ShapeChoice::Rectangle);
        Changed();
    });
    connect(tools_, &TSheetToolBar::arrowChosen, this, [this](int arrow) {
        sheet_.SetArrow(static_cast<std::uint8_t>(arrow));
        Changed();
    });
    connect(tools_, &TSheetToolBar::fontWanted, this, [this] {
        // A cancelled font dialog leaves the font unchanged; Changed runs either way.
        if (const auto font = fontChooser_(sheet_.Choices().font)) sheet_.SetFont(*font, LabelMeasure());
        Changed();
    });
    connect(tools_, &TSheetToolBar::undoWanted, this, &TFeuilleDessin::AnnulationClick);
}

void TFeuilleDessin::ConnectCanvas() {
    connect(canvas_, &TSheetCanvas::changed, this, &TFeuilleDessin::Changed);
    connect(canvas_, &TSheetCanvas::textWanted, this, &TFeuilleDessin::WriteText);
    connect(canvas_, &TSheetCanvas::popUpWanted, this, &TFeuilleDessin::ShowPopUp);
    connect(canvas_, &TSheetCanvas::deleteWanted, this, [this] {
        // The model asks its question through the messages; when it reports a deletion, the window
        // closes if nothing is left, and the status and tool bar are refreshed after that.
        if (sheet_.DeleteSelectedAsked(messages_())) CloseWhenEmpty();
        Changed();
    });
}

void TFeuilleDessin::Changed() {
    status_->setText(ToQString(sheet_.StatusText()));
    // A screen reader reads the selection's name with what the line is.
    status_->setAccessibleName(QStringLiteral("tracé sélectionné : ") + status_->text());
    tools_->Sync(sheet_);
    canvas_->update();
}

void TFeuilleDessin::ShowSheet() {
    // Only a hidden window is maximised, so a window the user has already resized keeps its size
    // and is just brought forward.
    if (!isVisible()) showMaximized();
    raise();
    activateWindow();
}

int TFeuilleDessin::AddSequenceMap(const TInFoSequence& snapshot, int width, int height) {
    // The map's annotation names are added as labels for the new frame before the sheet is shown;
    // the frame returned is the map's.
    const int frame = sheet_.AddSequenceMap(snapshot, width, height);
    sheet_.AddAnnotationNames(frame, LabelMeasure());
    ShowSheet();
    Changed();
    return frame;
}

int TFeuilleDessin::AddPicture(const QImage& picture, const QString& name) {
    const int frame = sheet_.AddPicture(ToPixelBuffer(picture), FromQString(name));
    ShowSheet();
    Changed();
    return frame;
}

std::vector<int> TFeuilleDessin::AddDrawings(const std::vector<TPlacedDessin>& drawings, const std::string& what) {
    const std::vector<int> frames = sheet_.AddDrawings(drawings, what);
    ShowSheet();
    Changed();
    return frames;
}

void TFeuilleDessin::WriteText(QPointF at) {
    // The text entry starts with no lines and with the sheet's current font and alignment.
    const TTextEntry start{{}, sheet_.Choices().font, sheet_.Choices().alignment};
    const auto entry = textEntry_->Ask(start, sheet_.Choices().colour, sheet_.Choices().backgroundColour);
    if (!entry) return;
    // The font and alignment chosen in the dialog become the sheet's current choices before the
    // text is placed, so the next text starts from them.
    sheet_.SetFont(entry->font, LabelMeasure());
    sheet_.SetAlignment(entry->alignment);
    sheet_.AddText(entry->lines, {at.x(), at.y()}, LabelMeasure());
    Changed();
}

void TFeuilleDessin::EditionClick() {
    const int frame = sheet_.Selected();
    // Only a selected text drawing can be edited; with no selection, or with a map or picture
    // selected, nothing happens.
    const TDessin* text = frame >= 0 ? sheet_.DessinAt(frame) : nullptr;
    if (!text || text->kind != kDessinText) return;
    const auto entry =
        textEntry_->Ask({text->lines, text->font, text->alignment}, text->colour, text->backgroundColour);
    if (!entry) return;
    sheet_.EditText(frame, entry->lines, entry->font, entry->alignment, LabelMeasure());
    Changed();
}

// The map's options are edited on a copy; on OK the copy goes back into the
// map and the labels chosen are added, attached to it.
void TFeuilleDessin::ChoixDAffichageClick() {
    const int frame = sheet_.Selected();
    const TSeqGenLayer* map = frame >= 0 ? sheet_.MapAt(frame) : nullptr;
    // The dialog gets the map's snapshot and edits its own copy, so cancelling leaves the map
    // untouched.
    if (!map) return;
    const auto edited = mapOptions_->Ask(map->info);
    if (!edited) return;
    sheet_.ApplyMapOptions(frame, *edited, LabelMeasure());
    Changed();
}

void TFeuilleDessin::ShowPopUp(int frame, QPoint global) {
    // PopUpItemsFor decides which entries apply to the frame under the click.
    const TPopUpItems items = PopUpItemsFor(sheet_, frame);
    // The previous pop-up is deleted later rather than at once, since it may still be handling
    // events; being a QPointer, popUp_ is null once that menu is gone.
    if (popUp_) popUp_->deleteLater();
    popUp_ = new QMenu(this);
    popUp_->setObjectName(QStringLiteral("MenuSurgissant"));
    if (items.displayChoice)
        Named(popUp_->addAction(TrQ(Msg::kChoixDAffichage), this, &TFeuilleDessin::ChoixDAffichageClick),
              "ChoixDAffichage");
    if (items.edit) Named(popUp_->addAction(TrQ(Msg::kEdition2), this, &TFeuilleDessin::EditionClick), "EditionTexte");
    if (sheet_.DessinAt(frame)) Named(popUp_->addAction(TrQ(Msg::kEncadrer)), "Encadrer")->setVisible(false);
    if (items.deleteItem)
        Named(popUp_->addAction(TrQ(Msg::kSupprimerLeTrace), this, &TFeuilleDessin::SupprimerLeTraceClick),
              "SupprimerLeTrace");
    if (items.attach) {
        QMenu* attach = popUp_->addMenu(TrQ(Msg::kRattacherA));
        attach->setObjectName(QStringLiteral("RattacherA"));
        // One entry per legend frame, captioned with its layer's name; each lambda captures its
        // own frame number by value.
        for (int legend : sheet_.LegendFrames())
            attach->addAction(ToQString(sheet_.LayerOf(legend).Name()), this, [this, legend] { RattacherA(legend); });
    }
    popUp_->popup(global);
}

void TFeuilleDessin::RattacherA(int legendFrame) {
    // Attaches whatever frame is selected when the entry is picked.
    sheet_.Attach(sheet_.Selected(), legendFrame);
    Changed();
}

void TFeuilleDessin::CloseWhenEmpty() {
    // The window closes only when the sheet holds nothing.
    if (sheet_.Empty()) close();
}

void TFeuilleDessin::SupprimerLeTraceClick() {
    if (sheet_.DeleteItemAsked(sheet_.Selected(), messages_())) CloseWhenEmpty();
    Changed();
}

void TFeuilleDessin::AnnulationClick() {
    sheet_.UndoAsked(messages_());
    Changed();
}

void TFeuilleDessin::ToutEffacerClick() {
    sheet_.ClearAllAsked(messages_());
    Changed();
}

void TFeuilleDessin::DessinClick() {
    // A cancelled colour dialog leaves the drawing colour unchanged; Changed still runs.
    if (const auto colour = colourChooser_(sheet_.Choices().colour)) sheet_.SetColour(*colour);
    Changed();
}

void TFeuilleDessin::FondClick() {
    // The background is edited the same way as the drawing colour, starting from the sheet's
    // current background.
    if (const auto colour = colourChooser_(sheet_.Background())) sheet_.SetBackground(*colour);
    Changed();
}

// The clipboard receives the whole sheet composed into one image.
void TFeuilleDessin::CopierClick() { QApplication::clipboard()->setImage(ComposeSheet(sheet_)); }

bool TFeuilleDessin::EnregistrerCommeFichierDImageClick() {
    // Returns false when the save dialog is cancelled, when the name is refused (shown as a
    // warning) or when writing fails (shown as an error).
    const auto choice = dialogs_->SaveFile(PictureFilter(), Tr(Msg::kEnregistrerCommeFichierDImage));
    if (!choice) return false;
    // The file name is checked against the filter index the user picked; nothing is written unless
    // that check passes.
    const PictureNameResult name = PictureName(choice->file, choice->filterIndex);
    if (!name.Ok()) {
        messages_().Show(name.text, MessageIcon::Warning);
        return false;
    }
    const WriteResult written = SaveSheetAs(sheet_, name.path);
    if (!written.Ok()) messages_().Show(written.text, MessageIcon::Error);
    return written.Ok();
}

// Printing composes the same image as the clipboard copy and leaves page layout and destination to
// Tgestimp.
void TFeuilleDessin::ImprimerClick() { printDialog_->PrintPicture(ComposeSheet(sheet_), messages_()); }

void TFeuilleDessin::FermerClick() { close(); }

} // namespace tavorix
