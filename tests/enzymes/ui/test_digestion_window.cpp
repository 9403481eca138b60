// The digestion window: what it shows of one enzyme on one sequence (map,
// fragments, table, strip with sites and cuts, annotations), the circular
// wrap of its scroll bar, its keys and click, and its copies.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "core/text_contrast.h"
#include "enzymes/digested_rows_fixture.h"
#include "enzymes/ui/coupure_rest.h"
#include "support/testsupport.h"
#include "support/ui/enzyme_records.h"
#include "ui_common/qt_text.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

namespace {

using test::Record;

// 100 residues with EcoRI sites at 30 and 60 and one BamHI site at 80.
TSequenceGen Molecule(bool circular) {
    // The replace offsets are 0-based, so a site written at offset 29 starts at residue 30 in the
    // 1-based numbering that the infos and tests use, and likewise 60 and 80.
    TSequenceGen s;
    s.residues = std::string(100, 'A');
    s.residues.replace(29, 6, "GAATTC");
    s.residues.replace(59, 6, "GAATTC");
    s.residues.replace(79, 6, "GGATCC");
    s.circular = circular;
    s.name = circular ? "plasmide" : "lineaire";
    // This annotation is what the status line later reads back as "gene : 5-40 ; ".
    s.AddAnnotation({.label = "gene", .first = 5, .last = 40});
    return s;
}

// Scans every pixel until the first match, comparing only the RGB bits so that alpha is ignored;
// an empty image has no pixels and gives false.
bool HasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

} // namespace

class TestDigestionWindow : public QObject {
    Q_OBJECT
    test::HeldRows rows;
    // Built afresh in init and destroyed in cleanup, so no test sees the window state of another.
    std::unique_ptr<TCoupureRest> window;

    // The sequences must be stored in rows before Handles() and Lookup() are read, because Open
    // receives what they give at that moment.
    void Open(std::vector<TSequenceGen> molecules) {
        rows.sequences = std::move(molecules);
        QVERIFY(window->View()
                    .Open({Record("EcoRI", "GAATTC", -5, 4), Record("BamHI", "GGATCC", -5, 4)}, rows.Handles(),
                          rows.Lookup())
                    .Ok());
        // The table is filled and the window shown before the exposure wait, so grabs and clicks
        // in the tests hit a laid-out window.
        window->View().FillTable();
        window->Montrer();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void init() {
        window = std::make_unique<TCoupureRest>();
        // With 500 pixels the strip holds fewer columns than the 100 residues, so scrolling and
        // centring on cuts actually move the view.
        window->resize(500, 500); // fewer columns than the molecule has residues
    }
    void cleanup() { window.reset(); }

    void showsTheFragmentsTheTableAndTheAnnotations() {
        Open({Molecule(false), Molecule(true)});
        QCOMPARE(window->windowTitle(), QStringLiteral("Action des enzymes de Restriction"));
        QCOMPARE(window->Tabs()->tabText(0), QStringLiteral("Schéma"));
        QCOMPARE(window->Tabs()->tabText(1), QStringLiteral("Infos"));
        QCOMPARE(window->Tabs()->tabText(2), QStringLiteral("Tableau"));
        QCOMPARE(window->InfosText()->toPlainText(),
                 QStringLiteral("Séquence lineaire coupée par l'enzyme EcoRI\n2 coupures\n"
                                "(les positions de coupure sont données pour le brin 5'-3')\nFragments :\n"
                                "1-30 longueur : 30\n31-60 longueur : 30\n61-100 longueur : 40\ntotal : 100"));
        // Rows are sequences and columns enzymes: (0,0) is EcoRI on the linear molecule with 2
        // cuts, and (1,1) is BamHI on the plasmid with 1 cut.
        QCOMPARE(window->Table()->item(0, 0)->text(), QStringLiteral("2"));
        QCOMPARE(window->Table()->item(1, 1)->text(), QStringLiteral("1"));
        QCOMPARE(window->Table()->horizontalHeaderItem(1)->text(), QStringLiteral("BamHI"));
        QCOMPARE(window->Table()->verticalHeaderItem(1)->text(), QStringLiteral("plasmide"));
        QCOMPARE(window->StatusLine()->text(), QStringLiteral("gene : 5-40 ; "));
        QVERIFY(!window->MapImage().isNull());

        window->SequenceBox()->setCurrentIndex(1);
        // On the circular molecule the fragment after the cut at 60 wraps past the end: residues
        // 61-100 and 1-30 give 40 + 30 = 70.
        QVERIFY(window->InfosText()->toPlainText().contains(QStringLiteral("61-30 longueur : 70")));
        window->EnzymeBox()->setCurrentIndex(1);
        // A single BamHI cut on a circle leaves one fragment of the whole length, 100, running
        // from 81 round to 80.
        QVERIFY(window->InfosText()->toPlainText().contains(QStringLiteral("81-80 longueur : 100")));
        QVERIFY(window->InfosText()->toPlainText().contains(QStringLiteral("1 coupures")));
    }

    void anEnzymeThatDoesNotCutShowsNoFragment() {
        TSequenceGen plain;
        plain.residues = std::string(50, 'T');
        plain.name = "sans site";
        Open({plain});
        // With no site the infos stop after the cut count and list no fragments at all.
        QCOMPARE(window->InfosText()->toPlainText(),
                 QStringLiteral("Séquence sans site coupée par l'enzyme EcoRI\n0 coupures"));
        QVERIFY(window->View().VisibleStrip().sites.empty());
    }

    void scrollBarTurnsRoundACircularMolecule() {
        Open({Molecule(true)});
        QScrollBar* bar = window->ScrollBar();
        // The range reaches one step past each end, so that -1 and 100 can be caught and wrapped
        // to 99 and 0.
        QCOMPARE(bar->minimum(), -1);
        QCOMPARE(bar->maximum(), 100);
        bar->setValue(-1);
        QCOMPARE(window->View().Debut(), 99);
        QCOMPARE(bar->value(), 99);
        bar->setValue(100);
        QCOMPARE(bar->value(), 0);
    }

    // A 2000-residue linear molecule with EcoRI sites starting at 1000 and 1500, far beyond the
    // first screen.
    void tabStopsOnTheLastCutOfALinearMolecule() {
        TSequenceGen long_;
        long_.residues = std::string(2000, 'A');
        long_.residues.replace(999, 6, "GAATTC");
        long_.residues.replace(1499, 6, "GAATTC");
        Open({long_});
        const int columns = window->View().Columns();
        QVERIFY(columns < 500); // the cuts lie beyond the first view
        window->HandleKey(kKeyTab);
        // Tab centres the view on the next cut, so Debut is the cut minus half the columns; with
        // 60 columns that would be 970.
        QCOMPARE(window->View().Debut(), 1000 - columns / 2);
        window->HandleKey(kKeyTab);
        const std::int64_t last = window->View().Debut();
        QCOMPARE(last, 1500 - columns / 2);
        // A third Tab finds no further cut on a linear molecule and leaves the view where it was,
        // and the scroll bar stays in step with it.
        window->HandleKey(kKeyTab);
        QCOMPARE(window->View().Debut(), last);
        QCOMPARE(window->ScrollBar()->value(), static_cast<int>(last));
    }

    void stripShowsSitesInYellowAndCutsInRed() {
        Open({Molecule(false)});
        // Starting the view at 20 puts the EcoRI site at 30 inside the strip, so both the site and
        // its cut are drawn.
        window->ScrollBar()->setValue(20);
        const QImage strip = window->Strip()->grab().toImage();
        QVERIFY(HasColour(strip, qRgb(255, 255, 0)));
        QVERIFY(HasColour(strip, qRgb(255, 0, 0)));
    }

    void clickMovesTheCursorAndItsLabel() {
        Open({Molecule(false)});
        const MesuresBande sizes = MesurerBande();
        // With the view at residue 1, x = 4 character widths + 1 pixel falls just inside the fifth
        // column, hence cursor 5.
        QTest::mouseClick(window->Strip(), Qt::LeftButton, {}, QPoint(sizes.largeurCaractere * 4 + 1, 5));
        QCOMPARE(window->CursorLabel()->text(), QStringLiteral("Curseur : 5"));
        window->HandleKey(kKeyRight);
        QCOMPARE(window->CursorLabel()->text(), QStringLiteral("Curseur : 6"));
    }

    void copiesTheInfosAndTheTable() {
        Open({Molecule(false)});
        // The infos copy is the full infos text, so it ends with the fragment total.
        window->findChild<QAction*>(QStringLiteral("CopierInfos"))->trigger();
        QVERIFY(QApplication::clipboard()->text().endsWith(QStringLiteral("total : 100")));
        window->findChild<QAction*>(QStringLiteral("CopierTableau"))->trigger();
        // The table copy is a title line, then a tab-separated header row, then one row per
        // sequence with its cut counts.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Nombre de coupures des séquences par les différentes enzymes\n\tEcoRI\tBamHI\n"
                                "lineaire\t2\t1"));
    }

    // "Toutes les enzymes cochées": the map shows the cuts of every enzyme,
    // as the infos count them, and the sheet receives that map; choosing one
    // enzyme again brings its map alone back.
    void theMapShowsWhatTheEnzymeBoxSays() {
        Open({Molecule(true)});
        // Lists the enzymes flagged as displayed in the map data built from the current sequence,
        // that is, what the map would draw.
        const auto shown = [this] {
            QStringList names;
            for (const TCoupEnzR& enzyme : TInFoSequence::From(*window->View().Sequence()).enzymes)
                if (enzyme.Affichee) names << ToQString(enzyme.Nom);
            return names;
        };
        QCOMPARE(shown(), QStringList{QStringLiteral("EcoRI")});
        const QImage ecoRiMap = window->MapImage();
        window->EnzymeBox()->setCurrentIndex(2);
        QCOMPARE(window->EnzymeBox()->currentText(), QStringLiteral("Toutes les enzymes cochées"));
        // The combined entry counts every enzyme's cuts together: 2 EcoRI plus 1 BamHI gives 3.
        QVERIFY(window->InfosText()->toPlainText().contains(QStringLiteral("3 coupures")));
        QCOMPARE(shown(), (QStringList{QStringLiteral("EcoRI"), QStringLiteral("BamHI")}));
        QVERIFY(window->MapImage() != ecoRiMap);
        QStringList sent;
        // Replaces the window's sending hook with one that only records the enzymes displayed in
        // the map it receives.
        window->envoyerSchema = [&sent](const TInFoSequence& map, QSize) {
            for (const TCoupEnzR& enzyme : map.enzymes)
                if (enzyme.Affichee) sent << ToQString(enzyme.Nom);
        };
        window->findChild<QAction*>(QStringLiteral("EnvoyerSchema"))->trigger();
        QCOMPARE(sent, (QStringList{QStringLiteral("EcoRI"), QStringLiteral("BamHI")}));
        window->showNormal();
        window->EnzymeBox()->setCurrentIndex(1);
        QCOMPARE(shown(), QStringList{QStringLiteral("BamHI")});
    }

    // The map names every cut with its position, in a colour that reads on
    // its white, and a click on a cut mark brings the strip to that cut.
    void aClickOnACutMarkMovesTheStripThere() {
        // The larger window gives the map room for the three labels checked below.
        window->resize(900, 700);
        Open({Molecule(true)});
        window->EnzymeBox()->setCurrentIndex(2); // every enzyme: EcoRI 30, 60 and BamHI 80
        const std::vector<TCutLabel>& labels = window->CutLabels();
        QStringList texts;
        for (const TCutLabel& label : labels) {
            texts << ToQString(label.text);
            // Each label colour must reach the readable contrast ratio against the map's white
            // background.
            QVERIFY(ContrastRatio(0xFFFFFFFF, label.colour) >= kReadableContrast);
        }
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("EcoRI 30"), QStringLiteral("EcoRI 60"), QStringLiteral("BamHI 80")}));
        QCOMPARE(window->Map()->accessibleDescription(), QStringLiteral("EcoRI 30 ; EcoRI 60 ; BamHI 80"));
        // Every pair of label boxes is checked once (j < i), and no two may overlap.
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(!QRectF(labels[i].box.left, labels[i].box.top, labels[i].box.width, labels[i].box.height)
                             .intersects(QRectF(labels[j].box.left, labels[j].box.top, labels[j].box.width,
                                                labels[j].box.height)));

        const TCutLabel bamHi = labels[2];
        // The midpoint of the BamHI mark line, in map coordinates, is turned into a widget point
        // for the click.
        const TPointF middle{(bamHi.markFrom.x + bamHi.markTo.x) / 2, (bamHi.markFrom.y + bamHi.markTo.y) / 2};
        QTest::mouseClick(window->Map(), Qt::LeftButton, {}, window->MapWidgetPoint(middle));
        QCOMPARE(window->View().CursorPosition(), 80);
        QCOMPARE(window->CursorLabel()->text(), QStringLiteral("Curseur : 80"));
        // The strip is centred on residue 80 and wraps on the 100-residue circle: with 40 columns,
        // (80 - 20 + 100) % 100 = 60.
        QCOMPARE(window->ScrollBar()->value(), static_cast<int>(80 - window->View().Columns() / 2 + 100) % 100);
        QVERIFY(window->View().ChosenCut().has_value());
        QCOMPARE(ToQString(window->View().ChosenCut()->enzyme), QStringLiteral("BamHI"));

        // A click beside every mark moves nothing.
        const std::int64_t before = window->View().Debut();
        // The centre of the map lies away from every cut mark, so the click must leave Debut
        // unchanged.
        QTest::mouseClick(window->Map(), Qt::LeftButton, {}, window->Map()->rect().center());
        QCOMPARE(window->View().Debut(), before);
    }

    void emptiedWindowHides() {
        Open({Molecule(false)});
        // Emptying hides the window and leaves the view not ready.
        window->Vider();
        QVERIFY(!window->isVisible());
        QVERIFY(!window->View().Ready());
        // The key arrives with no data loaded and must return without moving or failing.
        window->HandleKey(kKeyTab); // nothing to move, nothing to crash
    }
};

QTEST_MAIN(TestDigestionWindow)
#include "test_digestion_window.moc"
