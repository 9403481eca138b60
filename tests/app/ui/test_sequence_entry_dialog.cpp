// The sequence entry dialog and "Entrée d'une séquence": captions, the type
// choice showing "Circulaire" for DNA only, "Vérifier", and the entered
// sequences appended to the sequence window (or nothing on "Annuler").
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/ui/saisie_seq.h"
#include "app/ui/tavorix_main.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/when_modal.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

// qFatal stops the whole run with the missing name instead of handing back a null pointer.
template <typename T> T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) qFatal("no child %s", name);
    return child;
}

// Sets the "Texte" area's content directly, without key events.
void Type(QWidget* dialog, const QString& text) { Child<QPlainTextEdit>(*dialog, "Texte")->setPlainText(text); }

} // namespace

class TestSequenceEntryDialog : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

private slots:
    void init() { StartWorkbench(); }
    void cleanup() { StopWorkbench(); }

    void dialogShowsItsCaptions() {
        // EntryDialog gives the dialog without it being shown, so these are its initial states,
        // with ADN53 selected.
        TSaisieSeq& dialog = *main->EntryDialog();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Saisie de séquence"));
        QVERIFY(Child<QRadioButton>(dialog, "ADN53")->isChecked());
        QCOMPARE(Child<QRadioButton>(dialog, "Proteine")->text(), QStringLiteral("Protéine (1L)"));
        QCOMPARE(Child<QCheckBox>(dialog, "Circulaire")->text(), QStringLiteral("Circulaire"));
        QCOMPARE(Child<QLineEdit>(dialog, "PremierTitre")->accessibleName(), QStringLiteral("1er titre"));
    }

    void circularFollowsTheTypeChoice() {
        TSaisieSeq& dialog = *main->EntryDialog();
        // Shown so that isVisible reflects the dialog's own hiding of "Circulaire".
        dialog.show();
        auto* circular = Child<QCheckBox>(dialog, "Circulaire");
        circular->setChecked(true);
        Child<QRadioButton>(dialog, "ARN")->click();
        QVERIFY(!circular->isVisible());
        QVERIFY(!circular->isChecked());
        // Returning to a DNA type shows the box again but does not restore its check, and the
        // entry's type follows the button to Dna3to5.
        Child<QRadioButton>(dialog, "ADN35")->click();
        QVERIFY(circular->isVisible());
        QVERIFY(!circular->isChecked());
        QCOMPARE(dialog.Entry().Type(), SequenceType::Dna3to5);
        dialog.hide();
    }

    void verifierRewritesTheTextAndCounts() {
        TSaisieSeq& dialog = *main->EntryDialog();
        // Verifier turns the text to upper case and drops spaces and N, so "acg tnn" becomes ACGT.
        // It also counts the records and copies the header into the first title.
        Type(&dialog, QStringLiteral(">ma sequence\nacg tnn\n"));
        dialog.VerifierClick();
        QCOMPARE(Child<QPlainTextEdit>(dialog, "Texte")->toPlainText(), QStringLiteral(">ma sequence\nACGT\n"));
        QCOMPARE(Child<QLabel>(dialog, "Compte")->text(), QStringLiteral("1 séquence"));
        QCOMPARE(Child<QLineEdit>(dialog, "PremierTitre")->text(), QStringLiteral("ma sequence"));
    }

    void okAppendsTheSequencesToTheWindow() {
        test::WriteFile(dir->path() / "un.fasta", ">charge\nGGGG\n");
        main->OpenFiles({dir->path() / "un.fasta"}, false);
        QVERIFY(main->SequenceWindow() != nullptr);
        // The callback fills the modal dialog that EntreeDUneSequenceClick opens, then the named
        // button closes it.
        test::WhenModal(
            [](QWidget* dialog) {
                Type(dialog, QStringLiteral(">rond\nacgt\n>deux\nttaa"));
                Child<QCheckBox>(*dialog, "Circulaire")->setChecked(true);
            },
            "OK");
        // The two entered records are appended after the loaded "charge" row: rond at 1 and deux
        // at 2. Only rond is circular.
        main->EntreeDUneSequenceClick();
        QVERIFY(!main->Workbench().EntryOpen());
        const TSequenceSet& rows = main->SequenceWindow()->Set();
        QCOMPARE(rows.Count(), 3);
        QCOMPARE(QString::fromStdString(rows.Row(1).label), QStringLiteral("rond"));
        QCOMPARE(QString::fromStdString(rows.Sequence(2).residues), QStringLiteral("TTAA"));
        QVERIFY(rows.Sequence(1).circular);
    }

    void aTitleTypedInPremierTitreNamesTheRow() {
        // The user checks first ("Sans Nom" is written), then types a title.
        test::WhenModal(
            [](QWidget* dialog) {
                Type(dialog, QStringLiteral("acgtacgt"));
                Child<QPushButton>(*dialog, "Verifier")->click();
                auto* title = Child<QLineEdit>(*dialog, "PremierTitre");
                QCOMPARE(title->text(), QStringLiteral("Sans Nom"));
                title->selectAll();
                QTest::keyClicks(title, QStringLiteral("globine humaine"));
            },
            "OK");
        // The title typed after Verifier, not "Sans Nom", names the row, and the dialog keeps its
        // count after closing.
        main->EntreeDUneSequenceClick();
        QVERIFY(main->SequenceWindow() != nullptr);
        const TSequenceSet& rows = main->SequenceWindow()->Set();
        QCOMPARE(rows.Count(), 1);
        QCOMPARE(ToQString(rows.Row(0).label), QStringLiteral("globine humaine"));
        QCOMPARE(Child<QLabel>(*main->EntryDialog(), "Compte")->text(), QStringLiteral("1 séquence"));
    }

    void entryCreatesTheWindowAndAnnulerAddsNothing() {
        // Annuler adds nothing, even with text typed, and no window is made.
        test::WhenModal([](QWidget* dialog) { Type(dialog, QStringLiteral("acgu")); }, "Annuler");
        main->EntreeDUneSequenceClick();
        QVERIFY(main->SequenceWindow() == nullptr);

        // Only the type is changed here. OK then makes a window with one untitled RNA row, "Sans
        // Nom", and Save As becomes enabled.
        test::WhenModal([](QWidget* dialog) { Child<QRadioButton>(*dialog, "ARN")->click(); }, "OK");
        main->EntreeDUneSequenceClick();
        QVERIFY(main->SequenceWindow() != nullptr);
        const TSequenceSet& rows = main->SequenceWindow()->Set();
        QCOMPARE(rows.Count(), 1);
        QCOMPARE(QString::fromStdString(rows.Row(0).label), QStringLiteral("Sans Nom"));
        QCOMPARE(rows.Sequence(0).Type(), SequenceType::Rna);
        QVERIFY(main->SaveAsAction()->isEnabled());
    }
};

QTEST_MAIN(TestSequenceEntryDialog)
#include "test_sequence_entry_dialog.moc"
