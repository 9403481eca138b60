// The alignment information window and the comparison options dialog:
// the warning under two checked rows, the table, the recomputation rules,
// "NC" where Kimura is undefined, the choices shown disabled, the template's
// tags, the length fall-back shown in the radio group, the copies; the
// dialog's colours, styles and hidden lists.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "align/ui/choix_comp.h"
#include "align/ui/inform_align.h"
#include "core/data_files.h"
#include "core/encoding.h"
#include "support/testsupport.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

TAlignment Rows(std::initializer_list<std::pair<const char*, const char*>> rows) {
    TAlignment alignment;
    for (const auto& [label, residues] : rows)
        alignment.AddRow(label, residues);
    alignment.RebuildComparisonLine();
    return alignment;
}

QRadioButton* Radio(QWidget& window, const char* group, int index) {
    return window.findChild<QGroupBox*>(QString::fromLatin1(group))->findChildren<QRadioButton*>().at(index);
}

} // namespace

class TestInformWindow : public QObject {
    Q_OBJECT
    ScriptedMessages messages;

private slots:
    void init() { messages.shown.clear(); }

    void fewerThanTwoCheckedRowsAreRefused() {
        TInformAlign window;
        TAlignment alignment = Rows({{"a", "ACGTACGTAC"}, {"b", "ACGTTCGTAC"}});
        alignment.rows[1].checked = false;
        QVERIFY(!window.Prepare(alignment, messages));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text, Fr("Il faut sélectionner au moins 2 Séquences pour les comparer"));
    }

    void tableAndTextFollowTheChoices() {
        TInformAlign window;
        TAlignment alignment = Rows(
            {{"alpha", "ACGTACGTACGTACGTACGT"}, {"beta", "ACGTACGTACGTACGTAAAA"}, {"gamma", "ACGAACGTACGTACGTACGT"}});
        QVERIFY(window.Prepare(alignment, messages));
        QTableWidget* table = window.Table();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Séquences"));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("3")); // alpha against beta
        QCOMPARE(table->item(2, 2)->text(), QStringLiteral("0"));
        QVERIFY(window.TextBox()->toPlainText().contains(
            QStringLiteral("le nombre des positions comparées où les deux séquences diffèrent.")));
        Radio(window, "CalculDes", 1)->click(); // "ressemblances"
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("17"));
        QVERIFY(window.TextBox()->toPlainText().contains(
            QStringLiteral("le nombre des positions comparées où les deux séquences sont identiques")));
        QVERIFY(!window.TextBox()->toPlainText().contains(QStringLiteral("diffèrent")));
        Radio(window, "En", 1)->click(); // "pourcentages"
        QVERIFY(table->item(1, 2)->text().endsWith(QStringLiteral(" %")));
        QVERIFY(table->item(1, 2)->text().startsWith(QStringLiteral("85")));
        // "le tableau" copies the title and tab-separated cells.
        window.MenuItem("CopierTableau")->trigger();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(QStringLiteral("Tableau des ressemblances (%)")), qPrintable(copied));
        QVERIFY(copied.contains(QStringLiteral("Séquences\talpha\tbeta\tgamma")));
        window.MenuItem("CopierTexte")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), window.TextBox()->toPlainText());
        // The display menu hides the table and the choice panel.
        window.MenuItem("Tableau")->trigger();
        QVERIFY(table->isHidden());
    }

    // A template of one's own: its variables take the values, its tags keep
    // or drop their passages as the choices change, and the repeated block
    // is written once per compared row, at the end.
    void theTemplateTagsFollowTheChoices() {
        test::TempDir data;
        test::WriteFile(data / "Modele_Memo_Align.txt",
                        "Reference $NomRefSeq : <IfDiff>differences</IfDiff><IfIdent>ressemblances</IfIdent> ; fin\r\n"
                        "<IfPourcent>en pourcentages\r\n"
                        "</IfPourcent>Longueur $LongTot\r\n"
                        "<ReptSeq>\r\n"
                        "Sequence $NomSeqi\r\n");
        ::setenv("TAVORIX_DATA", data.path().c_str(), 1);
        TInformAlign window;
        TAlignment alignment = Rows(
            {{"alpha", "ACGTACGTACGTACGTACGT"}, {"beta", "ACGTACGTACGTACGTAAAA"}, {"gamma", "ACGAACGTACGTACGTACGT"}});
        const bool prepared = window.Prepare(alignment, messages);
        ::unsetenv("TAVORIX_DATA");
        QVERIFY(prepared);
        const auto lines = [&window] { return window.TextBox()->toPlainText().split(QLatin1Char('\n')); };
        QStringList shown = lines();
        QCOMPARE(shown.first(), QStringLiteral("Reference alpha : differences ; fin"));
        QVERIFY(shown.contains(QStringLiteral("Longueur 20")));
        QVERIFY(!shown.join(QLatin1Char(' ')).contains(QStringLiteral("pourcentages")));
        // The repeated block comes last, once for each row after the reference.
        QCOMPARE(shown.filter(QStringLiteral("Sequence")),
                 (QStringList{QStringLiteral("Sequence beta"), QStringLiteral("Sequence gamma")}));
        QVERIFY(shown.indexOf(QStringLiteral("Sequence beta")) > shown.indexOf(QStringLiteral("Longueur 20")));

        Radio(window, "CalculDes", 1)->click(); // "ressemblances"
        Radio(window, "En", 1)->click();        // "pourcentages"
        shown = lines();
        QCOMPARE(shown.first(), QStringLiteral("Reference alpha : ressemblances ; fin"));
        QVERIFY(shown.contains(QStringLiteral("en pourcentages")));
        QCOMPARE(shown.filter(QStringLiteral("Sequence")).size(), 2);
    }

    // Without a readable template the window is not shown, and the user is
    // told which file is missing or damaged.
    void aMissingOrDamagedTemplateIsNamed_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("expectedStart");
        QTest::newRow("absent") << QByteArray() << QStringLiteral("Fichier non trouvé : Modele_Memo_Align.txt");
        QTest::newRow("binaire") << QByteArray("Reference\0\x01\x02 $NomRefSeq\n", 24)
                                 << QStringLiteral("Le modèle du texte d'information est illisible");
    }
    void aMissingOrDamagedTemplateIsNamed() {
        QFETCH(QByteArray, content);
        QFETCH(QString, expectedStart);
        test::TempDir data;
        if (!content.isEmpty()) test::WriteFile(data / "Modele_Memo_Align.txt", content.toStdString());
        ::setenv("TAVORIX_DATA", data.path().c_str(), 1);
        // The start folder must not hold one either.
        QVERIFY(!std::filesystem::exists(StartFolder() / "Modele_Memo_Align.txt"));
        TInformAlign window;
        TAlignment alignment = Rows({{"a", "ACGTACGTAC"}, {"b", "ACGTTCGTAC"}});
        const bool prepared = window.Prepare(alignment, messages);
        ::unsetenv("TAVORIX_DATA");
        QVERIFY(!prepared);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QVERIFY2(ToQString(messages.shown[0].text).startsWith(expectedStart), messages.shown[0].text.c_str());
        QCOMPARE(messages.shown[0].icon, MessageIcon::Error);
    }

    // Where the correction is undefined the cell reads "NC", never the raw
    // count, and the text names the correction and says what "NC" means.
    void kimuraIsNotComputableWhereItIsUndefined() {
        TInformAlign window;
        // p = 0.9: w = 1 - 0.9 - 0.2 * 0.81 < 0.
        TAlignment alignment = Rows({{"a", "AAAAAAAAAA"}, {"b", "ACCCCCCCCC"}, {"c", "AAAAACCCCC"}});
        QVERIFY(window.Prepare(alignment, messages));
        QVERIFY(!window.TextBox()->toPlainText().contains(QStringLiteral("Kimura")));
        Radio(window, "Correction", 1)->click(); // "de Kimura"
        QCOMPARE(window.Table()->item(1, 2)->text(), QStringLiteral("NC"));
        // p = 0.5: -10 ln 0.45 = 7.985..., rounded to 8.
        QCOMPARE(window.Table()->item(1, 3)->text(), QStringLiteral("8"));
        QVERIFY(window.Information().options.kimura);
        const QString text = window.TextBox()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("corrigé par la méthode de Kimura")));
        QVERIFY(text.contains(QStringLiteral("\nNC (non calculable) : ")));
        window.MenuItem("CopierTableau")->trigger();
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\na\t0\tNC\t8")));
    }

    // What would change nothing is disabled: the correction with
    // "ressemblances", the length choices while gaps are not counted.
    void choicesThatChangeNothingAreDisabled() {
        TInformAlign window;
        TAlignment alignment = Rows({{"a", "ACGTACGTAC"}, {"b", "ACG-ACGTTC"}});
        QVERIFY(window.Prepare(alignment, messages));
        QWidget* length = window.findChild<QGroupBox*>(QStringLiteral("Longueur"));
        QWidget* correction = window.findChild<QGroupBox*>(QStringLiteral("Correction"));
        QVERIFY(!length->isEnabled());
        QVERIFY(correction->isEnabled());
        // "Non": the gap facing T is left out, 1 difference over 9.
        Radio(window, "En", 1)->click(); // "pourcentages"
        QCOMPARE(window.Table()->item(1, 2)->text(), QStringLiteral("11.11 %"));
        Radio(window, "Trous", 1)->click(); // "Oui": it is a difference, 2 over 10
        QCOMPARE(window.Table()->item(1, 2)->text(), QStringLiteral("20.00 %"));
        QVERIFY(length->isEnabled());
        Radio(window, "CalculDes", 1)->click(); // "ressemblances"
        QVERIFY(!correction->isEnabled());
        QCOMPARE(window.Table()->item(1, 2)->text(), QStringLiteral("80.00 %"));
        Radio(window, "CalculDes", 0)->click();
        QVERIFY(correction->isEnabled());
    }

    void aShortCommonZoneFallsBackToTheWholeRow() {
        TInformAlign window;
        TAlignment alignment = Rows({{"a", "ACGT------"}, {"b", "------ACGT"}});
        QVERIFY(window.Prepare(alignment, messages));
        QVERIFY(Radio(window, "Longueur", 2)->isChecked()); // "totale"
        QCOMPARE(window.Information().Result().zone.Length(), 10);
    }

    void comparisonOptionsKeepColoursAndStyles() {
        TChoixComp dialog;
        dialog.SetColourChooser([](std::uint32_t) { return std::optional<std::uint32_t>(0x000000FF); });
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choix des représentations"));
        dialog.findChild<QPushButton*>(QStringLiteral("Couleur1"))->click();
        QCOMPARE(dialog.Values().colours[ComparisonClass::Identical], 0xFF0000FFu);
        auto* different = dialog.findChild<QComboBox*>(QStringLiteral("Representation0"));
        QCOMPARE(different->itemText(4), QStringLiteral("boules et bâtonnets"));
        different->setCurrentIndex(1);
        emit different->activated(1);
        QCOMPARE(dialog.Values().styles[ComparisonClass::Different], ViewerStyle::Ribbons);
        dialog.ShowRepresentations(false);
        QVERIFY(different->isHidden());
        dialog.ShowRepresentations(true);
        QVERIFY(!different->isHidden());
        // AskFor copies back on OK only.
        TComparaison record;
        QTimer::singleShot(0, [&dialog] { dialog.findChild<QPushButton*>(QStringLiteral("Annule"))->click(); });
        QVERIFY(!dialog.AskFor(record));
        QCOMPARE(record.colours[ComparisonClass::Identical], 0xFF00FF00u);
        QTimer::singleShot(0, [&dialog] {
            dialog.findChild<QPushButton*>(QStringLiteral("Couleur1"))->click();
            dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        });
        QVERIFY(dialog.AskFor(record));
        QCOMPARE(record.colours[ComparisonClass::Identical], 0xFF0000FFu);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetProgramPath(argv[0]); // the template is found in build/share/tavorix
    TestInformWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_inform_window.moc"
