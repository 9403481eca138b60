// The road of a teacher with a plasmid from the field: pBAD30 (a GenBank
// entry of Biopython's test files) opened, an annotation added through the
// dialog, "Enregistrer", opened again: its thirteen features keep their
// qualifiers, and the new one is there with its type and name. Saving it
// under another name offers GenBank first, follows a typed extension, and
// asks before a format that would drop the annotations.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <filesystem>

#include "app/ui/tavorix_main.h"
#include "core/encoding.h"
#include "files/sequence_reader.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "support/testsupport.h"
#include "support/ui/when_modal.h"
#include "support/ui/workbench_under_test.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/qt_text.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

class TestFlatFileRoad : public QObject, public test::WorkbenchUnderTest {
    Q_OBJECT

    QAction* Action(const char* name) { return main->findChild<QAction*>(QString::fromLatin1(name)); }
    std::filesystem::path Copy(const char* fixture, const char* as) {
        const auto target = dir->path() / as;
        std::filesystem::copy_file(test::TestDataDir() / "files" / fixture, target);
        return target;
    }
    static std::string Qualifier(const TAnnotation& annotation, const std::string& name) {
        for (const TQualifier& qualifier : annotation.qualifiers)
            if (qualifier.name == name) return qualifier.value;
        return "(absent)";
    }

private slots:
    void init() { StartWorkbench(); }
    void cleanup() { StopWorkbench(); }

    void anAnnotationAddedToAGenBankEntryIsSavedBackWithEveryFeature() {
        const auto file = Copy("pbad30.gb", "pBAD30.gb");
        main->OpenFiles({file}, false);
        TChildSeqGen* window = main->SequenceWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->Set().Sequence(0).AnnotationCount(), 13);
        const std::vector<TAnnotation> before = window->Set().Sequence(0).annotations;
        window->Set().Row(0).checked = true;
        window->RowsChanged();
        test::WhenModal(
            [](QWidget* shown) {
                shown->findChild<QLineEdit*>(QStringLiteral("Nom"))->setText(QStringLiteral("site lac"));
                shown->findChild<QComboBox*>(QStringLiteral("Type"))->setCurrentText(QStringLiteral("protein_bind"));
                shown->findChild<QSpinBox*>(QStringLiteral("Debut"))->setValue(100);
                shown->findChild<QSpinBox*>(QStringLiteral("Fin"))->setValue(120);
            },
            "OK");
        window->Command(SeqCommand::AnnotationNew)->trigger();
        QCOMPARE(window->Set().Sequence(0).AnnotationCount(), 14);

        Action("Enregistrer")->trigger();
        QVERIFY(messages->shown.empty());
        QVERIFY(dialogs->filtersSeen.empty()); // written back without a dialog

        main->OpenFiles({file}, false);
        const TSequenceGen& again = main->SequenceWindow()->Set().Sequence(0);
        QCOMPARE(again.AnnotationCount(), 14);
        for (std::size_t i = 0; i < before.size(); ++i) {
            QCOMPARE(again.annotations[i].featureType, before[i].featureType);
            QCOMPARE(again.annotations[i].location, before[i].location);
            QVERIFY(again.annotations[i].qualifiers == before[i].qualifiers);
        }
        QCOMPARE(Qualifier(again.annotations[1], "note"), std::string("araC regulator of the arabinose BAD promoter"));
        const TAnnotation& added = again.annotations.back();
        QCOMPARE(added.featureType, std::string("protein_bind"));
        QCOMPARE(added.location, std::string("100..120"));
        QCOMPARE(Qualifier(added, "label"), std::string("site lac"));
        QVERIFY(again.circular);
    }

    void saveAsOffersTheFormatReadFirstAndAsksBeforeLosingAnnotations() {
        main->OpenFiles({Copy("pbad30.gb", "pBAD30.gb")}, false);
        TChildSeqGen* window = main->SequenceWindow();
        window->Set().Row(0).checked = true;
        // The first filter is GenBank; "copie.gb" under the edited file's
        // filter is still a GenBank file, not "copie.gb.edi".
        dialogs->saveAnswers = {SaveChoice{dir->path() / "copie.gb", 1}};
        Action("EnregistrerSous")->trigger();
        QVERIFY(dialogs->filtersSeen.back().starts_with("GenBank|*.gb|"));
        QVERIFY(std::filesystem::exists(dir->path() / "copie.gb"));
        QVERIFY(!std::filesystem::exists(dir->path() / "copie.gb.edi"));
        std::vector<TSequenceGen> records;
        QVERIFY(ReadSequenceFile(dir->path() / "copie.gb", 0, records).Ok());
        QCOMPARE(records.at(0).AnnotationCount(), 13);
        // The edited file keeps no annotation: the question names them, and
        // "Annuler" writes nothing.
        messages->answers = {false};
        dialogs->saveAnswers = {SaveChoice{dir->path() / "copie.edi", 1}};
        Action("EnregistrerSous")->trigger();
        QCOMPARE(messages->asked.size(), std::size_t(1));
        QVERIFY(messages->asked[0].find("pBAD30 : 13 annotations (P15A_ORI, araC") != std::string::npos);
        QVERIFY(!std::filesystem::exists(dir->path() / "copie.edi"));
    }

    void anEmptyFileSaysSo() {
        const auto empty = dir->path() / "vide.fasta";
        test::WriteFile(empty, "");
        main->OpenFiles({empty}, false);
        QCOMPARE(messages->shown.size(), std::size_t(1));
        QCOMPARE(messages->shown[0].text, Fr("Aucune séquence dans le fichier vide.fasta"));
        QVERIFY(main->SequenceWindow() == nullptr);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestFlatFileRoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_flat_file_road.moc"
