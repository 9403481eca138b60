// Vector figures of the sheet, read back by other programs: the SVG by
// rsvg-convert, the PDF by pdftoppm. Each shows the map where the sheet does.
#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>

#include "drawing/render/sheet_painter.h"
#include "drawing/render/sheet_renderer.h"
#include "drawing/render/vector_figure.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// The program's full path from PATH, or empty when it is not installed.
std::string Find(const std::string& program) {
    const QString found = QStandardPaths::findExecutable(QString::fromStdString(program));
    return found.toStdString();
}

// The output of a program run on a file, or empty when it is not installed.
std::string Output(const std::string& program, const std::vector<std::string>& arguments) {
    const std::string path = Find(program);
    if (path.empty()) return {};
    const test::ProcessResult result = test::RunProgram(path, arguments);
    return result.out;
}

// A 400 × 300 sheet with a circular map of 300 × 300 at its left, in dark red.
TFeuilleModele SheetWithMap() {
    TFeuilleModele sheet(400, 300);
    TInFoSequence info;
    info.name = "pPCP1";
    info.length = 9612;
    info.circular = true;
    info.colour = 0xFFBE0000;
    sheet.AddSequenceMap(info, 290, 290);
    sheet.AddText({"m<sup>2</sup>"}, {300, 20}, LabelMeasure());
    return sheet;
}

// The circle's top and left points: radius min(W, H) / 2 - 4d = 121 around (145, 145).
void ExpectCircle(const QImage& image, double scale) {
    ASSERT_FALSE(image.isNull());
    auto red = [&](int x, int y) {
        const QRgb pixel = image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
        return qRed(pixel) > 120 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
    };
    EXPECT_TRUE(red(145 + 60, 145 - 105) || red(145 + 61, 145 - 105));
    EXPECT_TRUE(red(145 - 121, 145) || red(145 - 120, 145));
    EXPECT_FALSE(red(145, 145));
    EXPECT_FALSE(red(380, 280));
}

TEST(VectorFigure, TheExtensionChoosesTheFormat) {
    EXPECT_EQ(VectorFormatForPath("a/carte.svg"), VectorFormat::Svg);
    EXPECT_EQ(VectorFormatForPath("carte.PdF"), VectorFormat::Pdf);
    EXPECT_EQ(VectorFormatForPath("carte.png"), std::nullopt);
    EXPECT_EQ(VectorFormatForPath("svg"), std::nullopt);
}

TEST(VectorFigure, SvgIsReadByRsvg) {
    test::TempDir dir;
    const TFeuilleModele sheet = SheetWithMap();
    ASSERT_TRUE(SaveSheetAs(sheet, dir / "carte.svg").Ok());
    EXPECT_TRUE(test::ReadFile(dir / "carte.svg").starts_with("<?xml"));
    const std::string rsvg = Find("rsvg-convert");
    if (rsvg.empty()) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    const auto png = (dir / "carte.png").string();
    ASSERT_EQ(test::RunProgram(rsvg, {"-o", png, (dir / "carte.svg").string()}).status, 0);
    const QImage image(QString::fromStdString(png));
    EXPECT_EQ(image.size(), QSize(400, 300));
    ExpectCircle(image, 1.0);
}

TEST(VectorFigure, PdfIsReadByPoppler) {
    test::TempDir dir;
    const TFeuilleModele sheet = SheetWithMap();
    ASSERT_TRUE(SaveSheetAs(sheet, dir / "carte.pdf").Ok());
    EXPECT_TRUE(test::ReadFile(dir / "carte.pdf").starts_with("%PDF"));
    const std::string pdftoppm = Find("pdftoppm");
    if (pdftoppm.empty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const auto stem = (dir / "page").string();
    ASSERT_EQ(
        test::RunProgram(pdftoppm, {"-r", "192", "-png", "-singlefile", (dir / "carte.pdf").string(), stem}).status, 0);
    const QImage image(QString::fromStdString(stem + ".png"));
    EXPECT_NEAR(image.width(), 800, 1); // twice the sheet at twice the screen's resolution
    EXPECT_NEAR(image.height(), 600, 1);
    ExpectCircle(image, 2.0);
}

TEST(VectorFigure, APictureNameStillGivesAPicture) {
    test::TempDir dir;
    ASSERT_TRUE(SaveSheetAs(SheetWithMap(), dir / "carte.png").Ok());
    EXPECT_EQ(QImage(QString::fromStdString((dir / "carte.png").string())).size(), QSize(400, 300));
    EXPECT_FALSE(SaveSheetAs(SheetWithMap(), dir / "absent" / "carte.svg").Ok());
}

TEST(SheetPainter, KeepsEachItemsPictureUntilItChanges) {
    TFeuilleModele sheet = SheetWithMap();
    TSheetPainter painter;
    QImage first(400, 300, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&first);
        painter.Paint(p, sheet);
    }
    EXPECT_EQ(painter.CachedPictures(), 2u);
    // What the window shows is the composed sheet.
    const QImage composed = ComposeSheet(sheet).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int differing = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            differing += first.pixel(x, y) != composed.pixel(x, y);
    EXPECT_LT(differing, 400); // anti-aliased edges may differ by a shade
    sheet.DeleteItem(3);
    QPainter p(&first);
    painter.Paint(p, sheet);
    EXPECT_EQ(painter.CachedPictures(), 1u);
}

// Text and shapes are vectors: the SVG holds <text> elements and no
// picture of the drawings; the PDF embeds its fonts and its text reads back.
TEST(VectorFigure, TextAndShapesAreVectorsWithFontsEmbedded) {
    TFeuilleModele sheet(400, 300);
    sheet.AddText({"Amp<sup>R</sup>", "pBR322"}, {20, 20}, LabelMeasure());
    sheet.SetPenWidth(4);
    sheet.SetLineStyle(kLineDashed);
    sheet.SetShape(ShapeChoice::Circle);
    sheet.AddShape({100, 100}, {180, 180});
    sheet.SetArrow(kArrowEnd);
    sheet.AddLine({200, 50}, {350, 120});
    test::TempDir dir;
    ASSERT_TRUE(SaveSheetAs(sheet, dir / "figure.svg").Ok());
    const std::string svg = test::ReadFile(dir / "figure.svg");
    EXPECT_NE(svg.find("<text"), std::string::npos);
    EXPECT_NE(svg.find(">Amp<"), std::string::npos);
    EXPECT_NE(svg.find(">R<"), std::string::npos);
    EXPECT_NE(svg.find(">pBR322<"), std::string::npos);
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "a drawing was written as a picture";

    ASSERT_TRUE(SaveSheetAs(sheet, dir / "figure.pdf").Ok());
    const std::string fonts = Output("pdffonts", {(dir / "figure.pdf").string()});
    if (fonts.empty()) GTEST_SKIP() << "pdffonts (poppler-utils) is not installed";
    // pdffonts lists one line per font after two heading lines; "yes" in the emb column.
    EXPECT_NE(fonts.find("Liberation"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find(" yes "), std::string::npos) << fonts;
    const std::string text = Output("pdftotext", {(dir / "figure.pdf").string(), "-"});
    EXPECT_NE(text.find("pBR322"), std::string::npos) << text;
    EXPECT_NE(text.find("Amp"), std::string::npos) << text;
}

} // namespace
} // namespace tavorix
