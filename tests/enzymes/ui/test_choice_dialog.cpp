// The enzyme choice dialog: the filter boxes and what they show, the hidden
// count, the description and cut picture, checking, the cut-count filter
// computed in the background, "Rechercher..." through the search dialog,
// loading and saving lists.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "enzymes/enzyme_list_files.h"
#include "enzymes/ui/choix_enz.h"
#include "enzymes/ui/cut_picture.h"
#include "enzymes/ui/rech_enzyme.h"
#include "support/testsupport.h"
#include "support/ui/enzyme_records.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/screen_fit.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

namespace {

using test::Record;

// One enzyme of each kind the filters tell apart.
TListeEnz Fixture() {
    // Nine enzymes in all, so every shown list and hidden count below adds up to nine. Each record
    // is built from a name, a recognition site and two numbers.
    return {Record("EcoRI", "GAATTC", -5, 4), Record("EcoRV", "GATATC", -3, 0), Record("PstI", "CTGCAG", -1, -4),
            Record("AluI", "AGCT", -2, 0),    Record("MlyI", "GAGTC", 5, 0),    Record("SfiI", "GGCCNNNNNGGCC", -5, -3),
            Record("TriI", "GNC", -2, 0),     Record("BamHI", "GGATCC", -5, 4), Record("SmaI", "CCCGGG", -3, 0)};
}

// The names come back in display order, so the comparisons also check the order in which the
// filters leave the rows.
QStringList Shown(QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Returns null when a row is hidden, which lets the tests check that a filtered enzyme is absent
// from the list.
QListWidgetItem* Item(QListWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

} // namespace

// Each test slot gets a fresh dialog built in init and destroyed in cleanup. Messages and file
// dialogs are scripted, so nothing waits for a user, and what was shown can be read back
// afterwards.
class TestChoiceDialog : public QObject {
    Q_OBJECT
    ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<TCHoixEnz> dialog;

    // The filter boxes are found by object name. A click toggles a box from its current state, so
    // repeating a click undoes it.
    QCheckBox* Box(const char* name) { return dialog->findChild<QCheckBox*>(QString::fromLatin1(name)); }
    void Click(const char* name) { Box(name)->click(); }

private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    // The scripted answers are cleared before the dialog is built. The dialog gets factories that
    // return references to this test's members, so the answers queued in a slot are the ones it
    // consumes.
    void init() {
        messages = {};
        dialogs = {};
        dialog = std::make_unique<TCHoixEnz>(
            Fixture(), [this]() -> FileDialogs& { return dialogs; }, [this]() -> UserMessages& { return messages; });
    }
    void cleanup() { dialog.reset(); }

    // At first, AluI, MlyI and SfiI are the three hidden enzymes, and no row starts checked.
    void startsWithTheSixBaseBluntPalindromesUnchecked() {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Choix des enzymes de restriction"));
        // EcoRI and BamHI are not hidden behind the blunt ends.
        QCOMPARE(Shown(dialog->List()), (QStringList{"EcoRI", "EcoRV", "PstI", "TriI", "BamHI", "SmaI"}));
        for (int i = 0; i < dialog->List()->count(); ++i)
            QCOMPARE(dialog->List()->item(i)->checkState(), Qt::Unchecked);
        QCOMPARE(dialog->HiddenCount()->text(), QStringLiteral("3 enzymes masquées par les filtres"));
        QCOMPARE(Box("Bases6")->text(), QStringLiteral("6 bases"));
        QCOMPARE(Box("Sortants5")->text(), QStringLiteral("sortants 5'"));
    }

    // Each row clicks the named boxes in order from the defaults. The expected list is given in
    // fixture order.
    void filterCombinations_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no 5' ends") << QStringList{"Sortants5"} << QStringList{"EcoRV", "PstI", "TriI", "SmaI"};
        QTest::newRow("no place box empties the list") << QStringList{"AuNiveau"} << QStringList{};
        QTest::newRow("every box: every length checked")
            << QStringList{"EnDehors", "PalindromeNon"}
            << QStringList{"EcoRI", "EcoRV", "PstI", "TriI", "BamHI", "SmaI"};
        QTest::newRow("9 bases only with plus de 8") << QStringList{"Bases6", "PlusDe8"} << QStringList{"SfiI", "TriI"};
        QTest::newRow("outside the site, not palindromic")
            << QStringList{"Bases5", "AuNiveau", "EnDehors", "PalindromeOui", "PalindromeNon"} << QStringList{"MlyI"};
    }
    // The hidden count is always nine minus what is shown, for example 9 - 4 = 5 when the 5' ends
    // are dropped.
    void filterCombinations() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, shown);
        for (const QString& name : clicks)
            Click(name.toLatin1().constData());
        QCOMPARE(Shown(dialog->List()), shown);
        QCOMPARE(dialog->HiddenCount()->text(),
                 QStringLiteral("%1 enzymes masquées par les filtres").arg(9 - shown.size()));
    }

    // The picture's accessible text gives both strands with ^ at each cut. The copy action puts a
    // legend for the ^ on the clipboard. The picture rendered into 360x110 is cropped narrower
    // than 360. envoyerImage is replaced so the test can catch the name sent with the image.
    void describesTheEnzymeUnderTheCursor() {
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

    // Ticking a box describes that enzyme even when the current row is elsewhere. A filter that
    // hides the enzyme clears the description and the picture, and unhiding it does not bring them
    // back.
    void theDescriptionFollowsTheLastClickOrTickAndClearsWhenHidden() {
        const QString empty = QStringLiteral("Séquence reconnue et site de coupure :");
        QCOMPARE(dialog->Description()->text(), empty);
        dialog->List()->setCurrentItem(Item(dialog->List(), "EcoRV"));
        QVERIFY(dialog->Description()->text().startsWith(QStringLiteral("EcoRV :")));
        // Ticking a box describes its enzyme, even away from the current row.
        Item(dialog->List(), "BamHI")->setCheckState(Qt::Checked);
        QVERIFY(dialog->Description()->text().startsWith(QStringLiteral("BamHI :")));
        QCOMPARE(dialog->Picture()->Enzyme().Nom, std::string("BamHI"));
        // A filter that keeps it keeps the description, and its row current.
        Click("Bases4");
        QVERIFY(dialog->Description()->text().startsWith(QStringLiteral("BamHI :")));
        QCOMPARE(dialog->List()->currentItem()->text(), QStringLiteral("BamHI"));
        // Hidden: the description goes, and does not come back with it.
        Click("Sortants5");
        QCOMPARE(dialog->Description()->text(), empty);
        QCOMPARE(dialog->Picture()->Enzyme().Longueur, 0);
        QVERIFY(dialog->Picture()->accessibleDescription().isEmpty());
        Click("Sortants5");
        QCOMPARE(dialog->Description()->text(), empty);
    }

    // filtresChanges receives one text line after a filter change, and the test keeps the last
    // one. A second dialog restores that line and shows the same rows. A line that cannot be read
    // returns false and leaves the filters as they were.
    void theLastFiltersAreToldAndRestored() {
        QString told;
        dialog->filtresChanges = [&told](const std::string& line) { told = QString::fromStdString(line); };
        Click("Bases4");
        Click("Sortants3");
        QCOMPARE(told, QStringLiteral("5 3 1 1 0 1"));
        auto again = std::make_unique<TCHoixEnz>(
            Fixture(), [this]() -> FileDialogs& { return dialogs; }, [this]() -> UserMessages& { return messages; });
        QVERIFY(again->RestaurerFiltres(told.toStdString()));
        QVERIFY(again->findChild<QCheckBox*>(QStringLiteral("Bases4"))->isChecked());
        QVERIFY(!again->findChild<QCheckBox*>(QStringLiteral("Sortants3"))->isChecked());
        QCOMPARE(Shown(again->List()), Shown(dialog->List()));
        QVERIFY(!again->RestaurerFiltres("abîmé"));
        QCOMPARE(Shown(again->List()), Shown(dialog->List()));
    }

    // The names show whole from the first opening: the columns are as wide
    // as the longest name with its box, whatever the list's width.
    void namesShowWholeAtTheFirstOpening() {
        // The extra enzyme's long name sets the width that every column must hold.
        TListeEnz list = Fixture();
        list.push_back(Record("BsaXIIIlong", "GAATTC", -5, 4));
        TCHoixEnz fresh(
            list, [this]() -> FileDialogs& { return dialogs; }, [this]() -> UserMessages& { return messages; });
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QListWidget* names = fresh.List();
        // The check box indicator takes width next to the text, so each row must hold both.
        const int box = names->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, names);
        for (int i = 0; i < names->count(); ++i) {
            const QRect shown = names->visualItemRect(names->item(i));
            // Each row must fit its text advance plus the indicator and lie inside the viewport,
            // right after the first exposure, with no resize.
            QVERIFY2(shown.width() >= names->fontMetrics().horizontalAdvance(names->item(i)->text()) + box,
                     qPrintable(names->item(i)->text()));
            QVERIFY(names->viewport()->rect().contains(shown));
        }
        QVERIFY(names->gridSize().width() >= names->fontMetrics().horizontalAdvance(QStringLiteral("BsaXIIIlong")));
    }

    // The dialog opens within its screen, and shrunk to what a 1024×768
    // screen at 150 % leaves, its buttons and hidden count stay in sight.
    void fitsSmallScreensWithItsButtonsInSight() {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // PlaceSurEcran gives the room available on the dialog's screen.
        const QSize room = PlaceSurEcran(*dialog);
        QVERIFY(dialog->width() <= room.width() && dialog->height() <= room.height());
        // 683x512 is what 1024x768 leaves at 150 %: 1024 / 1.5 ≈ 683 and 768 / 1.5 = 512. The
        // minimum size hint must fit within it.
        const QSize small = PlaceSurEcran(QRect(0, 0, 683, 512), QRect(0, 0, 683, 512));
        QVERIFY2(dialog->minimumSizeHint().width() <= small.width() &&
                     dialog->minimumSizeHint().height() <= small.height(),
                 qPrintable(QStringLiteral("%1x%2")
                                .arg(dialog->minimumSizeHint().width())
                                .arg(dialog->minimumSizeHint().height())));
        dialog->resize(small);
        QCoreApplication::processEvents();
        for (const char* name : {"OK", "Annuler", "EnzymesMasquees"}) {
            QWidget* widget = nullptr; // the search dialog has its own OK
            // The last match in the dialog's own window is kept, so widgets with the same name in
            // the search dialog are skipped.
            for (QWidget* found : dialog->findChildren<QWidget*>(QString::fromLatin1(name)))
                if (found->window() == dialog.get()) widget = found;
            QVERIFY(widget != nullptr);
            QVERIFY(widget->isVisible());
            const QRect inDialog(widget->mapTo(dialog.get(), QPoint(0, 0)), widget->size());
            QVERIFY2(dialog->rect().contains(inDialog), name);
        }
    }

    // A screen reader tells the groups apart: "Oui" and "Non" keep their
    // palindrome context.
    void filterGroupsHaveDistinctNames() {
        // Only group boxes in the dialog's own window are counted. The six names must be distinct,
        // and the palindrome box's group name and description must both mention palindromes.
        QStringList names;
        for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
            if (group->window() == dialog.get())
                names << QAccessible::queryAccessibleInterface(group)->text(QAccessible::Name);
        QCOMPARE(names.size(), 6);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        auto* yes = Box("PalindromeOui");
        QCOMPARE(QAccessible::queryAccessibleInterface(yes)->role(), QAccessible::CheckBox);
        QVERIFY(QAccessible::queryAccessibleInterface(yes->parentWidget())
                    ->text(QAccessible::Name)
                    .contains(QStringLiteral("palindromique")));
        QVERIFY(QAccessible::queryAccessibleInterface(yes)
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("palindromique")));
    }

    // SmaI is checked before EcoRI, yet ListeCochee lists EcoRI first, so the order follows the
    // list and not the order of ticking. Hiding EcoRI keeps its check.
    void checksSurviveFiltersAndOkLeavesThemInOrder() {
        Item(dialog->List(), "SmaI")->setCheckState(Qt::Checked);
        Item(dialog->List(), "EcoRI")->setCheckState(Qt::Checked);
        Click("Sortants5"); // EcoRI hidden, still checked
        QCOMPARE(Item(dialog->List(), "EcoRI"), nullptr);
        QCOMPARE(Item(dialog->List(), "SmaI")->checkState(), Qt::Checked);
        Click("Sortants5");
        // The zero-delay timer fires inside exec's own event loop, so accept ends the modal run
        // instead of blocking the test.
        QTimer::singleShot(0, dialog.get(), [this] { dialog->accept(); });
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        QCOMPARE(dialog->ListeCochee().size(), std::size_t{2});
        QCOMPARE(dialog->ListeCochee()[0].Nom, std::string("EcoRI"));
        QCOMPARE(dialog->ListeCochee()[1].Nom, std::string("SmaI"));

        // With the filters back to their defaults, ToutCocher checks the six shown rows only, and
        // the three hidden ones stay unchecked.
        dialog->findChild<QAction*>(QStringLiteral("ToutCocher"))->trigger();
        QCOMPARE(dialog->Model().ListeCochee().size(), std::size_t{6});
        dialog->findChild<QAction*>(QStringLiteral("ToutDecocher"))->trigger();
        QVERIFY(dialog->Model().ListeCochee().empty());
    }

    // In this text, EcoRI (GAATTC) and SmaI (CCCGGG) each occur once and BamHI (GGATCC) twice. The
    // four clicks widen the filters before the counts start.
    void cutCountFilterIsComputedInTheBackground() {
        TSequenceGen dna;
        dna.residues = "AAGAATTCAAGGATCCAAGGATCCAACCCGGGAA";
        dna.name = "court";
        for (const char* name : {"EnDehors", "PalindromeNon", "Bases4", "Bases5"})
            Click(name);
        dialog->SetSequences({&dna});
        // The cut-count box stays disabled until the background counts are done. QTRY_VERIFY keeps
        // the event loop running while it waits for them.
        QVERIFY(!dialog->CutCountBox()->isEnabled() || dialog->CountsReady());
        QTRY_VERIFY(dialog->CountsReady());
        QVERIFY(dialog->CutCountBox()->isEnabled());
        dialog->CutCountBox()->setCurrentIndex(1); // qui coupent 1 fois
        QCOMPARE(Shown(dialog->List()), (QStringList{"EcoRI", "SmaI"}));
        dialog->CutCountBox()->setCurrentIndex(2); // 2 fois
        QCOMPARE(Shown(dialog->List()), (QStringList{"BamHI"}));
        dialog->CutCountBox()->setCurrentIndex(3); // au plus N fois
        dialog->CutCountLimit()->setValue(0);
        // "At most 0" keeps the five enzymes with no site in the text.
        QCOMPARE(Shown(dialog->List()), (QStringList{"EcoRV", "PstI", "AluI", "MlyI", "TriI"}));
        dialog->CutCountBox()->setCurrentIndex(4); // pas du tout
        QCOMPARE(Shown(dialog->List()).size(), 5);
        QCOMPARE(dialog->HiddenCount()->text(), QStringLiteral("4 enzymes masquées par les filtres"));
    }

    // The timer is queued before RechercherClick opens the modal search dialog, so the lambda runs
    // inside that dialog's loop. Position 12 is the second G of GGATCC, which spans 11-16, while
    // EcoRI's GAATTC ends at 8. Accepting replaces the whole selection: BamHI ends up checked and
    // SmaI, checked before, is cleared.
    void searchReplacesTheSelectionByTheEnzymesRecognisingAPosition() {
        TSequenceGen dna;
        dna.residues = "AAGAATTCAAGGATCCAAAAAAAAAAAAAAAA";
        dna.name = "court";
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

    // FieldP's maximum follows the 30-base sequence, and larger values are clamped to 30. B may
    // pass below a while it is being typed, but on editingFinished it is raised to a, here 5
    // becomes 20. Raising a to 25 pulls b up with it. Rejecting leaves the empty selection
    // unchanged.
    void searchFieldsFollowTheirRules() {
        TSequenceGen dna;
        dna.residues = std::string(30, 'A');
        dna.name = "trente";
        dialog->SetSequences({&dna});
        QTimer::singleShot(0, [this] {
            TRechEnzyme* search = dialog->Recherche();
            QCOMPARE(search->FieldP()->maximum(), 30);
            search->FieldA()->setValue(20);
            // b is typed below a on its way (2, then 25): nothing refuses the 2.
            QSpinBox* b = search->FieldB();
            b->setFocus();
            b->selectAll();
            QTest::keyClicks(b, QStringLiteral("2"));
            QCOMPARE(b->value(), 2);
            QTest::keyClicks(b, QStringLiteral("5"));
            QCOMPARE(b->value(), 25);
            b->setValue(5);
            emit b->editingFinished(); // once typed, b is not left below a
            QCOMPARE(search->FieldB()->value(), 20);
            QVERIFY(search->findChild<QLabel*>(QStringLiteral("RegleDesPositions"))
                        ->text()
                        .contains(QStringLiteral("entre les bases c et c + 1")));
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

    // The saved path has no extension, and the file appears as choix.tvr. Loading replaces the
    // whole enzyme list with the saved one: only SmaI, still checked. No message is shown on the
    // way.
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

    // The save goes to a folder that does not exist. The failure is reported as one message, not
    // thrown.
    void aFailedSaveIsReported() {
        dialogs.saveAnswers.push_back(SaveChoice{"/proc/sans/dossier/liste.tvr", 0});
        dialog->EnregistrerClick(false);
        QCOMPARE(messages.shown.size(), std::size_t{1});
    }
};

// QTEST_MAIN builds the application and runs each private slot, with init and cleanup around every
// test.
QTEST_MAIN(TestChoiceDialog)
#include "test_choice_dialog.moc"
