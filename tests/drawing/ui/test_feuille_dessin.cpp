// The drawing sheet window driven with the mouse, as a user draws.
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "app/workbench.h"
#include "core/encoding.h"
#include "drawing/ui/choosers.h"
#include "drawing/ui/feuille_dessin.h"
#include "drawing/ui/saisie_texte.h"
#include "drawing/ui/sheet_canvas.h"
#include "drawing/ui/sheet_tool_bar.h"
#include "support/testsupport.h"
#include "support/ui/when_modal.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

// The attach submenu and the delete questions below name the map by this name, pPCP1.
TInFoSequence Plasmid() {
    TInFoSequence info;
    info.name = "pPCP1";
    info.length = 9612;
    info.circular = true;
    return info;
}

} // namespace

// Each private slot is a Qt Test case. Before each, init makes a fresh 900 by 650 window and shows
// it, and cleanup destroys it afterwards, so nothing drawn carries over from one case to the next.
class TestFeuilleDessin : public QObject {
    Q_OBJECT
    ScriptedMessages messages;
    std::unique_ptr<TFeuilleDessin> sheet;

    QWidget* Canvas() { return sheet->Canvas(); }
    // Triggering the tool bar's action chooses the tool as a click on its button would.
    void Choose(SheetTool tool) { sheet->Tools()->ToolAction(tool)->trigger(); }
    // Real mouse events on the canvas widget in its own coordinates: press, a move to the
    // midpoint, a move to the target, release.
    void DragOnCanvas(QPoint from, QPoint to) {
        QTest::mousePress(Canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Canvas(), (from + to) / 2);
        QTest::mouseMove(Canvas(), to);
        QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, to);
    }
    // Only a press: it is enough for the sheet to build its pop-up, which the tests then reach
    // through LastPopUp.
    void RightClick(QPoint at) { QTest::mousePress(Canvas(), Qt::RightButton, {}, at); }
    // Looks the action up by object name in the last pop-up built; null when no pop-up was made or
    // it has no such action.
    QAction* PopUpAction(const char* name) {
        return sheet->LastPopUp() ? sheet->LastPopUp()->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
    }
    // Menu actions of the window itself, found by object name.
    QAction* MenuAction(const char* name) { return sheet->findChild<QAction*>(QString::fromLatin1(name)); }

private slots:
    void init() {
        messages = {};
        // The window reaches its messages through this callback, which returns the test's
        // ScriptedMessages.
        sheet = std::make_unique<TFeuilleDessin>([this]() -> UserMessages& { return messages; });
        sheet->resize(900, 650);
        sheet->show();
        // Waits for the window to be exposed, so mouse events and grabs act on a painted canvas.
        QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
    }
    void cleanup() { sheet.reset(); }

    // The sheet's document belongs to the workbench: a window shows and
    // edits it, and what it holds outlives the window.
    void theSheetItShowsIsTheWorkbenchs() {
        TWorkbench workbench;
        auto window =
            std::make_unique<TFeuilleDessin>([this]() -> UserMessages& { return messages; }, workbench.Sheet());
        QCOMPARE(&window->Model(), &workbench.Sheet());
        const int frame = window->AddSequenceMap(Plasmid(), 200, 150);
        QVERIFY(frame >= 0);
        QVERIFY(workbench.Sheet().HasObjects());
        QCOMPARE(window->StatusLine()->text(), ToQString(workbench.Sheet().StatusText()));
        // Destroying the window leaves the map in the workbench's sheet, and a new window on it
        // finds the same frame.
        window.reset();
        QCOMPARE(workbench.Sheet().ItemCount(), 1);
        TFeuilleDessin again([this]() -> UserMessages& { return messages; }, workbench.Sheet());
        QVERIFY(again.HasObjects());
        QVERIFY(again.Model().MapAt(frame) != nullptr);
    }

    void startsWithTheMoveToolAndItsCaption() {
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Feuille de dessin"));
        QVERIFY(sheet->Tools()->ToolAction(SheetTool::Move)->isChecked());
        QVERIFY(!sheet->Tools()->UndoAction()->isEnabled());
        QCOMPARE(sheet->Canvas()->accessibleName(), QStringLiteral("Feuille de dessin"));
    }

    void drawsLinesRectanglesAndCircles() {
        Choose(SheetTool::Line);
        DragOnCanvas({100, 100}, {200, 150});
        TFeuilleModele& model = sheet->Model();
        QCOMPARE(model.ItemCount(), 1);
        // Frame ids here are 1, 3 and 5 for the first, second and third item drawn.
        QCOMPARE(int(model.DessinAt(1)->kind), int(kDessinLine));
        QCOMPARE(sheet->StatusLine()->text(), QStringLiteral("Ligne_1"));
        QVERIFY(sheet->Tools()->ToolAction(SheetTool::Move)->isChecked());

        Choose(SheetTool::Shape);
        DragOnCanvas({300, 100}, {400, 160});
        QCOMPARE(model.FrameRect(3), (TRectF{300, 100, 100, 60}));
        // Chosen again because each drawing returns the sheet to Move.
        Choose(SheetTool::Shape);
        sheet->Tools()->findChild<QMenu*>(QStringLiteral("FormeMenu"))->actions().at(1)->trigger(); // "Cercle"
        DragOnCanvas({500, 300}, {530, 340});
        QCOMPARE(int(model.DessinAt(5)->kind), int(kDessinEllipse));
        QCOMPARE(model.FrameRect(5), (TRectF{500, 300, 40, 40})); // from a corner, as a rectangle
        QVERIFY(sheet->Tools()->UndoAction()->isEnabled());

        // The line is painted on the surface in the drawing colour.
        const QImage shown = Canvas()->grab().toImage();
        QCOMPARE(shown.pixelColor(150, 125).rgb() & 0xFFFFFF, 0u);
        QCOMPARE(shown.pixelColor(150, 140).rgb() & 0xFFFFFF, 0xFFFFFFu);
    }

    void writesATextWithItsToggles() {
        Choose(SheetTool::Text);
        // The handler runs in the next modal dialog and the named button then closes it; the
        // canvas click further down is what opens the dialog.
        test::WhenModal(
            [](QWidget* dialog) {
                auto* entry = qobject_cast<TSaisieTexte*>(dialog);
                QVERIFY(entry != nullptr);
                QTest::keyClicks(entry->Editor(), QStringLiteral("m"));
                // The toggle clicked before and after typing "2" wraps it in <sup> and </sup>, as
                // the stored line shows.
                entry->Toggle("<sup>")->click();
                QTest::keyClicks(entry->Editor(), QStringLiteral("2"));
                entry->Toggle("<sup>")->click();
            },
            "OK");
        QTest::mouseClick(Canvas(), Qt::LeftButton, {}, {40, 60});
        TFeuilleModele& model = sheet->Model();
        QCOMPARE(model.ItemCount(), 1);
        QCOMPARE(model.DessinAt(1)->lines, std::vector<std::string>{"m<sup>2</sup>"});
        // The text's left edge is where the canvas was clicked.
        QCOMPARE(model.FrameRect(1).left, 40.0);
        QVERIFY(model.FrameRect(1).width > 0);
        // The status line names the new text by its line followed by _1.
        QCOMPARE(sheet->StatusLine()->text(), QStringLiteral("m<sup>2</sup>_1"));

        // "édition" reopens the dialog on the text; Annuler keeps it.
        RightClick({45, 65});
        QVERIFY(PopUpAction("EditionTexte") != nullptr);
        test::WhenModal(
            [](QWidget* dialog) {
                QCOMPARE(qobject_cast<TSaisieTexte*>(dialog)->Editor()->toPlainText(), QStringLiteral("m<sup>2</sup>"));
            },
            "Annuler");
        // Annuler closes the dialog with the stored line unchanged.
        PopUpAction("EditionTexte")->trigger();
        QCOMPARE(model.DessinAt(1)->lines, std::vector<std::string>{"m<sup>2</sup>"});
    }

    // The style buttons show their effect and are told apart; the default
    // label font is what the font dialog is given, and not bold, so "gras" shows.
    void textStyleButtonsShowWhatTheyDoAndTheFontIsWhatTheDialogSays() {
        // The entry dialog exists before any text is written, so its buttons can be checked
        // without opening it.
        TSaisieTexte* entry = sheet->TextEntry();
        QStringList captions;
        for (const char* tag : {"<b>", "<i>", "<u>", "<sup>", "<sub>"})
            captions << entry->Toggle(tag)->text();
        QCOMPARE(captions, (QStringList{"G", "I", "S", "x²", "x₂"}));
        // Five distinct captions means no two style buttons look the same.
        QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), 5);
        QVERIFY(entry->Toggle("<b>")->font().bold());
        QVERIFY(entry->Toggle("<i>")->font().italic());
        QVERIFY(entry->Toggle("<u>")->font().underline());
        QCOMPARE(entry->Toggle("<i>")->accessibleName(), QStringLiteral("italique"));
        QCOMPARE(entry->Toggle("<sub>")->accessibleName(), QStringLiteral("indice"));

        const TFontChoice start = sheet->Model().Choices().font;
        QCOMPARE(start.style, std::uint8_t{0});
        std::optional<TFontChoice> given;
        // The chooser records the font it is offered and returns no choice, so the sheet's font
        // stays as it was.
        sheet->SetFontChooser([&given](const TFontChoice& current) {
            given = current;
            return std::nullopt;
        });
        Choose(SheetTool::Text);
        sheet->Tools()->findChild<QAction*>(QStringLiteral("Fonte"))->trigger();
        QVERIFY(given.has_value());
        // QFontInfo reports the font actually resolved, not the one asked for.
        const QFontInfo drawn(ToQFont(*given));
        QCOMPARE(drawn.family(), ToQString(given->name)); // the face asked for is the face drawn
        QVERIFY(!drawn.bold());
        QCOMPARE(given->size, 10.0);
        QVERIFY(std::abs(drawn.pointSizeF() - 10.0) < 0.5); // whole pixels at 96 dpi

        // The preview shows the label as the sheet will: "gras" thicker than plain.
        test::WhenModal(
            [](QWidget* dialog) {
                auto* shown = qobject_cast<TSaisieTexte*>(dialog);
                QTest::keyClicks(shown->Editor(), QStringLiteral("mot"));
                const QImage plain = shown->Preview()->pixmap().toImage();
                // With the whole text selected, the bold toggle wraps all of it, giving
                // <b>mot</b>.
                shown->Editor()->selectAll();
                shown->Toggle("<b>")->click();
                QCOMPARE(shown->Editor()->toPlainText(), QStringLiteral("<b>mot</b>"));
                const QImage bold = shown->Preview()->pixmap().toImage();
                // Counts pixels whose alpha is above 100; a bolder label covers more of them.
                auto ink = [](const QImage& image) {
                    int count = 0;
                    for (int y = 0; y < image.height(); ++y)
                        for (int x = 0; x < image.width(); ++x)
                            count += qAlpha(image.pixel(x, y)) > 100;
                    return count;
                };
                QVERIFY(ink(plain) > 0);
                QVERIFY(ink(bold) > ink(plain));
            },
            "Annuler");
        // This click opens the dialog that the handler above fills and cancels.
        QTest::mouseClick(Canvas(), Qt::LeftButton, {}, {40, 60});
    }

    void selectsMovesAndResizes() {
        Choose(SheetTool::Shape);
        DragOnCanvas({100, 100}, {200, 150});
        TFeuilleModele& model = sheet->Model();
        // The rectangle drawn is left selected; a click on bare sheet clears the selection and the
        // status line.
        QTest::mouseClick(Canvas(), Qt::LeftButton, {}, {600, 500});
        QCOMPARE(model.Selected(), -1);
        QCOMPARE(sheet->StatusLine()->text(), QString());
        DragOnCanvas({150, 120}, {180, 160}); // the body moves
        // The travel (+30,+40) moves the 100 by 50 box from (100,100) to (130,140).
        QCOMPARE(model.FrameRect(1), (TRectF{130, 140, 100, 50}));
        QCOMPARE(sheet->StatusLine()->text(), QStringLiteral("Rectangle_1"));
        DragOnCanvas({230, 190}, {260, 230}); // the bottom-right handle resizes
        // The bottom-right corner at (230,190) moved by (+30,+40) makes the box 130 by 90.
        QCOMPARE(model.FrameRect(1), (TRectF{130, 140, 130, 90}));
        QCOMPARE(model.DessinAt(1)->endX, 130.0);
        // The pen width applies to the selected item.
        sheet->Tools()->PenWidth()->setValue(3);
        QCOMPARE(int(model.DessinAt(1)->penWidth), 3);
    }

    void attachesALabelToAMapWhichTakesItAlong() {
        const int map = sheet->AddSequenceMap(Plasmid(), 300, 300);
        Choose(SheetTool::Line);
        DragOnCanvas({400, 100}, {320, 150});
        // The map is frame 1 and the line frame 3, its box (320,100,80,50); (360,125) is the
        // line's midpoint.
        RightClick({360, 125});
        QMenu* attach = sheet->LastPopUp()->findChild<QMenu*>(QStringLiteral("RattacherA"));
        QVERIFY(attach != nullptr);
        // The attach submenu lists the one map on the sheet, by its sequence name.
        QCOMPARE(attach->actions().size(), 1);
        QCOMPARE(attach->actions().at(0)->text(), QStringLiteral("pPCP1"));
        attach->actions().at(0)->trigger();
        QCOMPARE(sheet->Model().LegendOf(3), map);
        DragOnCanvas({150, 150}, {160, 170});
        // The map dragged by (+10,+20) takes the attached line with it, from (320,100) to
        // (330,120).
        QCOMPARE(sheet->Model().FrameRect(3), (TRectF{330, 120, 80, 50}));
        // A map's pop-up offers no "Rattacher à...".
        RightClick({150, 150});
        QVERIFY(PopUpAction("SupprimerLeTrace") != nullptr);
        QVERIFY(sheet->LastPopUp()->findChild<QMenu*>(QStringLiteral("RattacherA")) == nullptr);
    }

    void deletesAfterItsQuestionAndUndoes() {
        const int map = sheet->AddSequenceMap(Plasmid(), 300, 300);
        Choose(SheetTool::Line);
        DragOnCanvas({400, 100}, {320, 150});
        sheet->Model().Attach(3, map);
        Choose(SheetTool::Shape);
        DragOnCanvas({500, 400}, {560, 450});
        // Selects the map; the line is frame 3 and the rectangle frame 5.
        QTest::mouseClick(Canvas(), Qt::LeftButton, {}, {150, 150});
        messages.answers = {false, true};
        // The first answer is no, so this Delete leaves all three items; the second Delete gets
        // yes.
        QTest::keyClick(Canvas(), Qt::Key_Delete);
        QCOMPARE(sheet->Model().ItemCount(), 3);
        QTest::keyClick(Canvas(), Qt::Key_Delete);
        // The question names the map and the arrow attached to it.
        QCOMPARE(messages.asked.back(), Fr("Effacer la séquence pPCP1 et le tracé Ligne_1 ?"));
        QCOMPARE(sheet->Model().ItemCount(), 1); // the map took its arrow with it
        // "Annulation" brings both back, while the sheet holds a single item.
        QVERIFY(sheet->Tools()->UndoAction()->isEnabled());
        messages.answers = {true};
        sheet->Tools()->UndoAction()->trigger();
        QCOMPARE(messages.asked.back(), Fr("Voulez-vous rétablir la séquence pPCP1 et le tracé Ligne_1 ?"));
        // Undo brings back the map and its line with the attachment, and the map is named again on
        // the status line.
        QCOMPARE(sheet->Model().ItemCount(), 3);
        QCOMPARE(sheet->Model().AttachedFrames(map), std::vector<int>{3});
        QCOMPARE(sheet->StatusLine()->text(), QStringLiteral("pPCP1"));
        // Deleting one line asks about that line only.
        RightClick({360, 125});
        messages.answers = {true};
        // The line is deleted alone; the map stays.
        PopUpAction("SupprimerLeTrace")->trigger();
        QCOMPARE(messages.asked.back(), Fr("Supprimer le tracé Ligne_1 ?"));
        QCOMPARE(sheet->Model().ItemCount(), 2);
        // The last item deleted closes the sheet.
        messages.answers = {true, true};
        // The rectangle goes first, then the map; removing the last item hides the window.
        RightClick({530, 420});
        PopUpAction("SupprimerLeTrace")->trigger();
        RightClick({150, 150});
        PopUpAction("SupprimerLeTrace")->trigger();
        QCOMPARE(messages.asked.back(), Fr("Supprimer la séquence pPCP1 ?"));
        QVERIFY(!sheet->isVisible());
    }

    // One click on a circle in "Déplacement" leaves it in place.
    void aClickOnACircleDoesNotMoveIt() {
        sheet->Model().SetShape(ShapeChoice::Circle);
        Choose(SheetTool::Shape);
        // The travel is 60 across and 50 down, so the circle's square has side 60 from (20,20).
        DragOnCanvas({20, 20}, {80, 70});
        const TRectF drawn = sheet->Model().FrameRect(1);
        QCOMPARE(drawn, (TRectF{20, 20, 60, 60}));
        // One click in the middle and two near opposite corner handles; none may change the box.
        for (QPoint at : {QPoint(50, 50), QPoint(21, 21), QPoint(79, 79)}) {
            QTest::mouseClick(Canvas(), Qt::LeftButton, {}, at);
            QCOMPARE(sheet->Model().FrameRect(1), drawn);
        }
    }

    void colourAndBackgroundComeFromTheChooser() {
        // The chooser answers a green for the background.
        sheet->SetColourChooser([](std::uint32_t) { return std::optional<std::uint32_t>(0xFF00A000); });
        MenuAction("CouleurFond")->trigger();
        QCOMPARE(sheet->Model().Background(), 0xFF00A000u);
        // No answer from the chooser leaves the drawing colour black.
        sheet->SetColourChooser([](std::uint32_t) { return std::nullopt; });
        MenuAction("CouleurDessin")->trigger();
        QCOMPARE(sheet->Model().Choices().colour, 0xFF000000u);
        // The canvas at (10,10) shows the green background.
        QCOMPARE(Canvas()->grab().toImage().pixelColor(10, 10), QColor(0, 0xA0, 0));
    }

    void savesThePictureByItsExtension() {
        test::TempDir dir;
        Choose(SheetTool::Shape);
        DragOnCanvas({10, 10}, {60, 60});
        auto dialogs = std::make_unique<ScriptedFileDialogs>();
        // The first answer writes figure.png; the second points into a folder that does not exist.
        dialogs->saveAnswers.push_back(SaveChoice{dir / "figure.png", 1});
        dialogs->saveAnswers.push_back(SaveChoice{dir / "absent" / "figure.png", 1});
        ScriptedFileDialogs* seen = dialogs.get();
        sheet->SetFileDialogs(std::move(dialogs));
        MenuAction("EnregistrerCommeFichierDImage")->trigger();
        QVERIFY(seen->filtersSeen.at(0).starts_with("Tout (*.png;"));
        const QImage saved(QString::fromStdString((dir / "figure.png").string()));
        QCOMPARE(saved.size(), Canvas()->size());
        // (10,30) lies on the left side of the rectangle drawn from (10,10) to (60,60), which is
        // black.
        QCOMPARE(saved.pixelColor(10, 30), QColor(Qt::black));
        MenuAction("EnregistrerCommeFichierDImage")->trigger(); // a folder that does not exist
        QCOMPARE(messages.shown.size(), std::size_t{1});
        // The failed save shows one error message.
        QCOMPARE(messages.shown[0].icon, MessageIcon::Error);
    }

    // "feuille.emf" with PNG chosen is a PNG named feuille.emf.png; with "Tout"
    // a French message, and nothing written under a name that lies.
    void aNameOfNoOfferedTypeGetsTheChosenOnesExtension() {
        test::TempDir dir;
        Choose(SheetTool::Shape);
        DragOnCanvas({10, 10}, {60, 60});
        auto dialogs = std::make_unique<ScriptedFileDialogs>();
        dialogs->saveAnswers.push_back(SaveChoice{dir / "feuille.emf", 1});
        dialogs->saveAnswers.push_back(SaveChoice{dir / "feuille.emf", 0});
        // The three answers: feuille.emf with PNG chosen, the same name with Tout, then figure.txt
        // with the filter at index 5.
        dialogs->saveAnswers.push_back(SaveChoice{dir / "figure.txt", 5});
        ScriptedFileDialogs* seen = dialogs.get();
        sheet->SetFileDialogs(std::move(dialogs));
        QVERIFY(sheet->EnregistrerCommeFichierDImageClick());
        // A PNG file has "PNG" in bytes 1 to 3 after its first signature byte.
        QVERIFY(test::ReadFile(dir / "feuille.emf.png").substr(1, 3) == "PNG");
        QVERIFY(!std::filesystem::exists(dir / "feuille.emf"));
        // With Tout the unoffered .emf extension fails the save and writes nothing.
        QVERIFY(!sheet->EnregistrerCommeFichierDImageClick());
        QVERIFY(!std::filesystem::exists(dir / "feuille.emf"));
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QVERIFY(messages.shown[0].text.starts_with(Fr("L'extension « .emf » n'est pas un type d'image proposé")));
        QVERIFY(sheet->EnregistrerCommeFichierDImageClick());
        // The fifth filter writes a BMP, whose file starts with "BM", under figure.txt.bmp.
        QVERIFY(test::ReadFile(dir / "figure.txt.bmp").starts_with("BM"));
        // The list offers only the types written: no EMF, WMF or ICO.
        for (const char* absent : {"emf", "wmf", "ico"})
            QVERIFY(seen->filtersSeen.at(0).find(absent) == std::string::npos);
    }
};

QTEST_MAIN(TestFeuilleDessin)
#include "test_feuille_dessin.moc"
