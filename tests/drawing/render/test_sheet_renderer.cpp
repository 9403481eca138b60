#include <gtest/gtest.h>

#include <QPainter>

#include "drawing/picture_files.h"
#include "drawing/render/image_buffer.h"
#include "drawing/render/map_painter.h"
#include "drawing/render/map_picture.h"
#include "drawing/render/sheet_renderer.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

TInFoSequence Sequence(int length, bool circular) {
    TInFoSequence info;
    info.name = "pTest";
    info.length = length;
    info.circular = circular;
    info.colour = 0xFFBE0000;
    TCoupEnzR enzyme;
    enzyme.Nom = "EcoRI";
    enzyme.PosCoupures = {250};
    enzyme.Affichee = true;
    enzyme.Couleur = 0xFF0000FF;
    info.enzymes.push_back(enzyme);
    return info;
}

QImage Paint(const TInFoSequence& info, const TRectI& rect, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    PaintMap(painter, info, rect);
    return image;
}

TEST(MapPainter, LinearMapShowsTheMoleculeAndTheCutWhereTheNumbersSay) {
    const QImage image = Paint(Sequence(1000, false), {10, 0, 510, 100}, {520, 100});
    EXPECT_EQ(image.pixel(60, 50), 0xFFBE0000);   // the molecule
    EXPECT_EQ(image.pixel(135, 40), 0xFF0000FFu); // the cut at left + 125, above the molecule
    EXPECT_EQ(image.pixel(135, 30), kWhite);      // it ends 2d above the middle
    EXPECT_EQ(image.pixel(140, 40), kWhite);
}

TEST(MapPainter, CircularMapShowsTheCircleAndTheBlackOrigin) {
    const QImage image = Paint(Sequence(1000, true), {0, 0, 300, 300}, {300, 300});
    // R = 150 − 24 = 126: the circle passes through the bottom at y = 276.
    EXPECT_EQ(image.pixel(150, 276), 0xFFBE0000);
    EXPECT_EQ(image.pixel(150, 150 - 126 - 8), 0xFF000000u); // the origin line above the circle
    // The cut at 250 of 1000 is a quarter turn: on the right, at radius R ± 2d.
    EXPECT_EQ(image.pixel(150 + 126 + 8, 150), 0xFF0000FFu);
}

TEST(MapPicture, DigestionSchemaWithTheOutlineOfTheStretchInView) {
    const QSize size(410, 200);
    const TRectI area = MapArea(size, 5);
    EXPECT_EQ(area, (TRectI{5, 5, 405, 195}));
    // 1000 residues over 400 pixels; the view shows positions 101 to 150.
    const QImage image = RenderMapPicture(Sequence(1000, false), size, 5, BuildViewOutline(area, 1000, false, 100, 50));
    EXPECT_EQ(image.pixel(2, 2), kWhite);
    EXPECT_EQ(image.pixel(300, 100), 0xFFBE0000);          // the molecule
    EXPECT_EQ(image.pixel(5 + 50, 100 - 12), 0xFF0000FFu); // the outline's top side
    EXPECT_EQ(image.pixel(5 + 40, 100 + 5), 0xFF0000FFu);  // its left side
    EXPECT_EQ(image.pixel(5 + 100, 100 - 5), 0xFF0000FFu); // the cut at 250 is blue too, 100 further
    EXPECT_EQ(image.pixel(5 + 70, 100 - 5), kWhite);
}

TEST(SheetRenderer, ComposesBackgroundMapsAndDrawingsAndSavesWhatItShows) {
    TFeuilleModele sheet(300, 160);
    sheet.AddSequenceMap(Sequence(1000, false), 300, 150);
    sheet.SetColour(0xFF00AA00);
    sheet.AddShape({200, 100}, {250, 140});
    sheet.SetFill(kFillSolid);
    const QImage image = ComposeSheet(sheet);
    ASSERT_EQ(image.size(), QSize(300, 160));
    EXPECT_EQ(image.pixel(5, 5), kWhite);
    EXPECT_EQ(image.pixel(20, 75), 0xFFBE0000);    // the map's molecule
    EXPECT_EQ(image.pixel(225, 120), 0xFF00AA00u); // inside the filled rectangle
    EXPECT_EQ(image.pixel(200, 100), 0xFF00AA00u); // its corner

    test::TempDir dir;
    ASSERT_TRUE(SaveSheetPicture(sheet, dir / "feuille.png").Ok());
    QImage read(QString::fromStdString((dir / "feuille.png").string()));
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), image);
}

TEST(SheetRenderer, PicturesAreStretchedIntoTheirRectangleAndTextsDrawn) {
    TFeuilleModele sheet(200, 200);
    const int picture = sheet.AddPicture(TPixelBuffer(10, 10, 0xFF123456), "coupe");
    sheet.SetFrameRect(picture, {0, 0, 100, 50});
    sheet.AddText({"<b>ADN</b>"}, {120, 120}, LabelMeasure());
    const QImage image = ComposeSheet(sheet);
    EXPECT_EQ(image.pixel(90, 45), 0xFF123456u);
    EXPECT_EQ(image.pixel(110, 45), kWhite);
    bool ink = false;
    for (int y = 120; y < 140; ++y)
        for (int x = 120; x < 160; ++x)
            ink = ink || image.pixel(x, y) != kWhite;
    EXPECT_TRUE(ink);
}

} // namespace
} // namespace tavorix
