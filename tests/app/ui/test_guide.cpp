// "Aide > Guide de Tavorix" and F1: the French guide shipped in the data
// folder opens in a help window, walks the four practicals, and every picture
// it shows is shipped beside it.
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/ui/guide_window.h"
#include "app/ui/tavorix_main.h"
#include "support/testsupport.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

class TestGuide : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The data folder of the sources, as an installed program has it.
        qputenv("TAVORIX_DATA", QByteArray(TAVORIX_SOURCE_DIR "/data"));
    }
    void init() { StartWorkbench(); }
    void cleanup() { StopWorkbench(); }

    void f1OpensTheGuideOnThePracticals() {
        QVERIFY(!GuideFile().empty());
        QTest::keyClick(main.get(), Qt::Key_F1);
        TGuideWindow& guide = *main->GuideWindow();
        QTRY_VERIFY(guide.isVisible());
        QCOMPARE(guide.windowTitle(), QStringLiteral("Guide de Tavorix"));
        QVERIFY(messages->shown.empty());
        const QString text = guide.Browser()->toPlainText();
        for (const char* heading : {"Une carte de restriction et son gel", "Aligner et comparer des globines",
                                    "Les effets d'une mutation", "Une figure pour une fiche d'exercice"})
            QVERIFY2(text.contains(QString::fromUtf8(heading)), heading);
        // Escape closes it, as it closes the other tool windows.
        guide.activateWindow();
        QTest::keyClick(&guide, Qt::Key_Escape);
        QTRY_VERIFY(!guide.isVisible());
    }

    void theMenuItemOpensItToo() {
        QAction* item = main->findChild<QAction*>(QStringLiteral("GuideDeTavorix"));
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(), QStringLiteral("Guide de Tavorix"));
        item->trigger();
        QTRY_VERIFY(main->GuideWindow()->isVisible());
    }

    void everyPictureOfTheGuideIsShipped() {
        const QString page = QString::fromStdString(test::ReadFile(GuideFile()));
        const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
        int pictures = 0;
        for (auto match = image.globalMatch(page); match.hasNext();) {
            const QString name = match.next().captured(1);
            QVERIFY2(std::filesystem::is_regular_file(GuideFile().parent_path() / name.toStdString()),
                     qPrintable(name));
            // Each is a screenshot of the README's, copied as it is.
            const auto original = std::filesystem::path(TAVORIX_SOURCE_DIR) / "docs" / name.toStdString();
            QVERIFY2(test::ReadFile(original) == test::ReadFile(GuideFile().parent_path() / name.toStdString()),
                     qPrintable(name));
            ++pictures;
        }
        QVERIFY(pictures > 0);
        // The window shows them: the document loaded every one as an image.
        main->GuideDeTavorixClick();
        QTextDocument* document = main->GuideWindow()->Browser()->document();
        for (auto match = image.globalMatch(page); match.hasNext();) {
            const QUrl url = document->baseUrl().resolved(QUrl(match.next().captured(1)));
            QVERIFY2(!document->resource(QTextDocument::ImageResource, url).isNull(), qPrintable(url.toString()));
        }
    }

    void aMissingGuideIsSaid() {
        qputenv("TAVORIX_DATA", QByteArray("/nonexistent"));
        if (!GuideFile().empty()) QSKIP("a guide lies in the start folder or beside the binary");
        main->GuideDeTavorixClick();
        qputenv("TAVORIX_DATA", QByteArray(TAVORIX_SOURCE_DIR "/data"));
        QCOMPARE(messages->shown.size(), std::size_t(1));
        QVERIFY(ToQString(messages->shown[0].text).startsWith(QStringLiteral("Le guide de Tavorix est introuvable")));
        QVERIFY(!main->GuideWindow()->isVisible());
    }
};

QTEST_MAIN(TestGuide)
#include "test_guide.moc"
