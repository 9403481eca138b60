// The copy dialog and the sequence window's "Copier": captions, values kept
// between uses, the portions field, the two heights, and what OK and Cancel
// leave on the clipboard.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/encoding.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/choix_copie.h"
#include "seqwindow/ui/seq_commands.h"
#include "support/ui/accessible_names.h"
#include "support/ui/when_modal.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;
using test::WhenModal;

namespace {

// Compares each radio's caption with the caption decoded as UTF-8, so accented captions such as
// "entrelacées" match; returns nullptr when no radio has that caption, which lets
// captionsAndDefaults report the missing caption instead of crashing.
QRadioButton* Radio(QWidget* dialog, const char* caption) {
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
        if (radio->text() == QString::fromUtf8(caption)) return radio;
    return nullptr;
}

} // namespace

// One fixture for all slots: owner and messages live as long as the test object, and commands is
// built once in initTestCase, then wired into each test's own window.
class TestCopyDialog : public QObject {
    Q_OBJECT
    QWidget owner;
    // Records every message shown to the user; tests clear shown before they count it, because the
    // list keeps growing across slots.
    ScriptedMessages messages;
    std::unique_ptr<TSequenceCommands> commands;

private slots:
    void initTestCase() {
        // The lambda hands out the member messages by reference, so messages raised through these
        // commands land in the same list the tests read.
        commands = std::make_unique<TSequenceCommands>(&owner, [this]() -> UserMessages& { return messages; });
    }

    void captionsAndDefaults() {
        TChoixCopie dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choix du mode de copie"));
        for (const char* caption : {"toutes les séquences", "les séquences sélectionnées", "tout",
                                    "des morceaux choisis", "successives", "entrelacées"})
            QVERIFY2(Radio(&dialog, caption) != nullptr, caption);
        // The three defaults: selected sequences, chosen portions and interleaved layout.
        QVERIFY(Radio(&dialog, "les séquences sélectionnées")->isChecked());
        QVERIFY(Radio(&dialog, "des morceaux choisis")->isChecked());
        QVERIFY(Radio(&dialog, "entrelacées")->isChecked());
        QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("Numeroter"))->text(), QStringLiteral("Numéroter"));
        // 90 characters per line by default; the spacing field stops at 20.
        QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("NbCLigne"))->value(), 90);
        QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("NbCEsp"))->maximum(), 20);
    }

    void everyControlIsNamed() {
        TChoixCopie dialog;
        {
            // UnnamedControls lists the controls with no accessible name; the join makes a failure
            // name them.
            const QStringList unnamed = test::UnnamedControls(&dialog);
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        }
        QCOMPARE(test::AccessibleName(dialog.findChild<QSpinBox*>(QStringLiteral("NbCLigne"))),
                 QStringLiteral("Nombre de caractères par ligne"));
        QCOMPARE(test::AccessibleName(dialog.findChild<QSpinBox*>(QStringLiteral("NbCEsp"))),
                 QStringLiteral("Espacer tous les … caractères"));
        QCOMPARE(test::AccessibleName(dialog.findChild<QLineEdit*>(QStringLiteral("Decoup"))),
                 QStringLiteral("Portions à copier : (ex : 2-5,8-10...)"));
    }

    // The dialog is shown so the line edit takes typed keys and the heights are real.
    void portionsFieldTakesOnlyItsCharactersAndResizesTheDialog() {
        TChoixCopie dialog;
        dialog.show();
        auto* portions = dialog.findChild<QLineEdit*>(QStringLiteral("Decoup"));
        // "x" and ";" are dropped while digits, '-', ',' and ' ' are kept, so "2-5x, 8;-10"
        // becomes "2-5, 8-10".
        QTest::keyClicks(portions, QStringLiteral("2-5x, 8;-10"));
        QCOMPARE(portions->text(), QStringLiteral("2-5, 8-10"));
        QTest::keyClick(portions, Qt::Key_Backspace);
        QCOMPARE(portions->text(), QStringLiteral("2-5, 8-1"));
        // 290 pixels with the portions field shown; choosing "tout" hides it and the dialog
        // shrinks to 238.
        QCOMPARE(dialog.height(), 290);
        Radio(&dialog, "tout")->setChecked(true);
        QVERIFY(!portions->isVisible());
        QCOMPARE(dialog.height(), 238);
    }

    void valuesAreKeptBetweenUses() {
        TChoixCopie dialog;
        // WhenModal is set up before Ask because Ask blocks until the dialog closes; the callback
        // edits the shown dialog, then "OK" is pressed.
        WhenModal(
            [](QWidget* shown) {
                Radio(shown, "successives")->setChecked(true);
                shown->findChild<QSpinBox*>(QStringLiteral("NbCLigne"))->setValue(60);
            },
            "OK");
        const auto first = dialog.Ask();
        QVERIFY(first.has_value());
        QVERIFY(!first->interleaved);
        QCOMPARE(first->charactersPerLine, 60);
        // No edits: only "Annuler" is pressed, so Ask returns no value.
        WhenModal(nullptr, "Annuler");
        QVERIFY(!dialog.Ask().has_value());
        // A cancelled use leaves the options of the last accepted use in place: still 60
        // characters, still successive.
        QCOMPARE(dialog.Options().charactersPerLine, 60);
        QVERIFY(!dialog.Options().interleaved);
    }

    void copyPutsTheTextOnTheClipboardAndCancelLeavesIt() {
        TChildSeqGen window([this]() -> UserMessages& { return messages; });
        commands->Wire(window);
        TSequenceGen sequence;
        sequence.name = "gene";
        sequence.residues = "ATGGCCTAAGGC";
        window.Set().FillRow(0, sequence);
        window.Set().Row(0).checked = true;
        window.RowsChanged();
        QVERIFY(window.Command(SeqCommand::Copy)->isEnabled());

        // A known text put on the clipboard first shows whether a copy wrote anything.
        QApplication::clipboard()->setText(QStringLiteral("avant"));
        WhenModal(nullptr, "Annuler");
        window.Command(SeqCommand::Copy)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("avant"));

        WhenModal(
            [](QWidget* shown) {
                QTest::keyClicks(shown->findChild<QLineEdit*>(QStringLiteral("Decoup")), QStringLiteral("4-9"));
            },
            "OK");
        window.Command(SeqCommand::Copy)->trigger();
        // Residues 4 to 9 of ATGGCCTAAGGC are G,C,C,T,A,A, so the line holds the name, the start 4
        // and "GCCTAA".
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("gene 4   GCCTAA      \n\n"));

        messages.shown.clear();
        WhenModal(
            [](QWidget* shown) {
                // The field still holds "4-9" from the previous use, so three backspaces clear it
                // before the reversed range "3-2" is typed.
                auto* portions = shown->findChild<QLineEdit*>(QStringLiteral("Decoup"));
                for (int i = 0; i < 3; ++i)
                    QTest::keyClick(portions, Qt::Key_Backspace);
                QTest::keyClicks(portions, QStringLiteral("3-2"));
            },
            "OK");
        window.Command(SeqCommand::Copy)->trigger();
        // The bad range writes nothing: the clipboard keeps the previous copy and one error
        // message is shown.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("gene 4   GCCTAA      \n\n"));
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QCOMPARE(ToQString(messages.shown[0].text), QStringLiteral("Erreur dans la définition des portions à copier"));
    }

    void copyWithNoCheckedRowSaysSoAndLeavesTheClipboard() {
        TChildSeqGen window([this]() -> UserMessages& { return messages; });
        commands->Wire(window);
        TSequenceGen sequence;
        sequence.name = "gene";
        sequence.residues = "ATGGCCTAAGGC";
        window.Set().FillRow(0, sequence);
        // The only row is unchecked while the dialog asks for the selected sequences, so even
        // "tout" copies nothing.
        window.Set().Row(0).checked = false;
        window.RowsChanged();
        QApplication::clipboard()->setText(QStringLiteral("avant"));
        messages.shown.clear();
        WhenModal([](QWidget* shown) { Radio(shown, "tout")->setChecked(true); }, "OK");
        window.Command(SeqCommand::Copy)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("avant"));
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QCOMPARE(ToQString(messages.shown[0].text), QStringLiteral("Aucune séquence sélectionnée"));
    }
};

QTEST_MAIN(TestCopyDialog)
#include "test_copy_dialog.moc"
