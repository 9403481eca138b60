// The enzyme choice dialog: the filter boxes and what they show, the hidden
// count, the description and cut picture, checking, the cut-count filter
// computed in the background, "Rechercher..." through the search dialog,
// loading and saving lists.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "enzymes/enzyme_list_files.h"
#include "enzymes/ui/choix_enz.h"
#include "enzymes/ui/cut_picture.h"
#include "enzymes/ui/rech_enzyme.h"
#include "support/testsupport.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

namespace {

TEnzymeRest Record(const char* name, const char* site, int coupAval, int decalAval) {
    TEnzymeRest r;
    r.Nom = name;
    r.Site = site;
    r.Longueur = static_cast<std::uint16_t>(r.Site.size());
    r.CoupAval = static_cast<std::int8_t>(coupAval);
    r.DecalAval = static_cast<std::int8_t>(decalAval);
    return r;
}

// One enzyme of each kind the filters tell apart.
TListeEnz Fixture() {
    return {Record("EcoRI", "GAATTC", -5, 4), Record("EcoRV", "GATATC", -3, 0), Record("PstI", "CTGCAG", -1, -4),
            Record("AluI", "AGCT", -2, 0),    Record("MlyI", "GAGTC", 5, 0),    Record("SfiI", "GGCCNNNNNGGCC", -5, -3),
            Record("TriI", "GNC", -2, 0),     Record("BamHI", "GGATCC", -5, 4), Record("SmaI", "CCCGGG", -3, 0)};
}

QStringList Shown(QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

QListWidgetItem* Item(QListWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

} // namespace

class TestChoiceDialog : public QObject {
    Q_OBJECT
    ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<TCHoixEnz> dialog;

    QCheckBox* Box(const char* name) { return dialog->findChild<QCheckBox*>(QString::fromLatin1(name)); }
    void Click(const char* name) { Box(name)->click(); }

private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void init() {
        messages = {};
        dialogs = {};
        dialog = std::make_unique<TCHoixEnz>(
            Fixture(), [this]() -> FileDialogs& { return dialogs; }, [this]() -> UserMessages& { return messages; });
    }
    void cleanup() { dialog.reset(); }

    void startsWithTheSixBaseBluntPalindromesUnchecked() {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Choix des enzymes de restriction"));
        QCOMPARE(Shown(dialog->List()), (QStringList{"EcoRV", "TriI", "SmaI"}));
        for (int i = 0; i < dialog->List()->count(); ++i)
            QCOMPARE(dialog->List()->item(i)->checkState(), Qt::Unchecked);
        QCOMPARE(dialog->HiddenCount()->text(), QStringLiteral("6 enzymes masquées par les filtres"));
        QCOMPARE(Box("Bases6")->text(), QStringLiteral("6 bases"));
        QCOMPARE(Box("Sortants5")->text(), QStringLiteral("sortants 5'"));
    }

    void filterCombinations_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("5' ends too") << QStringList{"Sortants5"}
                                     << QStringList{"EcoRI", "EcoRV", "TriI", "BamHI", "SmaI"};
        QTest::newRow("no place box empties the list") << QStringList{"AuNiveau"} << QStringList{};
        QTest::newRow("every box: every length checked")
            << QStringList{"Sortants5", "Sortants3", "EnDehors", "PalindromeNon"}
            << QStringList{"EcoRI", "EcoRV", "PstI", "TriI", "BamHI", "SmaI"};
        QTest::newRow("9 bases only with plus de 8")
            << QStringList{"Bases6", "PlusDe8", "Sortants3"} << QStringList{"SfiI", "TriI"};
        QTest::newRow("outside the site, not palindromic")
            << QStringList{"Bases5", "AuNiveau", "EnDehors", "PalindromeOui", "PalindromeNon"} << QStringList{"MlyI"};
    }
    void filterCombinations() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, shown);
        for (const QString& name : clicks)
            Click(name.toLatin1().constData());
        QCOMPARE(Shown(dialog->List()), shown);
        QCOMPARE(dialog->HiddenCount()->text(),
                 QStringLiteral("%1 enzymes masquées par les filtres").arg(9 - shown.size()));
    }

    void describesTheEnzymeUnderTheCursor() {
        Click("Sortants5");
        dialog->List()->setCurrentItem(Item(dialog->List(), "EcoRI"));
        QCOMPARE(dialog->Description()->text(),
                 QStringLiteral("EcoRI : séquence reconnue de 6 bases, palindromique.\n"
                                "Coupure à bouts sortants 5', au niveau de la séquence reconnue."));
        QCOMPARE(dialog->Picture()->accessibleDescription(), QStringLiteral("5'...G^AATTC...3'\n3'...CTTAA^G...5'"));
        dialog->findChild<QAction*>(QStringLiteral("CopierTexte"))->trigger();
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("^ : emplacement de la coupure")));
        const QImage picture = ImageCoupureRognee(dialog->Picture()->Enzyme(), QSize(360, 110));
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() < 360);
        QString sent;
        dialog->envoyerImage = [&sent](const QImage& image, const QString& name) {
            QVERIFY(!image.isNull());
            sent = name;
        };
        dialog->findChild<QAction*>(QStringLiteral("EnvoyerImage"))->trigger();
        QCOMPARE(sent, QStringLiteral("EcoRI"));
    }

    void checksSurviveFiltersAndOkLeavesThemInOrder() {
        Item(dialog->List(), "SmaI")->setCheckState(Qt::Checked);
        Click("Sortants5");
        Item(dialog->List(), "EcoRI")->setCheckState(Qt::Checked);
        Click("Sortants5"); // EcoRI hidden, still checked
        QCOMPARE(Item(dialog->List(), "SmaI")->checkState(), Qt::Checked);
        Click("Sortants5");
        QTimer::singleShot(0, dialog.get(), [this] { dialog->accept(); });
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        QCOMPARE(dialog->ListeCochee().size(), std::size_t{2});
        QCOMPARE(dialog->ListeCochee()[0].Nom, std::string("EcoRI"));
        QCOMPARE(dialog->ListeCochee()[1].Nom, std::string("SmaI"));

        dialog->findChild<QAction*>(QStringLiteral("ToutCocher"))->trigger();
        QCOMPARE(dialog->Model().ListeCochee().size(), std::size_t{5});
        dialog->findChild<QAction*>(QStringLiteral("ToutDecocher"))->trigger();
        QVERIFY(dialog->Model().ListeCochee().empty());
    }

    void cutCountFilterIsComputedInTheBackground() {
        TSequenceGen dna;
        dna.residues = "AAGAATTCAAGGATCCAAGGATCCAACCCGGGAA";
        dna.name = "court";
        for (const char* name : {"Sortants5", "Sortants3", "EnDehors", "PalindromeNon", "Bases4", "Bases5"})
            Click(name);
        dialog->SetSequences({&dna});
        QVERIFY(!dialog->CutCountBox()->isEnabled() || dialog->CountsReady());
        QTRY_VERIFY(dialog->CountsReady());
        QVERIFY(dialog->CutCountBox()->isEnabled());
        dialog->CutCountBox()->setCurrentIndex(1); // qui coupent 1 fois
        QCOMPARE(Shown(dialog->List()), (QStringList{"EcoRI", "SmaI"}));
        dialog->CutCountBox()->setCurrentIndex(2); // 2 fois
        QCOMPARE(Shown(dialog->List()), (QStringList{"BamHI"}));
        dialog->CutCountBox()->setCurrentIndex(3); // au plus N fois
        dialog->CutCountLimit()->setValue(0);
        QCOMPARE(Shown(dialog->List()), (QStringList{"EcoRV", "PstI", "AluI", "MlyI", "TriI"}));
        dialog->CutCountBox()->setCurrentIndex(4); // pas du tout
        QCOMPARE(Shown(dialog->List()).size(), 5);
        QCOMPARE(dialog->HiddenCount()->text(), QStringLiteral("4 enzymes masquées par les filtres"));
    }

    void searchReplacesTheSelectionByTheEnzymesRecognisingAPosition() {
        TSequenceGen dna;
        dna.residues = "AAGAATTCAAGGATCCAAAAAAAAAAAAAAAA";
        dna.name = "court";
        Click("Sortants5");
        Item(dialog->List(), "SmaI")->setCheckState(Qt::Checked);
        dialog->SetSequences({&dna});
        QTimer::singleShot(0, [this] {
            TRechEnzyme* search = dialog->Recherche();
            QVERIFY(search->isVisible());
            QCOMPARE(search->windowTitle(), QStringLiteral("Recherche d'enzyme"));
            QCOMPARE(search->SequenceBox()->currentText(), QStringLiteral("court"));
            search->findChild<QRadioButton*>(QStringLiteral("Reconnaissent"))->setChecked(true);
            search->FieldP()->setValue(12); // inside GGATCC
            search->accept();
        });
        dialog->RechercherClick();
        QCOMPARE(dialog->Model().ListeCochee().size(), std::size_t{1});
        QCOMPARE(dialog->Model().ListeCochee()[0].Nom, std::string("BamHI"));
        QCOMPARE(Item(dialog->List(), "BamHI")->checkState(), Qt::Checked);
        QCOMPARE(Item(dialog->List(), "SmaI")->checkState(), Qt::Unchecked);
    }

    void searchFieldsFollowTheirRules() {
        TSequenceGen dna;
        dna.residues = std::string(30, 'A');
        dna.name = "trente";
        dialog->SetSequences({&dna});
        QTimer::singleShot(0, [this] {
            TRechEnzyme* search = dialog->Recherche();
            QCOMPARE(search->FieldP()->maximum(), 30);
            search->FieldA()->setValue(20);
            search->FieldB()->setValue(5);
            QCOMPARE(search->FieldB()->value(), 20); // b never below a
            search->FieldA()->setValue(25);
            QCOMPARE(search->FieldB()->value(), 25);
            search->FieldP()->setValue(100);
            QCOMPARE(search->FieldP()->value(), 30);
            search->reject();
        });
        dialog->RechercherClick();
        QVERIFY(dialog->Model().ListeCochee().empty());
    }

    void searchDoesNothingWithoutDnaSequence() {
        dialog->RechercherClick(); // would block on the modal search dialog otherwise
        QVERIFY(!dialog->Recherche()->isVisible());
    }

    void savesTheCheckedEnzymesAndLoadsThemBack() {
        test::TempDir dir;
        Item(dialog->List(), "SmaI")->setCheckState(Qt::Checked);
        dialogs.saveAnswers.push_back(SaveChoice{dir / "choix", 0});
        dialog->EnregistrerClick(true);
        QVERIFY(std::filesystem::exists(dir / "choix.tvr"));
        dialogs.openAnswers.push_back({dir / "choix.tvr"});
        dialog->ChargerClick();
        QCOMPARE(dialog->Model().ListeComplete().size(), std::size_t{1});
        QCOMPARE(Shown(dialog->List()), (QStringList{"SmaI"}));
        QCOMPARE(dialog->List()->item(0)->checkState(), Qt::Checked); // saved checked
        QVERIFY(messages.shown.empty());
    }

    void aFailedSaveIsReported() {
        dialogs.saveAnswers.push_back(SaveChoice{"/proc/sans/dossier/liste.tvr", 0});
        dialog->EnregistrerClick(false);
        QCOMPARE(messages.shown.size(), std::size_t{1});
    }
};

QTEST_MAIN(TestChoiceDialog)
#include "test_choice_dialog.moc"
