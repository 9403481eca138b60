#include "enzymes/kmer_site_table.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tavorix {
namespace {

constexpr std::size_t kWordBits = 64;
constexpr std::size_t kBlockCodes = std::size_t{1} << (2 * KmerSiteTable::kBlock);
constexpr std::uint64_t kBlockMask = kBlockCodes - 1;
constexpr std::uint8_t kOther = 4;
constexpr char kBases[4] = {'A', 'C', 'G', 'T'};

// 2-bit code of a text letter, or kOther for anything but A, C, G, T in
// either case (those match only what the bit-parallel scan decides).
const std::array<std::uint8_t, 256>& Codes() {
    static const std::array<std::uint8_t, 256> codes = [] {
        std::array<std::uint8_t, 256> table;
        table.fill(kOther);
        for (std::uint8_t c = 0; c < 4; ++c) {
            table[static_cast<unsigned char>(kBases[c])] = c;
            table[static_cast<unsigned char>(kBases[c] - 'A' + 'a')] = c;
        }
        return table;
    }();
    return codes;
}

std::uint64_t CodeAt(const ScannedText& text, std::size_t i) { return Codes()[static_cast<unsigned char>(text.At(i))]; }

// The first position in [from, limit) whose letter is not A, C, G or T, or limit.
std::size_t NextOther(const ScannedText& text, std::size_t from, std::size_t limit) {
    while (from < limit && CodeAt(text, from) != kOther)
        ++from;
    return from;
}

// Bases (bit c for kBases[c]) a pattern letter accepts; past the pattern's end, all.
unsigned AcceptedBases(const ScanPattern& pattern, std::size_t i) {
    if (i >= pattern.letters.size()) return 0xF;
    unsigned set = 0;
    for (unsigned c = 0; c < 4; ++c)
        if (CompatibleByte(static_cast<unsigned char>(pattern.letters[i]), static_cast<unsigned char>(kBases[c])))
            set |= 1u << c;
    return set;
}

constexpr std::size_t BlocksOf(std::size_t length) {
    return (length + KmerSiteTable::kBlock - 1) / KmerSiteTable::kBlock;
}

} // namespace

bool KmerSiteTable::Eligible(std::string_view letters) {
    if (letters.empty() || letters.size() > kMaxLength) return false;
    return std::all_of(letters.begin(), letters.end(),
                       [](char c) { return std::string_view("ACGTRYMKSWHBVDN").find(c) != std::string_view::npos; });
}

KmerSiteTable::KmerSiteTable(const std::vector<ScanPattern>& patterns, const std::vector<int>& ids)
    : others_(patterns, ids) {
    if (ids.empty()) return;
    // Patterns needing the same number of lookups share words, so a word's
    // lookups stop at what its patterns need.
    std::vector<int> order(ids);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return BlocksOf(patterns[a].letters.size()) < BlocksOf(patterns[b].letters.size());
    });
    std::size_t used = kWordBits, group = 0;
    for (int id : order) {
        const std::size_t length = patterns[id].letters.size();
        span_ = std::max(span_, length);
        if (used == kWordBits || BlocksOf(length) != group) {
            ++words_;
            used = 0;
            group = BlocksOf(length);
            blocks_.push_back(static_cast<std::uint8_t>(group));
            slotPatterns_.resize(words_ * kWordBits, -1);
        }
        slotPatterns_[(words_ - 1) * kWordBits + used] = id;
        ++used;
    }

    const std::size_t blockCount = BlocksOf(span_);
    for (std::size_t j = 0; j < blockCount; ++j) {
        const std::size_t firstWord = static_cast<std::size_t>(
            std::find_if(blocks_.begin(), blocks_.end(), [&](std::uint8_t b) { return b > j; }) - blocks_.begin());
        const std::size_t width = words_ - firstWord;
        firstWord_.push_back(firstWord);
        // accepts[i][c]: the patterns whose letter j * kBlock + i accepts base c.
        std::vector<std::uint64_t> accepts(kBlock * 4 * width, 0);
        for (std::size_t w = firstWord; w < words_; ++w)
            for (std::size_t bit = 0; bit < kWordBits; ++bit) {
                const int pattern = slotPatterns_[w * kWordBits + bit];
                if (pattern < 0) continue;
                for (std::size_t i = 0; i < kBlock; ++i) {
                    const unsigned bases = AcceptedBases(patterns[pattern], j * kBlock + i);
                    for (std::size_t c = 0; c < 4; ++c)
                        if (bases & (1u << c)) accepts[(i * 4 + c) * width + w - firstWord] |= std::uint64_t{1} << bit;
                }
            }
        std::vector<std::uint64_t>& table = tables_.emplace_back(kBlockCodes * width, ~std::uint64_t{0});
        for (std::size_t code = 0; code < kBlockCodes; ++code)
            for (std::size_t i = 0; i < kBlock; ++i) {
                const std::size_t c = (code >> (2 * i)) & 3;
                for (std::size_t w = 0; w < width; ++w)
                    table[code * width + w] &= accepts[(i * 4 + c) * width + w];
            }
    }
}

void KmerSiteTable::Find(const ScannedText& text, std::size_t first, std::size_t last, FoundSites& out) const {
    if (words_ == 0) return;
    const std::size_t size = text.Size();
    // Starts whose whole window lies in the text, and, for a circular
    // molecule, that lie in the molecule: there every pattern that fits the
    // window ends within its own extension (its length less one, at most the
    // molecule). The other starts are few and go to the bit-parallel scan.
    const std::size_t length = text.Molecule().size();
    std::size_t inside = size >= span_ ? size - span_ + 1 : 0;
    if (length < span_)
        inside = 0;
    else if (text.Circular())
        inside = std::min(inside, length);
    // Letters any window of a start before `last` reaches.
    const std::size_t reach = std::min(size, last + span_ - 1);
    std::size_t start = first;
    while (start < last) {
        if (start >= inside) {
            others_.Find(text, start, last, out);
            return;
        }
        const std::size_t other = NextOther(text, start, reach);
        if (other < start + span_) {
            // The starts whose windows hold that letter, and the letters after
            // it that are met before a window is clean again.
            std::size_t end = other + 1;
            for (;;) {
                const std::size_t next = NextOther(text, end, std::min(reach, end + span_));
                if (next >= std::min(reach, end + span_)) break;
                end = next + 1;
            }
            end = std::min(end, last);
            others_.Find(text, start, end, out);
            start = end;
        } else {
            const std::size_t end = std::min({last, inside, other - span_ + 1});
            FindClean(text, start, end, out);
            start = end;
        }
    }
}

void KmerSiteTable::FindClean(const ScannedText& text, std::size_t first, std::size_t last, FoundSites& out) const {
    if (first >= last) return;
    const std::array<std::uint8_t, 256>& codes = Codes();
    const auto code = [&](char letter) { return std::uint64_t{codes[static_cast<unsigned char>(letter)]}; };
    const std::size_t top = 2 * (span_ - 1);
    std::uint64_t window = 0;
    for (std::size_t i = 0; i + 1 < span_; ++i)
        window |= code(text.At(first + i)) << (2 * i);

    const std::size_t blockCount = tables_.size();
    std::array<const std::uint64_t*, BlocksOf(kMaxLength)> tables{};
    std::array<std::size_t, BlocksOf(kMaxLength)> widths{};
    for (std::size_t j = 0; j < blockCount; ++j) {
        widths[j] = words_ - firstWord_[j];
        tables[j] = tables_[j].data();
    }
    const std::uint8_t* blocks = blocks_.data();
    const std::int32_t* patterns = slotPatterns_.data();
    const auto step = [&](std::size_t start) {
        const std::uint64_t* row = tables[0] + (window & kBlockMask) * widths[0];
        for (std::size_t w = 0; w < words_; ++w) {
            std::uint64_t found = row[w];
            for (std::size_t j = 1; found && j < blocks[w]; ++j)
                found &= tables[j][((window >> (2 * kBlock * j)) & kBlockMask) * widths[j] + w - firstWord_[j]];
            while (found) {
                const int bit = std::countr_zero(found);
                found &= found - 1;
                out.Add(patterns[w * kWordBits + static_cast<std::size_t>(bit)], start + 1);
            }
        }
        window >>= 2;
    };
    // Letters read straight from the molecule, then (circular) over its origin.
    const std::string_view molecule = text.Molecule();
    const std::size_t straight =
        molecule.size() + 1 >= span_ ? std::clamp(molecule.size() + 1 - span_, first, last) : first;
    const char* letters = molecule.data() + span_ - 1;
    std::size_t start = first;
    for (; start < straight; ++start) {
        window |= code(letters[start]) << top;
        step(start);
    }
    for (start = straight; start < last; ++start) {
        window |= code(text.At(start + span_ - 1)) << top;
        step(start);
    }
}

} // namespace tavorix
