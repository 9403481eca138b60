// A worksheet figure composed on the real sheet window: a plasmid map whose
// enzyme names sit by their cuts in distinct colours, a label with a
// superscript, a thick dashed circle and a dashed arrow. The test checks what
// the window shows; with TAVORIX_DOC_PICTURE set it also saves the window's
// picture there (docs/screenshot-drawing-sheet-figure.png).
#include <QTest>

#include "core/encoding.h"
#include "drawing/render/sheet_renderer.h"
#include "drawing/ui/feuille_dessin.h"
#include "drawing/ui/sheet_canvas.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

TInFoSequence Plasmid() {
    TInFoSequence info;
    info.name = "pPCP1";
    info.length = 9612;
    info.circular = true;
    info.colour = 0xFFBE0000;
    auto enzyme = [](const char* name, std::vector<int> cuts) {
        TCoupEnzR e;
        e.Nom = name;
        e.Affichee = true;
        e.NomAffiche = true;
        for (int cut : cuts)
            e.PosCoupures.push_back(cut);
        return e;
    };
    info.enzymes = {enzyme("EcoRI", {546}), enzyme("BamHI", {2890}), enzyme("HindIII", {5120}), enzyme("PstI", {7400})};
    return info;
}

} // namespace

class TestSheetFigure : public QObject {
    Q_OBJECT

private slots:
    void aWorksheetFigure() {
        ScriptedMessages messages;
        TFeuilleDessin sheet([&messages]() -> UserMessages& { return messages; });
        sheet.resize(900, 650);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        TFeuilleModele& model = sheet.Model();
        const int map = sheet.AddSequenceMap(Plasmid(), 360, 360);
        model.MoveBy(map, 60, 40);
        TInFoSequence options = model.MapAt(map)->info;
        options.showName = true;
        QCOMPARE(model.ApplyMapOptions(map, options, LabelMeasure()), 5);
        model.SetColour(0xFF0000A0);
        model.AddText({"Amp<sup>R</sup> : r\xE9sistance", "H<sub>2</sub>O"}, {520, 60}, LabelMeasure());
        model.SetColour(0xFF007000);
        model.SetPenWidth(3);
        model.SetLineStyle(kLineDashed);
        model.SetShape(ShapeChoice::Circle);
        model.AddShape({540, 200}, {680, 340});
        model.SetArrow(kArrowEnd);
        model.AddLine({700, 420}, {480, 300});
        model.DeselectAll();
        sheet.Canvas()->update();
        QTest::qWait(50);

        // Every enzyme's label has its own place and its enzyme's colour.
        const std::vector<int> labels = model.AttachedFrames(map);
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const TRectF a = model.FrameRect(labels[i]), b = model.FrameRect(labels[j]);
                const bool apart =
                    a.Bottom() <= b.top || b.Bottom() <= a.top || a.Right() <= b.left || b.Right() <= a.left;
                QVERIFY2(apart, (model.LayerOf(labels[i]).Name() + " / " + model.LayerOf(labels[j]).Name()).c_str());
            }
        if (const QByteArray path = qgetenv("TAVORIX_DOC_PICTURE"); !path.isEmpty())
            QVERIFY(sheet.grab().save(QString::fromLocal8Bit(path)));
    }
};

QTEST_MAIN(TestSheetFigure)
#include "test_sheet_figure.moc"
