#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

#include "seqwindow/ui/effets_mutations.h"

namespace tavorix {

class TestEffetsMutations : public QObject {
    Q_OBJECT
private slots:
    void ShowsEachEditAndColoursTheDifferences() {
        RapportEffets report;
        report.titre = "HBB";
        LigneEffet line;
        line.modification.texte = "g.20A>T";
        line.effet.classe = ClasseEffet::FauxSens;
        line.effet.proteine = "p.Glu7Val";
        report.lignes.push_back(line);
        report.proteineOriginale = "MVHLTPEEK*";
        report.proteineMutante = "MVHLTPVEK*";
        report.differences = {false, false, false, false, false, false, true, false, false, false};

        TEffetsMutations dialog;
        dialog.Show(report);
        QCOMPARE(dialog.Table()->rowCount(), 1);
        QCOMPARE(dialog.Table()->item(0, 0)->text(), QStringLiteral("g.20A>T"));
        QCOMPARE(dialog.Table()->item(0, 1)->text(), QStringLiteral("faux-sens"));
        QCOMPARE(dialog.Table()->item(0, 2)->text(), QStringLiteral("p.Glu7Val"));
        QVERIFY(dialog.windowTitle().startsWith(QStringLiteral("Effets des mutations")));
        QVERIFY(!dialog.Table()->accessibleName().isEmpty());
        QVERIFY(!dialog.Proteins()->accessibleName().isEmpty());
        const QString html = ProteinesCoteACote(report);
        QVERIFY(html.contains(QStringLiteral("originale : MVHLTP")));
        QVERIFY(html.contains(QStringLiteral("#c80000;font-weight:bold\">V</span>")));
        QVERIFY(dialog.Proteins()->toPlainText().contains(QStringLiteral("mutante   : MVHLTPVEK*")));
    }
};

} // namespace tavorix

QTEST_MAIN(tavorix::TestEffetsMutations)
#include "test_effets_mutations.moc"
