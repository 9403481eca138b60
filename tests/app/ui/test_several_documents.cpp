// Several documents in the main window: each file and each alignment in a
// window of its own, titled with its file's name and placed beside the
// others; the "Fenêtre" menu that lists, raises, cascades and tiles them; the
// chains of a PDB entry aligned twice without the first alignment being
// replaced; "Conserver comme annotation" saying what it kept and where.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "align/posix_aligner.h"
#include "align/ui/child_seq_align.h"
#include "app/ui/tavorix_main.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/when_modal.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

namespace {

QStringList Titles(const QMdiArea& area) {
    QStringList titles;
    for (const QMdiSubWindow* sub : area.subWindowList())
        titles << sub->windowTitle();
    return titles;
}

// The items of "Fenêtre" that name a window, without their "&N " prefix.
QStringList Listed(const QMenu& menu) {
    QStringList listed;
    for (const QAction* item : menu.actions())
        if (item->isCheckable()) listed << item->text().section(QLatin1Char(' '), 1);
    return listed;
}

} // namespace

class TestSeveralDocuments : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempDir> dir;
    std::unique_ptr<TTavorixMain> main;
    ScriptedMessages* messages = nullptr;

    QMdiArea& Area() { return *main->DocumentArea(); }
    QAction* Action(const char* name) { return main->findChild<QAction*>(QString::fromLatin1(name)); }
    void CheckChains(TChildSeqGen& window, const std::string& chains) {
        TSequenceSet& set = window.Set();
        for (int i = 0; i < set.Count(); ++i)
            set.Row(i).checked = chains.find(set.Sequence(i).chainId) != std::string::npos;
        window.Redraw();
    }
    std::vector<TChildSeqAlign*> AlignmentWindows() {
        std::vector<TChildSeqAlign*> windows;
        for (QMdiSubWindow* sub : Area().subWindowList())
            if (auto* window = qobject_cast<TChildSeqAlign*>(sub->widget())) windows.push_back(window);
        return windows;
    }

private slots:
    void init() {
        dir = std::make_unique<test::TempDir>();
        std::ofstream(dir->path() / "configtavorix.txt") << (dir->path() / "ouvrir").string() << "\n"
                                                         << dir->path().string() << "\n";
        main = std::make_unique<TTavorixMain>(dir->path());
        auto scriptedMessages = std::make_unique<ScriptedMessages>();
        messages = scriptedMessages.get();
        main->SetMessages(std::move(scriptedMessages));
        main->SetFileDialogs(std::make_unique<ScriptedFileDialogs>());
        main->resize(1000, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    void cleanup() {
        main.reset();
        dir.reset();
    }

    // Every file loaded is a window of its own, titled with the file's name,
    // none at the spot of another; the same file twice is told apart.
    void documentsOpenBesideEachOtherNamedByTheirFiles() {
        for (const char* file : {"pPCP1.edi", "globines.aln", "pax6.fasta", "pPCP1.edi"})
            main->OpenFiles({test::ExamplesDir() / file}, false);
        QVERIFY(messages->shown.empty());
        QCOMPARE(Titles(Area()), (QStringList{"Séquences — pPCP1.edi", "Alignement de Séquences — globines.aln",
                                              "Séquences — pax6.fasta", "Séquences — pPCP1.edi (2)"}));
        const QList<QMdiSubWindow*> subs = Area().subWindowList();
        for (int i = 0; i < subs.size(); ++i) {
            // Each title bar in sight, on a corner of its own.
            QVERIFY2(Area().viewport()->rect().contains(subs[i]->geometry().topLeft()),
                     qPrintable(subs[i]->windowTitle()));
            for (int j = 0; j < i; ++j)
                QVERIFY2(subs[i]->pos() != subs[j]->pos(), qPrintable(subs[i]->windowTitle()));
        }
        // The second window goes under the first, where there was room.
        QCOMPARE(subs[1]->y(), subs[0]->y() + subs[0]->height());
        // "Ajouter" fills the window in front, whose title stays.
        Area().setActiveSubWindow(subs[0]);
        main->OpenFiles({test::ExamplesDir() / "pax6.fasta"}, true);
        QCOMPARE(qobject_cast<TChildSeqGen*>(subs[0]->widget())->Set().Count(), 2);
        QCOMPARE(subs[0]->windowTitle(), QStringLiteral("Séquences — pPCP1.edi"));
        // Closing a window renumbers the others of the same name.
        subs[0]->close();
        QTRY_COMPARE(Titles(Area()), (QStringList{"Alignement de Séquences — globines.aln", "Séquences — pax6.fasta",
                                                  "Séquences — pPCP1.edi"}));
    }

    // "Fenêtre" lists the windows, checks the one in front, raises the one
    // chosen, and cascades and tiles them.
    void windowMenuListsRaisesCascadesAndTiles() {
        QMenu* menu = main->WindowMenu();
        QVERIFY(!Action("FenetresEnCascade")->isEnabled());
        QVERIFY(!Action("FenetresEnMosaique")->isEnabled());
        for (const char* file : {"pPCP1.edi", "globines.aln", "pax6.fasta"})
            main->OpenFiles({test::ExamplesDir() / file}, false);
        QCOMPARE(Action("FenetresEnCascade")->text(), QStringLiteral("Cascade"));
        QCOMPARE(Action("FenetresEnMosaique")->text(), QStringLiteral("Mosaïque"));
        QCOMPARE(Listed(*menu), Titles(Area()));
        QVERIFY(Action("Fenetre3")->isChecked()); // the last opened is in front
        QVERIFY(!Action("Fenetre3")->isEnabled());
        QCOMPARE(Action("Fenetre1")->text(), QStringLiteral("&1 Séquences — pPCP1.edi"));

        Action("Fenetre1")->trigger();
        QCOMPARE(Area().activeSubWindow(), Area().subWindowList().at(0));
        QCOMPARE(main->SequenceWindow()->Document(),
                 qobject_cast<TChildSeqGen*>(Area().subWindowList().at(0)->widget())->Document());
        QVERIFY(Action("Fenetre1")->isChecked());
        QVERIFY(!Action("Fenetre3")->isChecked());
        // Documents now go where the window in front is.
        main->OpenFiles({test::ExamplesDir() / "pax6.fasta"}, true);
        QCOMPARE(main->SequenceWindow()->Set().Count(), 2);

        Action("FenetresEnMosaique")->trigger();
        const QList<QMdiSubWindow*> subs = Area().subWindowList();
        for (int i = 0; i < subs.size(); ++i) {
            QVERIFY(Area().viewport()->rect().contains(subs[i]->geometry()));
            for (int j = 0; j < i; ++j)
                QVERIFY2(!subs[i]->geometry().intersects(subs[j]->geometry()), qPrintable(subs[i]->windowTitle()));
        }
        Action("FenetresEnCascade")->trigger();
        // Each one lower and further right than the one it covers: every title in sight.
        QList<QPoint> corners;
        for (const QMdiSubWindow* sub : Area().subWindowList())
            corners << sub->pos();
        std::sort(corners.begin(), corners.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
        for (int i = 1; i < corners.size(); ++i) {
            QVERIFY(corners[i].x() > corners[i - 1].x());
            QVERIFY(corners[i].y() > corners[i - 1].y());
        }
    }

    // Aligning chains of a PDB entry again opens a second alignment beside
    // the first, which keeps its rows and the row the user unchecked; the
    // comparisons kept from the second go to the entry's rows and are said.
    void pdbChainsAlignedTwiceKeepBothAlignments() {
        if (FindAlignerProgram().empty()) QSKIP("clustalw is not installed");
        main->OpenFiles({test::ExamplesDir() / "hemoglobine.pdb"}, false);
        TChildSeqGen* sequences = main->SequenceWindow();
        QVERIFY(sequences != nullptr);
        CheckChains(*sequences, "AB");
        Action("Alignement")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(AlignmentWindows().size() == 1 && !main->Workbench().Wait().Busy(), 60000);
        TChildSeqAlign* first = AlignmentWindows().front();
        first->View().SetChecked(1, false);
        CheckChains(*sequences, "AC");
        Action("Alignement")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(AlignmentWindows().size() == 2 && !main->Workbench().Wait().Busy(), 60000);
        QVERIFY2(messages->shown.empty(), messages->shown.empty() ? "" : messages->shown[0].text.c_str());
        TChildSeqAlign* second = AlignmentWindows().back();
        QVERIFY(first != second);
        QCOMPARE(first->Alignment().RowCount(), 2);
        QVERIFY(!first->Alignment().rows[1].checked);
        QCOMPARE(first->windowTitle(), QStringLiteral("Alignement de Séquences — hemoglobine.pdb"));
        QCOMPARE(second->windowTitle(), QStringLiteral("Alignement de Séquences — hemoglobine.pdb (2)"));
        QCOMPARE(Area().activeSubWindow()->widget(), second);

        test::WhenModal(nullptr, "OK"); // the comparison options
        second->Command(AlignCommand::KeepAsAnnotation)->trigger();
        const QString said = main->statusBar()->currentMessage();
        QVERIFY2(said.startsWith(QStringLiteral("Les comparaisons de 2 séquences (")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("ont été conservées comme annotation dans « Séquences — "
                                              "hemoglobine.pdb » : leurs régions identiques, équivalentes et "
                                              "apparentées y sont colorées.")),
                 qPrintable(said));
        QVERIFY(messages->shown.empty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    TestSeveralDocuments test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_several_documents.moc"
