// "Alignement" as the window runs it, with fake aligners: how each run ends
// (the result, the dialog gone), the progress dialog's elapsed time, last
// output line and second pass of circular molecules, and the three ways to
// cancel (its "Annuler", Escape in it, the main window's cancel request),
// each ending the aligner's whole process group.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <fstream>

#include "align/ui/aligner_progress.h"
#include "align/ui/aligner_run.h"
#include "core/sequence_set.h"
#include "support/testsupport.h"

using namespace tavorix;

namespace {

// Two rows, which the fake aligners answer under the names they are sent
// ("seq1" and "seq2", see common.sh).
TSequenceSet TwoRows(bool circular = false) {
    TSequenceSet set;
    for (const auto& [name, residues] : {std::pair{"a", "ACGTACGTACGGTTAA"}, std::pair{"b", "ACGAACGTACGGTTAA"}}) {
        TSequenceGen sequence;
        sequence.name = name;
        sequence.residues = residues;
        sequence.SetType(SequenceType::Dna5to3);
        sequence.circular = circular;
        set.FillRow(set.Count(), sequence);
    }
    set.CheckAll(true);
    return set;
}

std::string FakeAligner(const char* name) { return (test::TestDataDir() / "fake_aligners" / name).string(); }

// A process that ended but was not yet reaped (a zombie) counts as gone.
bool Alive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t state = text.rfind(')');
    return state != std::string::npos && state + 2 < text.size() && text[state + 2] != 'Z';
}

QString LabelText(TAlignerProgress* dialog, const char* name) {
    return dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

} // namespace

Q_DECLARE_METATYPE(tavorix::AlignReason)

class TestAlignerRun : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempDir> dir;
    std::unique_ptr<QWidget> mainWindow;

    std::unique_ptr<TAlignerRun> NewRun(const std::string& program) {
        return std::make_unique<TAlignerRun>(program, dir->path(), dir->path(), mainWindow.get());
    }
    // A fake aligner written for one test.
    std::string Script(const char* name, const std::string& body) {
        const auto path = dir->path() / name;
        test::WriteFile(path, "#!/bin/sh\ninput=\"${1#-INFILE=}\"\nresult=\"${input%.*}.aln\"\necho $$ > \"" +
                                  (dir->path() / "fake_aligner.pid").string() + "\"\n" + body);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path.string();
    }
    pid_t AlignerPid() {
        const auto pidFile = dir->path() / "fake_aligner.pid";
        if (!QTest::qWaitFor([&] { return std::filesystem::exists(pidFile) && std::filesystem::file_size(pidFile); }))
            return -1;
        return std::stoi(test::ReadFile(pidFile));
    }

private slots:
    void init() {
        dir = std::make_unique<test::TempDir>();
        mainWindow = std::make_unique<QWidget>();
        mainWindow->resize(400, 300);
        mainWindow->show();
    }
    void cleanup() {
        mainWindow.reset();
        dir.reset();
    }

    void eachRunEndsWithItsResultAndTheDialogGone_data() {
        QTest::addColumn<QString>("aligner");
        QTest::addColumn<AlignReason>("reason");
        QTest::addColumn<int>("rows");
        QTest::newRow("aligns") << "aligns.sh" << AlignReason::Aligned << 2;
        QTest::newRow("floods its outputs") << "floods.sh" << AlignReason::Aligned << 2;
        QTest::newRow("crashes") << "crashes.sh" << AlignReason::AlignerFailed << 0;
        QTest::newRow("writes nothing") << "writes_nothing.sh" << AlignReason::NoResult << 0;
        QTest::newRow("leaves a row out") << "fewer_rows.sh" << AlignReason::NotTheInputRows << 0;
        QTest::newRow("not found") << "absent_aligner" << AlignReason::AlignerNotFound << 0;
    }
    void eachRunEndsWithItsResultAndTheDialogGone() {
        QFETCH(QString, aligner);
        QFETCH(AlignReason, reason);
        QFETCH(int, rows);
        TSequenceSet set = TwoRows();
        auto run = NewRun(FakeAligner(aligner.toLatin1().constData()));
        QSignalSpy finished(run.get(), &TAlignerRun::finished);
        run->Start(set);
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(run->Job().Result().reason, reason);
        QCOMPARE(reason == AlignReason::Aligned, run->Job().Result().text.empty());
        QCOMPARE(run->Job().TakeAlignment().RowCount(), rows);
        QVERIFY(!run->Dialog()->isVisible());
        QVERIFY(!finished.wait(100)); // once only
    }

    // The dialog shows the time gone by and the aligner's last line; the
    // second pass of circular molecules is named, and its aligner watched
    // as closely as the first.
    void progressShowsTimeLastLineAndSecondPass() {
        const std::string aligner = Script("two_passes.sh", R"(if head -n 1 "$input" | grep -q CLUSTAL; then
  echo "Start of Multiple Alignment"
  sleep 0.6
  printf 'CLUSTAL W (1.83)\n\n\nseq1   ACGTACGTACGGTTAA\nseq2   ACGAACGTACGGTTAA\n' > "$result"
else
  echo "Start of Pairwise alignments"
  printf 'CLUSTAL W (1.83)\n\n\nseq1   ACGTACGTACGGTTAA--\nseq2   --ACGAACGTACGGTTAA\n' > "$result"
fi
)");
        TSequenceSet set = TwoRows(true);
        auto run = NewRun(aligner);
        QSignalSpy finished(run.get(), &TAlignerRun::finished);
        run->Start(set);
        TAlignerProgress* dialog = run->Dialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Alignement en cours"));
        QTRY_VERIFY_WITH_TIMEOUT(LabelText(dialog, "TempsEcoule").contains(QStringLiteral("second passage")), 10000);
        QVERIFY(LabelText(dialog, "TempsEcoule").startsWith(QStringLiteral("Temps écoulé : ")));
        // The stage in French, not the aligner's English line.
        QTRY_COMPARE(LabelText(dialog, "DerniereLigne"), QStringLiteral("Alignement multiple"));
        QVERIFY(finished.wait(10000));
        QCOMPARE(run->Job().Result().reason, AlignReason::Aligned);
        const TAlignment alignment = run->Job().TakeAlignment();
        QCOMPARE(alignment.RowCount(), 2);
        QVERIFY(alignment.rows[0].circular && alignment.rows[1].circular);
        QCOMPARE(alignment.rows[1].label, std::string("b"));
    }

    // "Annuler", Escape in the dialog and the main window's cancel request
    // each end the aligner, even one that ignores the polite request.
    void everyCancelEndsTheAligner_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Annuler") << 0;
        QTest::newRow("Echap dans le dialogue") << 1;
        QTest::newRow("Echap dans la fenêtre principale") << 2;
    }
    void everyCancelEndsTheAligner() {
        QFETCH(int, way);
        const std::string aligner = Script("hangs_with_a_child.sh", R"(trap '' TERM
echo "Start of Pairwise alignments"
sleep 1000 &
echo $! > "$input.child"
wait
)");
        TSequenceSet set = TwoRows();
        auto run = NewRun(aligner);
        bool cancelRequested = false;
        run->cancelRequested = [&cancelRequested] { return cancelRequested; };
        QSignalSpy finished(run.get(), &TAlignerRun::finished);
        run->Start(set);
        const pid_t pid = AlignerPid();
        QVERIFY(pid > 0);
        const auto childFile = dir->path() / "tempo.txt.child";
        QTRY_VERIFY(std::filesystem::exists(childFile) && std::filesystem::file_size(childFile) > 0);
        const pid_t child = std::stoi(test::ReadFile(childFile));
        TAlignerProgress* dialog = run->Dialog();
        QTRY_COMPARE(LabelText(dialog, "DerniereLigne"), QStringLiteral("Alignement des paires"));
        QVERIFY(Alive(pid) && Alive(child));
        switch (way) {
        case 0:
            dialog->findChild<QPushButton*>(QStringLiteral("Annuler"))->click();
            break;
        case 1:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        default:
            cancelRequested = true;
        }
        QVERIFY(finished.wait(5000));
        QCOMPARE(run->Job().Result().reason, AlignReason::Cancelled);
        QVERIFY(run->Job().Result().text.empty()); // nothing to tell: the user asked
        QTRY_VERIFY(!Alive(pid));
        QTRY_VERIFY(!Alive(child)); // what it started went with it
        QVERIFY(!dialog->isVisible());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestAlignerRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_aligner_run.moc"
