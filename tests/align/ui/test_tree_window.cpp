// The window "Arbre phylogénétique": the tree drawn, the method and outgroup
// choices, every file "Enregistrer l'arbre..." writes read back, "Copier",
// "Envoyer dans la feuille de dessin", a refusal shown, every control named;
// and the road from the information window, whose choices the tree follows.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "align/ui/inform_align.h"
#include "align/ui/tree_window.h"
#include "core/data_files.h"
#include "core/encoding.h"
#include "support/testsupport.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

// The 5S ribosomal RNA table of the classic UPGMA example.
DistanceMatrix FiveS() {
    // Names are given once, and the loop below fills every cell, both triangles and the zero
    // diagonal, so the matrix is symmetric because the table is.
    DistanceMatrix matrix({"B.subtilis", "B.stearo", "L.viridescens", "A.modicum", "M.luteus"});
    const double rows[5][5] = {
        {0, 17, 21, 31, 23}, {17, 0, 30, 34, 21}, {21, 30, 0, 28, 39}, {31, 34, 28, 0, 43}, {23, 21, 39, 43, 0}};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            matrix.Set(i, j, rows[i][j]);
    return matrix;
}

// Finds the group box by object name and returns the index-th radio button below it, in the order
// findChildren returns them; no null check is made, so the group and index must exist.
QRadioButton* Radio(QWidget& window, const char* group, int index) {
    return window.findChild<QGroupBox*>(QString::fromLatin1(group))->findChildren<QRadioButton*>().at(index);
}

// Returns the button with that object name, or null if the window has none; callers click the
// result directly.
QAbstractButton* Button(QWidget& window, const char* name) {
    return window.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

} // namespace

// QTest runs each private slot as one test and calls init before each; the ScriptedMessages member
// collects every message the windows show.
class TestTreeWindow : public QObject {
    Q_OBJECT
    ScriptedMessages messages;

    // Every window built here reports through the fixture's messages, because the provider lambda
    // returns that member by reference. The drawing sink is installed only when a vector is
    // passed, and each send appends one batch of placed objects to it. The caller owns the
    // returned window.
    TTreeWindow* NewWindow(std::vector<std::vector<TPlacedDessin>>* sent = nullptr) {
        auto* window = new TTreeWindow([this]() -> UserMessages& { return messages; });
        if (sent)
            window->SetDrawingSink([sent](const std::vector<TPlacedDessin>& objects) { sent->push_back(objects); });
        return window;
    }

private slots:
    // Drops what the previous test left, so checks such as "no message" or "exactly one error"
    // count only the current test.
    void init() { messages.shown.clear(); }

    void theTreeIsDrawnAndFollowsTheChoices() {
        std::unique_ptr<TTreeWindow> window(NewWindow());
        window->ShowDistances(FiveS(), "nombres de différences");
        window->show();
        QVERIFY(window->View().HasTree());
        const QImage picture = window->Picture();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() > 400 && picture.height() > 5 * 26);
        // The canvas exposes the current Newick string as its accessible description, so the tree
        // is also available as text.
        auto* canvas = window->findChild<QWidget*>(QStringLiteral("Arbre"));
        QCOMPARE(canvas->accessibleDescription(), ToQString(window->View().Newick()));

        Button(*window, "UPGMA")->click();
        QCOMPARE(window->View().Method(), TreeMethod::Upgma);
        // UPGMA on the table: B.subtilis and B.stearo join at 17, height 8.5. M.luteus is then
        // nearest at (23+21)/2 = 22, height 11, branch 2.5. L.viridescens and A.modicum join at
        // 28, height 14. The two clusters meet at (21+31+30+34+39+43)/6 = 33, height 16.5, giving
        // branches 5.5 and 2.5.
        QCOMPARE(QString::fromStdString(window->View().Newick()),
                 QStringLiteral("(((B.subtilis:8.5,B.stearo:8.5):2.5,M.luteus:11):5.5,"
                                "(L.viridescens:14,A.modicum:14):2.5);"));
        auto* outgroup = window->findChild<QComboBox*>(QStringLiteral("GroupeExterieur"));
        QVERIFY(!outgroup->isEnabled()); // UPGMA places its own root
        Button(*window, "NJ")->click();
        QVERIFY(outgroup->isEnabled());
        // The combo holds one entry before the five names; index 0 clears the outgroup, as the end
        // of this test checks.
        QCOMPARE(outgroup->count(), 6);
        outgroup->setCurrentIndex(outgroup->findText(QStringLiteral("M.luteus")));
        QCOMPARE(window->View().Outgroup(), std::optional<std::string>("M.luteus"));
        // Rooting on M.luteus puts it first in the Newick string, and the description label names
        // the branch chosen.
        QVERIFY(QString::fromStdString(window->View().Newick()).startsWith(QStringLiteral("(M.luteus:")));
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("Description"))
                    ->text()
                    .contains(QStringLiteral("racine sur la branche de M.luteus")));
        outgroup->setCurrentIndex(0);
        QCOMPARE(window->View().Outgroup(), std::nullopt);
    }

    void everyFileIsWrittenAndReadsBack_data() {
        // Each row gives the name typed in the save dialog and the filter index chosen there;
        // TreeSavePath below computes the path actually written from both.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::newRow("Newick") << QStringLiteral("arbre.nwk") << 0;
        // A bare name takes its extension from filter 1.
        QTest::newRow("SVG, extension from the filter") << QStringLiteral("arbre") << 1;
        QTest::newRow("PNG") << QStringLiteral("arbre.png") << 2;
        // Uppercase ".PDF" is typed while filter 0 is chosen; the switch below follows
        // TreeFormatForPath of the written path, not the filter index.
        QTest::newRow("PDF") << QStringLiteral("arbre.PDF") << 0;
    }
    void everyFileIsWrittenAndReadsBack() {
        QFETCH(QString, name);
        QFETCH(int, filter);
        test::TempDir dir;
        std::unique_ptr<TTreeWindow> window(NewWindow());
        window->ShowDistances(FiveS(), {});
        auto dialogs = std::make_unique<ScriptedFileDialogs>();
        // The scripted dialog answers the one save request with this path and filter, so
        // EnregistrerArbreClick runs without a real dialog.
        dialogs->saveAnswers.push_back(SaveChoice{dir / name.toStdString(), filter});
        window->SetFileDialogs(std::move(dialogs));
        window->EnregistrerArbreClick();
        // A successful save shows no message at all.
        QVERIFY(messages.shown.empty());
        const std::filesystem::path written = TreeSavePath(dir / name.toStdString(), filter);
        const std::string bytes = test::ReadFile(written);
        // The optional format is dereferenced without a check, so every written path must map to a
        // known format.
        switch (*TreeFormatForPath(written)) {
        case TreeFileFormat::Newick:
            // A Newick file holds exactly the window's Newick string followed by one newline.
            QCOMPARE(QString::fromStdString(bytes), QString::fromStdString(window->View().Newick() + "\n"));
            break;
        case TreeFileFormat::Svg: {
            // The SVG is rasterised by the external rsvg-convert in /usr/bin, which must be
            // installed; status 0 means the conversion succeeded.
            const test::ProcessResult png =
                test::RunProgram("/usr/bin/rsvg-convert", {"-o", (dir / "from_svg.png").string(), written.string()});
            QCOMPARE(png.status, 0);
            const QImage read(QString::fromStdString((dir / "from_svg.png").string()));
            // The SVG gives its size in millimetres.
            QVERIFY(std::abs(read.width() - window->Picture().width()) <= 1);
            QVERIFY(std::abs(read.height() - window->Picture().height()) <= 1);
            QVERIFY(QString::fromStdString(bytes).contains(QStringLiteral("L.viridescens"))); // text, not a picture
            break;
        }
        case TreeFileFormat::Png: {
            const QImage read(QString::fromStdString(written.string()));
            // The PNG must match the window's picture pixel for pixel; both are converted to
            // ARGB32 first, so different storage formats cannot make equal pixels compare unequal.
            QCOMPARE(read.size(), window->Picture().size());
            QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
                     window->Picture().convertToFormat(QImage::Format_ARGB32));
            break;
        }
        case TreeFileFormat::Pdf:
            // Only the PDF header is checked.
            QVERIFY(bytes.starts_with("%PDF"));
            break;
        }
    }

    void aFailedSaveSaysWhy() {
        std::unique_ptr<TTreeWindow> window(NewWindow());
        window->ShowDistances(FiveS(), {});
        auto dialogs = std::make_unique<ScriptedFileDialogs>();
        // The folder does not exist, so the write fails, and exactly one message with the error
        // icon must be shown.
        dialogs->saveAnswers.push_back(SaveChoice{"/nonexistent-folder/arbre.nwk", 0});
        window->SetFileDialogs(std::move(dialogs));
        window->EnregistrerArbreClick();
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Error);
    }

    void copyAndSendToTheSheet() {
        std::vector<std::vector<TPlacedDessin>> sent;
        std::unique_ptr<TTreeWindow> window(NewWindow(&sent));
        window->ShowDistances(FiveS(), {});
        // Copying puts both the Newick text and an image of the tree on the system clipboard.
        window->CopierClick();
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), ToQString(window->View().Newick()));
        QVERIFY(copied->hasImage());
        Button(*window, "EnvoyerDansLaFeuille")->click();
        // One click gives exactly one batch to the sink.
        QCOMPARE(sent.size(), std::size_t(1));
        int names = 0;
        // The leaf label M.luteus must arrive as exactly one text object among the objects of that
        // batch.
        for (const TPlacedDessin& object : sent[0])
            names += object.dessin.kind == kDessinText && object.dessin.lines == std::vector<std::string>{"M.luteus"};
        QCOMPARE(names, 1);
    }

    void aRefusalLeavesNoTreeAndNoCommand() {
        std::unique_ptr<TTreeWindow> window(NewWindow());
        // A failure leaves no tree, disables the three commands that need one, and shows its
        // message word for word in the description label.
        window->ShowFailure(Fr("La distance entre a et b n'est pas calculable (NC)."));
        QVERIFY(!window->View().HasTree());
        for (const char* name : {"EnregistrerArbre", "Copier", "EnvoyerDansLaFeuille"})
            QVERIFY2(!Button(*window, name)->isEnabled(), name);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Description"))->text(),
                 QStringLiteral("La distance entre a et b n'est pas calculable (NC)."));
    }

    // The information window opens the tree of its table, which follows its
    // choices; a pair the table cannot compute leaves no tree and is named.
    void theInformationWindowOpensATreeThatFollowsItsChoices() {
        TInformAlign window;
        TAlignment alignment;
        // Four rows of 20 bases: beta differs from alpha in the last three positions (CGT against
        // AAA), gamma differs in the fourth, and delta is all N.
        alignment.AddRow("alpha", "ACGTACGTACGTACGTACGT");
        alignment.AddRow("beta", "ACGTACGTACGTACGTAAAA");
        alignment.AddRow("gamma", "ACGAACGTACGTACGTACGT");
        alignment.AddRow("delta", "NNNNNNNNNNNNNNNNNNNN");
        // The comparison line is rebuilt after the rows are added and before Prepare reads the
        // alignment.
        alignment.RebuildComparisonLine();
        QVERIFY(window.Prepare(alignment, messages));
        // Triggering the menu item opens the tree window, which the information window keeps and
        // returns through TreeWindow.
        window.MenuItem("ArbrePhylogenetique")->trigger();
        TTreeWindow* tree = window.TreeWindow();
        QVERIFY(tree != nullptr && tree->isVisible());
        QVERIFY(tree->View().HasTree());
        QCOMPARE(tree->View().Distances().names, (std::vector<std::string>{"alpha", "beta", "gamma", "delta"}));
        // Alpha and beta differ at 3 of the 20 positions.
        QCOMPARE(tree->View().Distances().At(0, 1), 3.0);
        Radio(window, "CalculDes", 1)->click(); // "ressemblances": the tree keeps the differences
        QCOMPARE(tree->View().Distances().At(0, 1), 3.0);
        Radio(window, "En", 1)->click(); // "pourcentages"
        // In percentages the same pair gives 3 / 20 × 100 = 15.
        QCOMPARE(tree->View().Distances().At(0, 1), 15.0);
        Radio(window, "CalculDes", 0)->click();
        Radio(window, "Correction", 1)->click(); // Kimura is undefined against delta
        // No tree remains, and Problem must name the pair and NC.
        QVERIFY(!tree->View().HasTree());
        const QString problem = ToQString(tree->View().Problem());
        QVERIFY2(problem.contains(QStringLiteral("alpha")) && problem.contains(QStringLiteral("delta")) &&
                     problem.contains(QStringLiteral("NC")),
                 qPrintable(problem));
        Radio(window, "Correction", 0)->click();
        // Going back to no correction brings the tree back, so a refusal lasts only as long as the
        // choice that caused it.
        QVERIFY(tree->View().HasTree());
    }

    void everyControlIsNamed() {
        std::unique_ptr<TTreeWindow> window(NewWindow());
        window->ShowDistances(FiveS(), {});
        window->show();
        // The window needs an accessible name, and every button needs visible text. Combo boxes,
        // scroll bars and scroll areas, which show no label of their own, each need an accessible
        // name; a failure reports the widget's object name.
        QVERIFY(!window->accessibleName().isEmpty());
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            QVERIFY2(!button->text().isEmpty(), qPrintable(button->objectName()));
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (qobject_cast<QComboBox*>(widget) || qobject_cast<QScrollBar*>(widget) ||
                qobject_cast<QScrollArea*>(widget))
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("Arbre"))->accessibleName(), QStringLiteral("Arbre"));
    }
};

int main(int argc, char** argv) {
    // The QApplication must exist before any test creates a widget or uses the clipboard.
    QApplication app(argc, argv);
    SetProgramPath(argv[0]); // the information window's template is found in build/share/tavorix
    TestTreeWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_tree_window.moc"
