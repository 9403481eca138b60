// The labels of a map's cuts: their texts, their places beside the marks
// without overlapping, their contrast on the map's white, the room left
// for them around the molecule, and which cut a point of the map designates.
#include <gtest/gtest.h>

#include "core/text_contrast.h"
#include "drawing/cut_labels.h"

namespace tavorix {
namespace {

constexpr double kCharWidth = 7;
constexpr double kLine = 14;
// Every character is 7 pixels wide, so label widths are predictable: "EcoRI 250" has 9 characters
// and is 63 pixels wide.
const TextWidth kWidth = [](const std::string& text) { return kCharWidth * static_cast<double>(text.size()); };

TCoupEnzR Enzyme(std::string name, std::vector<int> cuts, std::uint32_t colour, bool shown = true) {
    TCoupEnzR enzyme;
    enzyme.Nom = std::move(name);
    enzyme.PosCoupures = std::move(cuts);
    // Kept equal to the number of cuts given.
    enzyme.NbCoupures = static_cast<int>(enzyme.PosCoupures.size());
    enzyme.Affichee = shown;
    enzyme.Couleur = colour;
    return enzyme;
}

TInFoSequence Molecule(int length, bool circular, std::vector<TCoupEnzR> enzymes) {
    TInFoSequence info;
    info.length = length;
    info.circular = circular;
    info.enzymes = std::move(enzymes);
    return info;
}

// The comparisons are strict, so boxes that only share an edge do not count as overlapping.
bool Overlap(const TRectF& a, const TRectF& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// The comparisons are inclusive, so a box touching the picture's edge still counts as within it.
bool Within(const TRectF& box, const TRectI& bounds) {
    return box.left >= bounds.left && box.top >= bounds.top && box.Right() <= bounds.right &&
           box.Bottom() <= bounds.bottom;
}

const TRectI kPicture{0, 0, 600, 400};

TEST(CutLabels, EveryCutOfTheShownEnzymesIsNamedWithItsPosition) {
    // PstI is hidden and gets no label. The cut stored as -600 is written as 600, while the label
    // keeps the signed position. BamHI keeps index 2 because the hidden enzyme before it still
    // counts.
    const TInFoSequence info = Molecule(1000, false,
                                        {Enzyme("EcoRI", {250, -600}, 0xFF00FF00),
                                         Enzyme("PstI", {10}, 0xFF0000FF, false), Enzyme("BamHI", {900}, 0xFFFF0000)});
    const auto labels = PlaceCutLabels(info, {10, 10, 590, 390}, kPicture, kWidth, kLine);
    std::vector<std::string> texts;
    for (const TCutLabel& label : labels)
        texts.push_back(label.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"EcoRI 250", "EcoRI 600", "BamHI 900"}));
    EXPECT_EQ(labels[2].enzyme, 2u);
    EXPECT_EQ(labels[1].position, -600);
}

// Bright green and yellow marks get labels in a darker shade of their colour.
TEST(CutLabels, LabelsReadOnTheWhiteOfTheMap) {
    // Pure green and pure yellow have little contrast on white, so each label's colour is checked
    // against kReadableContrast.
    const TInFoSequence info =
        Molecule(1000, true, {Enzyme("EcoRI", {250}, 0xFF00FF00), Enzyme("HindIII", {700}, 0xFFFFFF00)});
    for (const TCutLabel& label : PlaceCutLabels(info, {100, 30, 500, 370}, kPicture, kWidth, kLine))
        EXPECT_GE(ContrastRatio(0xFFFFFFFF, label.colour), kReadableContrast) << label.text;
}

struct CrowdCase {
    const char* name;
    bool circular;
    std::vector<int> cuts;
    bool crowded = true; // some label cannot sit at its mark
};

class CrowdedCuts : public ::testing::TestWithParam<CrowdCase> {};

// Cuts a few residues apart would put their labels on one another: each
// steps out until it is free, stays in the picture, and keeps a leader.
TEST_P(CrowdedCuts, LabelsDoNotOverlapAndStayInThePicture) {
    const CrowdCase& c = GetParam();
    const TInFoSequence info = Molecule(5000, c.circular, {Enzyme("EcoRI", c.cuts, 0xFF0000C8)});
    const TRectI area{5, 5, 595, 395};
    // Room is sized for "EcoRI 0000", which is 10 characters or 70 pixels, as wide as any label
    // with a four-digit position.
    const TRectI map = MapRectLeavingRoomForLabels(area, c.circular, kWidth("EcoRI 0000"), kLine);
    const auto labels = PlaceCutLabels(info, map, kPicture, kWidth, kLine);
    // No label is dropped, however crowded the cuts are.
    ASSERT_EQ(labels.size(), c.cuts.size());
    bool someLeader = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(Within(labels[i].box, kPicture)) << labels[i].text;
        someLeader = someLeader || labels[i].leader;
        // Each pair is compared once, against the labels placed before it.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(labels[i].box, labels[j].box)) << labels[i].text << " / " << labels[j].text;
    }
    // Every crowded case needs at least one leader, and "linearEnds" must have none.
    EXPECT_EQ(someLeader, c.crowded);
}

INSTANTIATE_TEST_SUITE_P(CutLabels, CrowdedCuts,
                         ::testing::Values(CrowdCase{"linear", false, {1000, 1010, 1020, 1030, 1040, 1050}},
                                           CrowdCase{"circular", true, {10, 20, 30, 40, 1250, 1260, 2500, 2510}},
                                           CrowdCase{"circularEnds", true, {4990, 5000, 1, 3}},
                                           CrowdCase{"linearEnds", false, {1, 2, 4999, 5000}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CutLabels, ALonelyLabelSitsJustBeyondItsMark) {
    const TInFoSequence info = Molecule(1000, false, {Enzyme("EcoRI", {500}, 0xFF0000C8)});
    const auto labels = PlaceCutLabels(info, {10, 10, 590, 390}, kPicture, kWidth, kLine);
    ASSERT_EQ(labels.size(), 1u);
    const TCutLabel& label = labels[0];
    EXPECT_FALSE(label.leader);
    // The box is centred on the mark within one pixel. Its bottom lies 0 to 4 pixels above the
    // mark's first end, with screen y growing downwards.
    EXPECT_NEAR(label.box.left + label.box.width / 2, label.markFrom.x, 1);
    EXPECT_LE(label.box.Bottom(), label.markFrom.y); // above the line
    EXPECT_GE(label.box.Bottom(), label.markFrom.y - 4);
}

TEST(CutLabels, RoomIsLeftAroundACircleForItsLabels) {
    const TRectI area{5, 5, 595, 395};
    // A circle needs the label width of 70 on its sides and one line height above. A linear map
    // keeps its top and needs only half of 70 on the left.
    const TRectI circle = MapRectLeavingRoomForLabels(area, true, 70, kLine);
    EXPECT_GE(circle.left - area.left, 70);
    EXPECT_GE(circle.top - area.top, kLine);
    const TRectI line = MapRectLeavingRoomForLabels(area, false, 70, kLine);
    EXPECT_EQ(line.top, area.top);
    EXPECT_GE(line.left - area.left, 35);
    // A tiny picture keeps most of itself for the map.
    const TRectI tiny = MapRectLeavingRoomForLabels({0, 0, 100, 60}, true, 300, kLine);
    EXPECT_GE(tiny.Width(), 50);
    EXPECT_GE(tiny.Height(), 30);
}

TEST(CutLabels, APointOnAMarkOrItsLabelFindsThatCut) {
    const TInFoSequence info =
        Molecule(1000, true, {Enzyme("EcoRI", {250}, 0xFF00FF00), Enzyme("BamHI", {500}, 0xFFFF0000)});
    const auto labels = PlaceCutLabels(info, {100, 30, 500, 370}, kPicture, kWidth, kLine);
    ASSERT_EQ(labels.size(), 2u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TPointF middle{(labels[i].markFrom.x + labels[i].markTo.x) / 2,
                             (labels[i].markFrom.y + labels[i].markTo.y) / 2};
        EXPECT_EQ(CutLabelAt(labels, middle), i);
        // Picks the format from the bytes rather than the extension, then converts to ARGB32 so
        // that every format compares as 0xAARRGGBB words.
        EXPECT_EQ(CutLabelAt(labels, {labels[i].box.left + 1, labels[i].box.top + 1}), i);
    }
    // (300, 200) is the middle of the map rectangle {100, 30, 500, 370}: (100 + 500) / 2 and (30 +
    // 370) / 2.
    EXPECT_EQ(CutLabelAt(labels, {300, 200}), std::nullopt); // the centre of the circle
}

} // namespace
} // namespace tavorix
