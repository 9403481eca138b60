/*
 * Reduces a picture to at most maxColours indexed colours. IndexColours counts each RGB value
 * (alpha masked off) into a histogram sorted by value. When there are few enough colours it takes
 * them as the palette; otherwise it runs a median cut. Measure finds a box's widest channel,
 * SplitWidest repeatedly halves the widest splittable box at its pixel-count median, and Average
 * gives each final box's weighted mean colour. Each box is a [begin, end) range of the one shared
 * colour vector, and a split reorders only inside its own range. Every pixel then gets the index
 * of the nearest palette entry.
 */
#include "drawing/colour_palette.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

namespace tavorix {
namespace {

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

struct ColourCount {
    std::uint32_t rgb;
    std::uint64_t count;
};

// Channel 0 is red (bits 16 to 23), 1 green, 2 blue.
int Channel(std::uint32_t rgb, int channel) { return static_cast<int>((rgb >> (16 - 8 * channel)) & 0xFF); }

// A box of the median cut: a range of the colour table.
struct Box {
    std::size_t begin, end;
    int widestChannel = 0;
    int range = 0;
};

// range is the spread of the widest channel. The strict > keeps the earlier channel on ties, and a
// box of one colour keeps range 0 and channel 0.
Box Measure(const std::vector<ColourCount>& colours, std::size_t begin, std::size_t end) {
    Box box{begin, end};
    for (int channel = 0; channel < 3; ++channel) {
        int low = 255, high = 0;
        for (std::size_t i = begin; i < end; ++i) {
            low = std::min(low, Channel(colours[i].rgb, channel));
            high = std::max(high, Channel(colours[i].rgb, channel));
        }
        if (high - low > box.range) {
            box.range = high - low;
            box.widestChannel = channel;
        }
    }
    return box;
}

// Splits the box with the widest spread at the median pixel (by count).
bool SplitWidest(std::vector<ColourCount>& colours, std::vector<Box>& boxes) {
    // A box with fewer than two colours ranks as -1, so it loses to any box that can split. If the
    // winner still has fewer than two colours, nothing can split and the cut stops.
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
        return (a.end - a.begin < 2 ? -1 : a.range) < (b.end - b.begin < 2 ? -1 : b.range);
    });
    if (widest == boxes.end() || widest->end - widest->begin < 2) return false;
    const Box box = *widest;
    std::sort(colours.begin() + box.begin, colours.begin() + box.end, [&](const ColourCount& a, const ColourCount& b) {
        return Channel(a.rgb, box.widestChannel) < Channel(b.rgb, box.widestChannel);
    });
    std::uint64_t total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i)
        total += colours[i].count;
    std::uint64_t running = 0;
    // The cut is the first index where the running count reaches half the total. It never passes
    // end - 1, so both halves hold at least one colour. For counts 5, 1, 1, 1: running 5 gives 10
    // >= 8, so the cut is at begin + 1.
    std::size_t cut = box.begin + 1;
    for (std::size_t i = box.begin; i < box.end - 1; ++i) {
        running += colours[i].count;
        cut = i + 1;
        if (running * 2 >= total) break;
    }
    *widest = Measure(colours, box.begin, cut);
    boxes.push_back(Measure(colours, cut, box.end));
    return true;
}

std::uint32_t Average(const std::vector<ColourCount>& colours, const Box& box) {
    std::array<std::uint64_t, 3> sums{};
    std::uint64_t total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int channel = 0; channel < 3; ++channel)
            sums[channel] += static_cast<std::uint64_t>(Channel(colours[i].rgb, channel)) * colours[i].count;
        total += colours[i].count;
    }
    std::uint32_t rgb = 0;
    for (int channel = 0; channel < 3; ++channel)
        rgb = (rgb << 8) | static_cast<std::uint32_t>((sums[channel] + total / 2) / std::max<std::uint64_t>(total, 1));
    return rgb;
}

// Uses squared RGB distance. The strict < keeps the lowest index on ties.
std::uint8_t Nearest(const std::vector<std::uint32_t>& palette, std::uint32_t rgb) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        int distance = 0;
        for (int channel = 0; channel < 3; ++channel) {
            const int delta = Channel(palette[i], channel) - Channel(rgb, channel);
            distance += delta * delta;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return static_cast<std::uint8_t>(best);
}

} // namespace

TIndexedPicture IndexColours(const TPixelBuffer& picture, std::size_t maxColours) {
    // Indices are bytes, so the palette cannot exceed 256 entries, and it needs at least one.
    maxColours = std::clamp<std::size_t>(maxColours, 1, 256);
    std::unordered_map<std::uint32_t, std::uint64_t> histogram;
    for (std::uint32_t pixel : picture.pixels)
        ++histogram[pixel & kRgbMask];
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (const auto& [rgb, count] : histogram)
        colours.push_back({rgb, count});
    std::sort(colours.begin(), colours.end(), [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });

    TIndexedPicture indexed;
    // An empty picture gets a one-entry black palette and no indices.
    if (colours.empty()) {
        indexed.palette.push_back(0);
        return indexed;
    }
    if (colours.size() <= maxColours) {
        for (const ColourCount& c : colours)
            indexed.palette.push_back(c.rgb);
    } else {
        std::vector<Box> boxes{Measure(colours, 0, colours.size())};
        // Splits until the palette size is reached or no box can split.
        while (boxes.size() < maxColours && SplitWidest(colours, boxes)) {
        }
        for (const Box& box : boxes)
            indexed.palette.push_back(Average(colours, box));
    }
    // Caches each distinct colour's nearest entry, so the palette is searched once per colour
    // rather than once per pixel.
    std::unordered_map<std::uint32_t, std::uint8_t> lookup;
    indexed.indices.reserve(picture.pixels.size());
    for (std::uint32_t pixel : picture.pixels) {
        const std::uint32_t rgb = pixel & kRgbMask;
        auto found = lookup.find(rgb);
        if (found == lookup.end()) found = lookup.emplace(rgb, Nearest(indexed.palette, rgb)).first;
        indexed.indices.push_back(found->second);
    }
    return indexed;
}

} // namespace tavorix
