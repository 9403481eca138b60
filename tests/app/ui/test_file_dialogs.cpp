// The file dialogs: every kind of file the workbench reads is offered under
// "Courants" and in a filter of its own, with French names and plain
// patterns that still find every spelling of an extension; a title shows no
// accelerator mark.
#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <QTimer>

#include "app/ui/tavorix_main.h"
#include "support/testsupport.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

// The files one of the open dialog's filters shows in its folder, once the
// dialog has listed the folder.
QStringList ShownFiles(QFileDialog& dialog, int expected) {
    // The list is looked up by its object name; a dialog without it, or whose list has no model
    // yet, gives an empty list, which then fails the caller's comparison.
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (list == nullptr || list->model() == nullptr) return {};
    QStringList names;
    // qWaitFor keeps running events and polling until the listing reaches the expected count or
    // its timeout passes; the result is thrown away, so on a timeout the last listing is returned
    // and the caller's comparison shows what differs.
    static_cast<void>(QTest::qWaitFor([&] {
        names.clear();
        const QModelIndex root = list->rootIndex();
        // Rows are read under the list's root index, the folder on show, not under the model's own
        // root.
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            names << list->model()->index(row, 0, root).data().toString();
        return names.size() == expected;
    }));
    // Sorted so the comparison does not hang on the order the dialog lists in.
    names.sort();
    return names;
}

} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempDir> dir;

    // What the main window's "Charger des séquences" gives its open dialog.
    std::string OpenFilter() {
        // The pointer to the scripted dialogs is kept before ownership moves to the main window,
        // so the filter it was handed can still be read after the click; no dialog asked gives an
        // empty string.
        TTavorixMain main(dir->path());
        main.SetMessages(std::make_unique<ScriptedMessages>());
        auto dialogs = std::make_unique<ScriptedFileDialogs>();
        ScriptedFileDialogs* seen = dialogs.get();
        main.SetFileDialogs(std::move(dialogs));
        main.ChargerDesSequencesClick();
        return seen->filtersSeen.empty() ? std::string() : seen->filtersSeen.front();
    }

private slots:
    // Each test gets a fresh temporary folder, dropped again in cleanup.
    void init() { dir = std::make_unique<test::TempDir>(); }
    void cleanup() { dir.reset(); }

    void everyReadableKindHasItsFilterWithPlainPatterns() {
        const QStringList filters = QtNameFilters(OpenFilter());
        // "Courants (" is exactly ten characters, so the first filter must begin with that label
        // and its pattern list.
        QCOMPARE(filters.value(0).left(10), QStringLiteral("Courants ("));
        for (const QString& filter : filters) {
            // No bracket classes and a single parenthesised group per filter.
            QVERIFY2(!filter.contains(QLatin1Char('[')), qPrintable(filter));
            QVERIFY2(filter.count(QLatin1Char('(')) == 1, qPrintable(filter));
        }
        // Each kind, in "Courants" and under its own French name.
        const struct {
            const char* file;
            const char* filter;
        } kinds[] = {{"*.ADN", "ADN (*.ADN)"},
                     {"*.ARN", "ARN (*.ARN)"},
                     {"*.PRO", "Protéine (*.PRO)"},
                     {"*.edi", "Anagène (*.edi)"},
                     {"*.fasta", "FASTA (*.fasta *.fa *.fas *.fna *.faa)"},
                     {"*.Txt", "Texte FASTA (*.Txt)"},
                     {"*.gb", "GenBank (*.gb *.gbk *.gbff *.genbank)"},
                     {"*.embl", "EMBL (*.embl)"},
                     {"*.alg", "Alignement Anagène (*.alg)"},
                     {"*.aln", "Alignement ClustalW (*.aln)"},
                     {"*.pdb", "Structure PDB (*.pdb)"}};
        // Each kind must appear both as its own filter and, by its first pattern, inside
        // "Courants".
        for (const auto& kind : kinds) {
            QVERIFY2(filters.contains(QString::fromUtf8(kind.filter)), kind.filter);
            QVERIFY2(filters.front().contains(QString::fromUtf8(kind.file)), kind.file);
        }
        QCOMPARE(filters.back(), QStringLiteral("Tous (*.*)"));
    }

    void theOpenDialogFindsTheShippedExamplesUnderCourants() {
        // Examples and files of other spellings; the last one is no sequence.
        const QStringList files = {"HBB.FASTA",   "globines.aln", "hemoglobine.pdb", "mito.fa", "pPCP1.edi",
                                   "plasmide.gb", "souche.embl",  "saisie.Txt",      "x.ARN",   "notes.odt"};
        const std::filesystem::path folder = dir->path() / "dossier";
        std::filesystem::create_directories(folder);
        for (const QString& name : files)
            test::WriteFile(folder / name.toStdString(), ">x\nACGT\n");
        const std::string filter = OpenFilter();
        QStringList underCourants;
        QStringList underFasta;
        QString title;
        // OpenFiles blocks in the dialog's own event loop, so this zero-delay timer runs inside
        // it, reads the dialog and rejects it. Nine files are expected under "Courants", since
        // notes.odt matches no pattern; filter 5 is taken as the FASTA one, showing HBB.FASTA and
        // mito.fa.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            title = dialog->windowTitle();
            underCourants = ShownFiles(*dialog, files.size() - 1);
            dialog->selectNameFilter(QtNameFilters(filter).value(5));
            underFasta = ShownFiles(*dialog, 2);
            dialog->reject();
        });
        QtFileDialogs dialogs(nullptr);
        // A rejected dialog gives no files.
        QVERIFY(dialogs.OpenFiles(filter, folder).empty());
        QStringList expected = files.mid(0, files.size() - 1);
        expected.sort();
        QCOMPARE(underCourants, expected);
        QCOMPARE(underFasta, (QStringList{"HBB.FASTA", "mito.fa"}));
        QVERIFY(!title.contains(QLatin1Char('&')));
    }

    // A label that already carries its patterns keeps them once; a bare label like "Image PNG"
    // gets " (*.png)" added.
    void aLabelThatShowsItsPatternsKeepsThemOnce() {
        QCOMPARE(QtNameFilters("Document PDF (*.pdf)|*.pdf|Image PNG|*.png"),
                 (QStringList{"Document PDF (*.pdf)", "Image PNG (*.png)"}));
    }

    void aSaveDialogTitleShowsNoAcceleratorMark() {
        QString title;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) return;
            title = dialog->windowTitle();
            qobject_cast<QDialog*>(dialog)->reject();
        });
        QtFileDialogs dialogs(nullptr);
        // The title is given with an '&' mark; the dialog must show it without.
        QVERIFY(!dialogs.SaveFile("Image PNG|*.png", "&Enregistrer comme fichier d'image...").has_value());
        QCOMPARE(title, QStringLiteral("Enregistrer comme fichier d'image..."));
    }
};

QTEST_MAIN(TestFileDialogs)
#include "test_file_dialogs.moc"
