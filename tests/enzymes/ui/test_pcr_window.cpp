// "PCR virtuelle..." through the real main window: the primers' Tm by both
// methods with their conditions, the products of the checked DNA rows, the
// products as gel lanes in the digestion window, the primer sites kept as
// annotations, and the keys typed in its fields kept there.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "app/ui/tavorix_main.h"
#include "core/data_files.h"
#include "enzymes/ui/choix_enz.h"
#include "enzymes/ui/coupure_rest.h"
#include "enzymes/ui/enzyme_windows.h"
#include "enzymes/ui/virtual_pcr_window.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/accessible_names.h"
#include "support/ui/row_clicks.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

// WorkbenchUnderTest provides main and the StartWorkbench/StopWorkbench pair that init and cleanup
// call around every test.
class TestPcrWindow : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

    VirtualPcrWindow& Pcr() { return *main->EnzymeWindows()->Pcr(); }
    // The vector pMG103 (circular) and the PAX6 gene, both checked.
    TChildSeqGen& Open() {
        // The sequence window then holds both files' rows, and each row's check is clicked so that
        // both count as checked DNA rows.
        main->OpenFiles({test::TestDataDir() / "pcr" / "pMG103.embl", test::ExamplesDir() / "pax6.fasta"}, false);
        TChildSeqGen* window = main->SequenceWindow();
        for (int i = 0; i < window->Set().Count(); ++i)
            test::ClickRowCheck(*window, i);
        return *window;
    }
    // Each field is cleared and then typed key by key, so the window reacts as it would to the
    // user typing rather than to a set text.
    void TypePrimers(const QString& forward, const QString& reverse) {
        Pcr().ForwardField()->clear();
        QTest::keyClicks(Pcr().ForwardField(), forward);
        Pcr().ReverseField()->clear();
        QTest::keyClicks(Pcr().ReverseField(), reverse);
    }

private slots:
    void initTestCase() {
        // The program path is set before any workbench starts, which precedes the first test.
        SetProgramPath(QCoreApplication::applicationFilePath().toStdString());
        InstallFontSubstitutions();
    }
    void init() { StartWorkbench(); }
    void cleanup() { StopWorkbench(); }

    void theM13PrimersAmplifyTheVector() {
        TChildSeqGen& window = Open();
        QAction* command = window.Command(SeqCommand::VirtualPcr);
        QCOMPARE(command->text(), QStringLiteral("PCR virtuelle..."));
        QVERIFY(command->isEnabled());
        command->trigger();
        QVERIFY(Pcr().isVisible());
        QCOMPARE(Pcr().windowTitle(), QStringLiteral("PCR virtuelle"));
        // The list of controls without an accessible name must be empty.
        QCOMPARE(test::UnnamedControls(&Pcr()), QStringList());
        // The forward primer is lower case: 17 bases with 5 G and 4 C, so GC is 9/17 = 52.9 %, and
        // Wallace gives 2 × 8 + 4 × 9 = 52 °C.
        TypePrimers(QStringLiteral("gtaaaacgacggccagt"), QStringLiteral("CAGGAAACAGCTATGAC"));
        const QString tm = Pcr().TmText()->toPlainText();
        QVERIFY2(tm.contains(QStringLiteral("Amorce sens : 17 bases, GC 52,9 %\n"
                                            "    Tm plus proches voisins : 49,17 °C ; Tm Wallace : 52,00 °C")),
                 qPrintable(tm));
        QVERIFY2(tm.contains(QStringLiteral("Na+ 50 mM, brins C = 50 nM")), qPrintable(tm));
        QVERIFY2(tm.contains(QStringLiteral("Wallace : Tm = 2 °C × (A+T) + 4 °C × (G+C)")), qPrintable(tm));
        QCOMPARE(Pcr().Summary()->text(), QStringLiteral("1 produit"));
        QTableWidget* products = Pcr().Products();
        QCOMPARE(products->rowCount(), 1);
        // Column 1 holds 4365, the start later kept for the forward primer, and column 3 holds the
        // length: 4467 - 4365 + 1 = 103.
        QCOMPARE(products->item(0, 1)->text(), QStringLiteral("4365"));
        QCOMPARE(products->item(0, 3)->text(), QStringLiteral("103"));

        Pcr().SodiumField()->setValue(200);
        QVERIFY(Pcr().TmText()->toPlainText().contains(QStringLiteral("Na+ 200 mM")));
        // A maximum length of 100 is below the 103-base product, so no product is left and there
        // is nothing to send to the gel.
        Pcr().MaxLengthField()->setValue(100);
        QCOMPARE(Pcr().Summary()->text(), QStringLiteral("aucun produit"));
        QVERIFY(!Pcr().GelButton()->isEnabled());
    }

    void aBadPrimerSaysWhyAndFacingAwayPrimersGoTheLongWayRound() {
        Open().Command(SeqCommand::VirtualPcr)->trigger();
        // The N at position 6 is rejected, and the reason replaces the summary.
        TypePrimers(QStringLiteral("GTAAANCG"), QStringLiteral("CAGGAAACAGCTATGAC"));
        QCOMPARE(
            Pcr().Summary()->text(),
            QStringLiteral("amorce sens : amorce « GTAAANCG » : « N » en position 6 n'est pas une base A, C, G ou T"));
        QCOMPARE(Pcr().Products()->rowCount(), 0);
        // These primers face away from each other, so the only product runs the long way round the
        // circular vector, 5611 bases.
        TypePrimers(QStringLiteral("GTCATAGCTGTTTCCTG"), QStringLiteral("ACTGGCCGTCGTTTTAC"));
        QCOMPARE(Pcr().Products()->rowCount(), 1);
        QCOMPARE(Pcr().Products()->item(0, 3)->text(), QStringLiteral("5611"));
    }

    void theProductsGoToTheGelAndTheSitesBecomeAnnotations() {
        TChildSeqGen& window = Open();
        window.Command(SeqCommand::VirtualPcr)->trigger();
        TypePrimers(QStringLiteral("GTAAAACGACGGCCAGT"), QStringLiteral("CAGGAAACAGCTATGAC"));
        // Sending the products shows the digestion window with its gel tab made current.
        Pcr().GelButton()->click();
        TCoupureRest* digestion = main->EnzymeWindows()->Digestion();
        QVERIFY(digestion->isVisible());
        QCOMPARE(digestion->Tabs()->currentWidget(), static_cast<QWidget*>(digestion->GelTab()));
        const Gel& gel = digestion->GelTab()->GelCourant();
        QCOMPARE(gel.pistes.size(), std::size_t(2));
        QVERIFY(gel.pistes[0].echelle);
        QCOMPARE(gel.pistes[1].nom, std::string("PCR AB031077"));
        QCOMPARE(gel.pistes[1].bandes.at(0).taille, std::int64_t(103));
        // A second send replaces the PCR lane instead of adding another, so there are still only
        // the ladder and one lane.
        Pcr().GelButton()->click(); // the same lane again takes its place
        QCOMPARE(digestion->GelTab()->GelCourant().pistes.size(), std::size_t(2));

        Pcr().KeepButton()->click();
        const TSequenceGen& vector = window.Set().Sequence(0);
        // Keeping appends the two primer sites as the last two annotations, so before indexes the
        // first of them.
        const int before = vector.AnnotationCount() - 2;
        QCOMPARE(vector.GetAnnotation(before).label, std::string("amorce sens"));
        QCOMPARE(vector.GetAnnotation(before).first, 4365);
        QCOMPARE(vector.GetAnnotation(before + 1).label, std::string("amorce antisens"));
        QCOMPARE(vector.GetAnnotation(before + 1).last, 4467);
        // A second keep adds nothing, so the count stays at two more than before.
        Pcr().KeepButton()->click(); // kept once
        QCOMPARE(vector.AnnotationCount(), before + 2);
    }

    void keysTypedInItsFieldsStayThere() {
        Open().Command(SeqCommand::VirtualPcr)->trigger();
        QApplication::setActiveWindow(&Pcr());
        // The activation is awaited, since window activation is not immediate.
        QVERIFY(QTest::qWaitFor([this] { return Pcr().isActiveWindow(); }));
        // While the PCR window is active, the main window has no key target, so keys typed there
        // are not sent elsewhere.
        QCOMPARE(main->KeyTarget(), static_cast<TKeyReceiver*>(nullptr));
    }
};

QTEST_MAIN(TestPcrWindow)
#include "test_pcr_window.moc"
