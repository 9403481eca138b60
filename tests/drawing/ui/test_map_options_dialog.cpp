// The map display options dialog and the labels it puts on the sheet.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "core/text_contrast.h"
#include "drawing/ui/choix_aff_seq.h"
#include "drawing/ui/feuille_dessin.h"
#include "drawing/ui/sheet_canvas.h"
#include "support/ui/when_modal.h"
#include "ui_common/qt_user_messages.h"

using namespace tavorix;

namespace {

// Builds a circular pPCP1 of 9612 bases with two annotations, "pla" and "pim", on the same range
// and colour; withEnzymes adds EcoRI, shown, cutting at 2000 and 7000.
TInFoSequence Plasmid(bool withEnzymes) {
    TInFoSequence info;
    info.name = "pPCP1";
    info.length = 9612;
    info.circular = true;
    TAnnotation pla;
    pla.label = "pla";
    pla.first = 100;
    pla.last = 1000;
    pla.colour = 0xFF0000C0;
    // pim is a copy of pla, so the two annotations differ only by their label.
    TAnnotation pim = pla;
    pim.label = "pim";
    info.annotations = {pla, pim};
    if (withEnzymes) {
        TCoupEnzR ecori;
        ecori.Nom = "EcoRI";
        ecori.PosCoupures = {2000, 7000};
        // NbCoupures is kept equal to the number of positions in PosCoupures.
        ecori.NbCoupures = 2;
        ecori.Affichee = true;
        ecori.Couleur = 0xFF008C00;
        info.enzymes = {ecori};
    }
    return info;
}

// Finds a descendant widget by its object name; findChild gives nullptr when none matches, and the
// calls that follow would then fail.
template <typename T> T* Child(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

class TestMapOptionsDialog : public QObject {
    Q_OBJECT
    ScriptedMessages messages;

private slots:
    // Opens the dialog on a snapshot without enzymes, edits it through its widgets, and checks
    // that OK returns the changed copy while "Annuler" returns nothing.
    void showsOnlyThePanelsTheSnapshotNeedsAndWritesAtOnce() {
        TChoixAffSeq dialog;
        dialog.SetColourChooser([](std::uint32_t) { return std::optional<std::uint32_t>(0x00FF0000); });
        test::WhenModal(
            [](QWidget* shown) {
                QCOMPARE(shown->windowTitle(), QStringLiteral("Choix d'affichage de la séquence pPCP1"));
                // Plasmid(false) has no enzymes, so the enzyme panel stays hidden while the
                // annotation panel shows.
                QVERIFY(!Child<QWidget>(shown, "PanelEnz")->isVisible());
                QVERIFY(Child<QWidget>(shown, "PanelAnnot")->isVisible());
                QVERIFY(!Child<QWidget>(shown, "PanChComp")->isVisible());
                // From the start the swatch names a real choice: the first annotation.
                QCOMPARE(Child<QLabel>(shown, "LNom")->text(), QStringLiteral("pla"));
                QCOMPARE(Child<QCheckBox>(shown, "AffichLegAnnot")->text(), QStringLiteral("Afficher le nom (pla)"));
                // pla is still the current annotation, so the chosen colour lands on
                // annotations[0].
                Child<QPushButton>(shown, "Couleur")->click();
                auto* annotations = Child<QListWidget>(shown, "Annotations");
                // Unchecking pim also makes it the current annotation; its unchecked state comes
                // back as shown = 0.
                annotations->item(1)->setCheckState(Qt::Unchecked);
                QCOMPARE(Child<QLabel>(shown, "LNom")->text(), QStringLiteral("pim"));
                // The name box and the offset now apply to pim, so they come back on
                // annotations[1].
                Child<QCheckBox>(shown, "AffichLegAnnot")->setChecked(true);
                Child<QSpinBox>(shown, "Decalage")->setValue(12);
                // AfficherNom is the sequence's own option, read back as edited->showName.
                Child<QCheckBox>(shown, "AfficherNom")->setChecked(true);
            },
            "OK");
        // Ask shows the dialog modally and returns an edited copy only when it is closed with OK.
        const auto edited = dialog.Ask(Plasmid(false));
        QVERIFY(edited.has_value());
        QCOMPARE(int(edited->annotations[1].shown), 0);
        QCOMPARE(int(edited->annotations[1].showName), 1);
        QCOMPARE(edited->annotations[1].offset, 12);
        QCOMPARE(edited->annotations[0].colour, 0xFFFF0000u);
        QVERIFY(edited->showName);

        // This time the change is cancelled, so Ask gives no value at all, not even the unchanged
        // snapshot.
        test::WhenModal([](QWidget* shown) { Child<QCheckBox>(shown, "AfficherNom")->setChecked(false); }, "Annuler");
        QVERIFY(!dialog.Ask(*edited).has_value());
    }

    // Drives the same dialog through the sheet's right-click menu and checks the name labels it
    // attaches to the map.
    void choixDAffichageAddsTheLabelsAttachedToTheMap() {
        TFeuilleDessin sheet([this]() -> UserMessages& { return messages; });
        sheet.resize(900, 650);
        // The returned id identifies the map in the model queries below.
        const int map = sheet.AddSequenceMap(Plasmid(true), 300, 300);
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        // The point (150, 150) lies inside the 300 × 300 map, so the pop-up offers the map's own
        // commands.
        QTest::mousePress(sheet.Canvas(), Qt::RightButton, {}, {150, 150});
        QAction* choice = sheet.LastPopUp()->findChild<QAction*>(QStringLiteral("ChoixDAffichage"));
        QVERIFY(choice != nullptr);
        test::WhenModal(
            [](QWidget* shown) {
                // Plasmid(true) carries EcoRI, so the enzyme panel shows this time.
                QVERIFY(Child<QWidget>(shown, "PanelEnz")->isVisible());
                // "Afficher le nom" under the list says which enzyme it is for.
                QCOMPARE(Child<QCheckBox>(shown, "AffichNomEnz")->text(), QStringLiteral("Afficher le nom (EcoRI)"));
                QCOMPARE(Child<QLabel>(shown, "LNom")->text(), QStringLiteral("EcoRI"));
                Child<QCheckBox>(shown, "AfficherNom")->setChecked(true);
                Child<QCheckBox>(shown, "AffichNomEnz")->setChecked(true);
            },
            "OK");
        // Triggering the action runs the dialog, which the WhenModal script above answers.
        choice->trigger();
        TFeuilleModele& model = sheet.Model();
        QVERIFY(model.MapAt(map)->info.showName);
        // Two labels are expected: the sequence name first, then the enzyme name.
        const std::vector<int> labels = model.AttachedFrames(map);
        QCOMPARE(labels.size(), std::size_t{2});
        QCOMPARE(model.DessinAt(labels[0])->lines, std::vector<std::string>{"pPCP1"});
        QCOMPARE(model.DessinAt(labels[1])->lines, std::vector<std::string>{"EcoRI"});
        // The enzyme's green, shaded where needed to read on the white sheet.
        QCOMPARE(model.DessinAt(labels[1])->colour, ReadableOn(0xFFFFFFFFu, 0xFF008C00u));
        QVERIFY(ContrastRatio(model.DessinAt(labels[1])->colour, 0xFFFFFFFFu) >= kReadableContrast);
        // EcoRI's name sits by its first cut (2000 of 9612, right of the circle), not at the corner.
        QVERIFY(model.FrameRect(labels[1]).left > 250);
        QVERIFY(model.FrameRect(labels[1]).top < 150);

        // "Annuler" keeps the map's options.
        test::WhenModal([](QWidget* shown) { Child<QCheckBox>(shown, "AfficherNom")->setChecked(false); }, "Annuler");
        // The map is selected again before the sheet's own ChoixDAffichage action is triggered.
        model.Select(map);
        sheet.findChild<QAction*>(QStringLiteral("ChoixDAffichage"))->trigger();
        QVERIFY(model.MapAt(map)->info.showName);
        // Three items, the map and its two labels, show that the cancelled dialog added no label.
        QCOMPARE(model.ItemCount(), 3);
    }
};

QTEST_MAIN(TestMapOptionsDialog)
#include "test_map_options_dialog.moc"
