/*
 * Tests TMapOptions, the state behind a sequence's display-options dialog, built from a
 * TInFoSequence whose edited form is read back through Snapshot(). Which panels show and how tall
 * the dialog is follow from what the sequence holds. Selecting a line makes it current, and the
 * offset, arrow, limits and legend setters then act on it. SetColour acts on whichever list,
 * enzymes or annotations, was used last, and that list can be handed to the next dialog.
 */
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "drawing/map_options.h"

namespace tavorix {
namespace {

TInFoSequence TwoAnnotations() {
    TInFoSequence info;
    info.name = "pPCP1";
    info.length = 9612;
    TAnnotation pla;
    pla.label = "pla";
    pla.colour = 0xFF0000FF;
    // Copying pla gives pim the same colour, so only the label tells the two apart.
    TAnnotation pim = pla;
    pim.label = "pim";
    info.annotations = {pla, pim};
    return info;
}

TInFoSequence WithEnzymes() {
    TInFoSequence info = TwoAnnotations();
    TCoupEnzR ecori;
    ecori.Nom = "EcoRI";
    ecori.Couleur = 0xFF00FF00;
    TCoupEnzR bamhi = ecori;
    bamhi.Nom = "BamHI";
    info.enzymes = {ecori, bamhi};
    return info;
}

TEST(MapOptions, PanelsFollowWhatTheSnapshotHolds) {
    const TMapOptions options(TwoAnnotations());
    EXPECT_EQ(options.Caption(), Fr("Choix d'affichage de la séquence pPCP1"));
    EXPECT_FALSE(options.EnzymePanelShown());
    EXPECT_TRUE(options.AnnotationPanelShown());
    EXPECT_FALSE(options.ComparisonPanelShown());
    // With enzymes hidden and no comparison the height is 487; the comparison panel adds 38,
    // giving 525 below.
    EXPECT_EQ(options.DialogHeight(), 487);
    // With no enzymes there is no current enzyme, while the first annotation is current from the
    // start.
    EXPECT_EQ(options.CurrentEnzyme(), -1);
    EXPECT_EQ(options.CurrentAnnotation(), 0);

    TInFoSequence compared = TwoAnnotations();
    compared.comparison.BuildComparison("ACGT", "**..");
    EXPECT_TRUE(TMapOptions(compared).ComparisonPanelShown());
    EXPECT_EQ(TMapOptions(compared).DialogHeight(), 525);
}

TEST(MapOptions, UntickingALineClearsItsShownFlagAtOnce) {
    TMapOptions options(TwoAnnotations());
    options.SelectAnnotation(1, false);
    EXPECT_EQ(options.Snapshot().annotations[1].shown, 0);
    EXPECT_EQ(options.Snapshot().annotations[0].shown, 1);
    EXPECT_EQ(options.CurrentName(), "pim");
    options.SetAnnotationOffset(80);
    options.SetAnnotationArrow(2);
    options.SetAnnotationLimits(true);
    options.SetAnnotationLegend(true);
    const TAnnotation& pim = options.Snapshot().annotations[1];
    // The offset of 80 asked for is stored as 50, so the setter caps it.
    EXPECT_EQ(pim.offset, 50);
    EXPECT_EQ(pim.arrow, 2);
    EXPECT_EQ(pim.limits, 1);
    EXPECT_EQ(pim.showName, 1);
    options.SelectAnnotation(7, true); // no such line
    // An index past the two lines leaves the current annotation where it was.
    EXPECT_EQ(options.CurrentAnnotation(), 1);
}

TEST(MapOptions, TheSwatchEditsTheListUsedLastAndTheFirstEnzymeBefore) {
    TMapOptions options(WithEnzymes());
    // At first the swatch names and colours the first enzyme, a real choice.
    EXPECT_EQ(options.CurrentName(), options.Snapshot().enzymes[0].Nom);
    EXPECT_EQ(options.CurrentColour(), 0xFF00FF00u);
    // A colour without alpha is stored opaque: 0x123456 becomes 0xFF123456, and the annotation
    // keeps its own colour.
    EXPECT_TRUE(options.SetColour(0x123456));
    EXPECT_EQ(options.Snapshot().enzymes[0].Couleur, 0xFF123456u);
    EXPECT_EQ(options.Snapshot().annotations[0].colour, 0xFF0000FFu);
    TInFoSequence annotated = WithEnzymes();
    annotated.enzymes.clear();
    // With no enzyme to start on, the swatch begins on the annotation list.
    EXPECT_EQ(TMapOptions(annotated).LastList(), OptionsList::Annotations);

    options.SelectEnzyme(1, true);
    options.SetEnzymeLegend(true);
    EXPECT_TRUE(options.SetColour(0x123456));
    EXPECT_EQ(options.Snapshot().enzymes[1].Couleur, 0xFF123456u);
    EXPECT_TRUE(options.Snapshot().enzymes[1].Affichee);
    EXPECT_TRUE(options.Snapshot().enzymes[1].NomAffiche);
    options.SelectAnnotation(0, true);
    options.SetColour(0xFF0000);
    EXPECT_EQ(options.Snapshot().annotations[0].colour, 0xFFFF0000u);
    EXPECT_EQ(options.CurrentColour(), 0xFFFF0000u);

    // The list used last is kept by the dialog from one showing to the next.
    TMapOptions next(WithEnzymes(), options.LastList());
    EXPECT_TRUE(next.SetColour(0x00FF00));
    EXPECT_EQ(next.Snapshot().annotations[0].colour, 0xFF00FF00u);
    TMapOptions without(TInFoSequence{}, OptionsList::Annotations);
    // An empty sequence has no line to colour, so SetColour reports false.
    EXPECT_FALSE(without.SetColour(0x00FF00));
}

} // namespace
} // namespace tavorix
