// The digestion window's combined digestion ("Toutes les enzymes cochées")
// and its "Gel" tab: lanes, ladder choice and edits, "deviner la taille",
// copy and sending to the drawing sheet.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "enzymes/digested_rows_fixture.h"
#include "enzymes/ui/coupure_rest.h"
#include "support/ui/enzyme_records.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

namespace {

using test::Record;

// 1000 residues with EcoRI sites at 300 and 600 and a BamHI site at 800.
TSequenceGen Molecule(const char* name, bool circular) {
    // Sites start at 300 and 600 (EcoRI) and at 800 (BamHI); the offsets are 0-based, as in the
    // replace calls.
    TSequenceGen s;
    s.residues = std::string(1000, 'A');
    s.residues.replace(299, 6, "GAATTC");
    s.residues.replace(599, 6, "GAATTC");
    s.residues.replace(799, 6, "GGATCC");
    s.circular = circular;
    s.name = name;
    return s;
}

} // namespace

class TestGelTab : public QObject {
    Q_OBJECT
    test::HeldRows rows;
    std::unique_ptr<TCoupureRest> window;

private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void init() {
        // The records are given as BamHI then EcoRI, so enzyme box index 0 is BamHI, 1 is EcoRI
        // and 2 is the combined entry.
        rows.sequences = {Molecule("lineaire", false), Molecule("plasmide", true)};
        window = std::make_unique<TCoupureRest>();
        QVERIFY(window->View()
                    .Open({Record("BamHI", "GGATCC"), Record("EcoRI", "GAATTC")}, rows.Handles(), rows.Lookup())
                    .Ok());
        window->View().FillTable();
        window->Montrer();
    }
    void cleanup() { window.reset(); }

    void AllCheckedEnzymesDigestTogether() {
        QComboBox* box = window->EnzymeBox();
        // The three entries are the two enzymes followed by the combined digestion.
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(2), QStringLiteral("Toutes les enzymes cochées"));
        box->setCurrentIndex(2);
        QVERIFY(window->ToutesLesEnzymes());
        const QString infos = window->InfosText()->toPlainText();
        QVERIFY(infos.startsWith(QStringLiteral("Séquence lineaire coupée par les enzymes BamHI et EcoRI")));
        // In a combined digestion each fragment is named by the enzymes at its two ends; 601-800
        // lies between the EcoRI cut and the BamHI cut.
        QVERIFY(infos.contains(QStringLiteral("fragment 601-800 : EcoRI / BamHI")));
        QVERIFY(infos.contains(QStringLiteral("801-1000 longueur : 200\ntotal : 1000")));
        box->setCurrentIndex(1);
        QVERIFY(!window->ToutesLesEnzymes());
        QVERIFY(window->InfosText()->toPlainText().contains(QStringLiteral("coupée par l'enzyme EcoRI")));
    }

    void GelTabHasALaneForEverySequence() {
        QCOMPARE(window->Tabs()->count(), 4);
        QCOMPARE(window->Tabs()->tabText(3), QStringLiteral("Gel"));
        TOngletGel* tab = window->GelTab();
        // BamHI (the current enzyme): 800 + 200 on the linear molecule, 1000 on the circular one.
        const Gel* gel = &tab->GelCourant();
        // The ladder is lane 0, and then there is one lane per sequence in row order.
        QCOMPARE(gel->pistes.size(), std::size_t(3));
        QCOMPARE(gel->pistes[0].nom, std::string("1kb"));
        QCOMPARE(gel->pistes[1].bandes.size(), std::size_t(2));
        QCOMPARE(gel->pistes[2].bandes.size(), std::size_t(1));
        QCOMPARE(gel->pistes[2].bandes[0].taille, std::int64_t(1000));
        window->EnzymeBox()->setCurrentIndex(2);
        // The gel is read again after the enzyme change, so the checks see the combined digestion.
        gel = &tab->GelCourant();
        // Together: linear 300, 300, 200, 200 -> two bands of two; circular 500, 300, 200.
        QCOMPARE(gel->pistes[1].bandes.size(), std::size_t(2));
        QCOMPARE(gel->pistes[1].bandes[0].nombre, 2);
        QCOMPARE(gel->pistes[2].bandes.size(), std::size_t(3));
        // The circular cuts at 300, 600 and 800 give 300, 200 and the wrapped 200 + 300 = 500, so
        // sorted as 500, 300, 200 the third band is 200.
        QCOMPARE(gel->pistes[2].bandes[2].taille, std::int64_t(200));
    }

    void LadderChoiceEditsAndGuessing() {
        TOngletGel* tab = window->GelTab();
        // Index 1 of the ladder box is the 100bp ladder, whose ten sizes also fill the sizes
        // field.
        tab->LadderBox()->setCurrentIndex(1);
        QCOMPARE(tab->GelCourant().pistes[0].nom, std::string("100bp"));
        QCOMPARE(tab->SizesField()->text(), QStringLiteral("1000 900 800 700 600 500 400 300 200 100"));
        const int plainWidth = tab->Image().width();
        tab->GuessBox()->setChecked(true);
        QVERIFY(tab->Image().width() > plainWidth); // the standard curve beside the gel
        tab->SizesField()->setText(QStringLiteral("1000 500 abc"));
        // setText does not emit editingFinished, so the signal is emitted by hand to make the tab
        // parse the field.
        emit tab->SizesField()->editingFinished();
        QVERIFY(tab->Message()->text().contains(QStringLiteral("Taille illisible")));
        // An unreadable size is reported and the ladder keeps its previous ten bands.
        QCOMPARE(tab->GelCourant().pistes[0].bandes.size(), std::size_t(10));
        // Commas are accepted as separators; a successful parse clears the message and leaves
        // exactly the two given bands.
        tab->SizesField()->setText(QStringLiteral("1000, 200"));
        emit tab->SizesField()->editingFinished();
        QVERIFY(tab->Message()->text().isEmpty());
        QCOMPARE(tab->GelCourant().pistes[0].bandes.size(), std::size_t(2));
        QVERIFY(!tab->accessibleName().isEmpty());
        QVERIFY(!tab->GuessBox()->accessibleName().isEmpty());
    }

    void CopiedAndSentLikeTheOtherPictures() {
        QString sentName;
        QImage sent;
        // Replaces the sending hook so that the image and its name are captured instead of going
        // to the drawing sheet.
        window->envoyerImage = [&](const QImage& image, const QString& name) {
            sent = image;
            sentName = name;
        };
        window->GelTab()->EnvoyerClick();
        QCOMPARE(sentName, QStringLiteral("Gel"));
        QCOMPARE(sent.size(), window->GelTab()->Image().size());
        window->GelTab()->CopierClick();
        QCOMPARE(QApplication::clipboard()->image().size(), sent.size());
        // Only when this environment variable names a file does the test lay out the combined gel
        // tab at a fixed size and save a picture of the window.
        const QString picture = qEnvironmentVariable("TAVORIX_SCREENSHOT");
        if (!picture.isEmpty()) {
            window->EnzymeBox()->setCurrentIndex(2);
            window->Tabs()->setCurrentIndex(3);
            window->resize(900, 720);
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QVERIFY(window->grab().save(picture));
        }
    }
};

QTEST_MAIN(TestGelTab)
#include "test_gel_tab.moc"
