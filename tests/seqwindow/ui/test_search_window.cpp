// The motif search window: caption, result text, keeping the hits as
// annotations, copying the result, and detaching from the sequence window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/seq_commands.h"
#include "seqwindow/ui/seq_rech.h"
#include "support/ui/accessible_names.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

// One TSequenceCommands is shared by all tests and built once in initTestCase, while each test
// builds its own sequence window. cleanup detaches the search tool and destroys the window so that
// no test inherits the previous one's link.
class TestSearchWindow : public QObject {
    Q_OBJECT
    QWidget owner;
    // Search() reaches the search tool through this, so it must exist before any test or cleanup
    // calls Search().
    std::unique_ptr<TSequenceCommands> commands;
    // Both the commands and each window reach this through lambdas returning a reference, so
    // everything they report lands in one object.
    ScriptedMessages messages;
    std::unique_ptr<TChildSeqGen> window;

    // Each record is "name:residues" split at the first colon: "prot:MKV" gives name "prot" and
    // residues "MKV". Every row is marked checked. Wire is called before the rows are filled, so
    // the commands act on this window.
    TChildSeqGen& Window(const std::vector<std::pair<std::string, SequenceType>>& records) {
        window = std::make_unique<TChildSeqGen>([this]() -> UserMessages& { return messages; });
        commands->Wire(*window);
        for (std::size_t i = 0; i < records.size(); ++i) {
            TSequenceGen sequence;
            sequence.name = records[i].first.substr(0, records[i].first.find(':'));
            sequence.residues = records[i].first.substr(records[i].first.find(':') + 1);
            sequence.SetType(records[i].second);
            window->Set().FillRow(static_cast<int>(i), sequence);
            window->Set().Row(static_cast<int>(i)).checked = true;
        }
        // The rows were written directly through Set(), so the window is told afterwards to
        // refresh what depends on them.
        window->RowsChanged();
        return *window;
    }
    // The search tool belongs to the shared commands rather than to a window, so it outlives
    // windows and has to detach from them.
    TSeqRech& Search() { return *commands->Tools().search; }
    // Controls and menu items are looked up by object name, so these tests rely on those names as
    // written.
    QPushButton* Button(const char* name) { return Search().findChild<QPushButton*>(QString::fromLatin1(name)); }
    QAction* MenuItem(const char* name) { return Search().findChild<QAction*>(QString::fromLatin1(name)); }

private slots:
    void initTestCase() {
        commands = std::make_unique<TSequenceCommands>(&owner, [this]() -> UserMessages& { return messages; });
    }
    // Detaching before the reset leaves the tool no link to the window about to be destroyed.
    void cleanup() {
        Search().Detach();
        window.reset();
    }

    // The protein row comes first and is checked, yet the search goes to the DNA row. The
    // lower-case motif matches TATAAT at bases 1-6, 9-14 and 17-22 of the 22 bases, so the result
    // reads 1, 9 and 17, counted from 1.
    void searchesTheFirstCheckedNucleicSequence() {
        TChildSeqGen& w =
            Window({{"prot:MKV", SequenceType::Protein}, {"promoteurs:TATAATCCTATAATGGTATAAT", SequenceType::Dna5to3}});
        w.Command(SeqCommand::Search)->trigger();
        QVERIFY(Search().isVisible());
        QCOMPARE(Search().windowTitle(), QStringLiteral("Recherche d'une séquence d'ADN dans promoteurs"));
        QTest::keyClicks(Search().MotifField(), QStringLiteral("tataat"));
        Button("OK")->click();
        QCOMPARE(Search().Result()->toPlainText(), QStringLiteral("3 positions trouvées :\n1\n9\n17"));
        // Keeping the hits adds one annotation per position. The third is labelled with the motif
        // in upper case and its ordinal.
        MenuItem("ConserverCommeAnnotation")->trigger();
        const TSequenceGen& searched = w.Set().Sequence(1);
        QCOMPARE(searched.AnnotationCount(), 3);
        QCOMPARE(QString::fromStdString(searched.annotations[2].label), QStringLiteral("TATAAT 3"));
        QCOMPARE(searched.annotations[0].colour, 0xFFFFFF00u);
        // The sub-menus list the first checked sequence, a protein here.
        QVERIFY(!w.Command(SeqCommand::AnnotationModify)->isEnabled());
        MenuItem("CopierLeResultat")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3 positions trouvées :\n1\n9\n17"));
    }

    // The tool is checked as the earlier test left it; every control must carry an accessible
    // name, and these three must have exactly these.
    void everyControlIsNamed() {
        {
            const QStringList unnamed = test::UnnamedControls(&Search());
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        }
        QCOMPARE(test::AccessibleName(Search().MotifField()), QStringLiteral("Taper la séquence à rechercher"));
        QCOMPARE(test::AccessibleName(Search().Result()), QStringLiteral("Résultat de la recherche"));
        QCOMPARE(test::AccessibleName(Button("PanelCoul")), QStringLiteral("Couleur des annotations"));
    }

    void nothingWithoutACheckedNucleicSequence() {
        TChildSeqGen& w = Window({{"prot:MKV", SequenceType::Protein}});
        // An earlier test left the tool visible, so it is hidden first to make the visibility
        // check meaningful.
        Search().hide();
        w.Command(SeqCommand::Search)->trigger();
        QVERIFY(!Search().isVisible());
        QVERIFY(!Search().Connected());
    }

    // After Annuler the tool is detached, so keeping the earlier hits has no sequence to write to
    // and adds no annotation.
    void cancelDetachesFromTheWindow() {
        TChildSeqGen& w = Window({{"adn:ACGTACGT", SequenceType::Dna5to3}});
        w.Command(SeqCommand::Search)->trigger();
        QTest::keyClicks(Search().MotifField(), QStringLiteral("CGT"));
        Button("OK")->click();
        Button("Annuler")->click();
        QVERIFY(!Search().Connected());
        MenuItem("ConserverCommeAnnotation")->trigger();
        QCOMPARE(w.Set().Sequence(0).AnnotationCount(), 0);
    }

    // The window is destroyed without Detach, and the tool must still drop its link. Clicking OK
    // afterwards exercises the unlinked path; cleanup then detaches an already detached tool.
    void aClosedSequenceWindowIsForgotten() {
        Window({{"adn:ACGTACGT", SequenceType::Dna5to3}}).Command(SeqCommand::Search)->trigger();
        QVERIFY(Search().Connected());
        window.reset();
        QVERIFY(!Search().Connected());
        Button("OK")->click(); // nothing to search, nothing breaks
    }
};

QTEST_MAIN(TestSearchWindow)
#include "test_search_window.moc"
