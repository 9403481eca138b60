/*
 * Builds the text of an enzyme's information panel. The text has a description (name, site length,
 * palindrome or not, end type, cut inside or outside the site), a two-strand image with carets at
 * the cuts, and the legend of ambiguity codes. ImageDeCoupure computes the string indices,
 * ImageEnTexte inserts the carets, and TexteInformation joins the parts with blank lines.
 */
#include "enzymes/enzyme_description.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "core/alphabet.h"
#include "core/encoding.h"
#include "enzymes/cut_descriptor.h"

namespace tavorix {
namespace {

constexpr int kDebutBrin = 5; // "5'..." before the residues

// Each piece before a carriage return is pushed onto lines, and the piece after the last one is
// returned. TexteInformation appends that returned piece, so a description with one carriage
// return becomes two lines.
std::string SplitAtCr(const std::string& text, std::vector<std::string>& lines) {
    std::size_t start = 0;
    for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
        lines.push_back(text.substr(start, cr - start));
        start = cr + 1;
    }
    return text.substr(start);
}

std::string WithCaret(std::string line, int position) {
    // The position is clamped into 0..size, so a caret index outside the string lands at an end.
    line.insert(static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(line.size()))), 1, '^');
    return line;
}

} // namespace

std::string DescriptionEnzyme(const TEnzymeRest& record) {
    if (record.Longueur == 0) return {};
    std::string text = Tr(Msg::kSequenceReconnueDe) + " " + std::to_string(record.Longueur) + Tr(Msg::kBases2) +
                       (IsPalindrome(record.Site) ? Tr(Msg::kPalindromique) : Tr(Msg::kNonPalindromique)) + "\r";
    if (record.DecalAval == 0)
        text += Tr(Msg::kCoupureABoutsFrancs);
    else
        text += record.DecalAval > 0 ? Tr(Msg::kCoupureABoutsSortants5) : Tr(Msg::kCoupureABoutsSortants3);
    const bool outside = record.CoupAval > 0 && CoupureBasAval(record) > 0;
    text += outside ? Tr(Msg::kHorsDeLaSequenceReconnue) : Tr(Msg::kAuNiveauDeLaSequenceReconnue);
    return record.Nom + text;
}

ImageCoupure ImageDeCoupure(const TEnzymeRest& record) {
    const int length = record.Longueur, top = record.CoupAval, bottom = CoupureBasAval(record);
    ImageCoupure image;
    image.amont = record.CoupAmont != kSansCoupure;
    int before = 0;
    if (image.amont)
        before = std::max(0, -record.CoupAmont) + (record.DecalAmont < 0 ? -record.DecalAmont : 0);
    else
        before = std::max({0, -(length + top), -(length + bottom)});
    const int after = std::max({0, top, bottom});

    const std::string site = record.Site;
    const std::string pad = std::string(static_cast<std::size_t>(before), 'N');
    const std::string tail = std::string(static_cast<std::size_t>(after), 'N') + "...";
    image.haut = "5'..." + pad + site + tail + "3'";
    image.bas = "5'..." + pad + Complement(site) + tail + "3'";
    // The bottom strand runs the other way: 3' on the left, 5' on the right.
    image.bas.front() = '3';
    image.bas[image.bas.size() - 2] = '5';
    image.debutSite = kDebutBrin + before;
    image.longueurSite = static_cast<int>(site.size());
    // Indices count from the start of the string, after the five characters "5'...". With length
    // 6, top -5 and no padding, coupeHaut is 6, putting the caret after the site's first residue.
    // A DecalAval of 4 puts the bottom caret at 10.
    image.coupeHaut = length + kDebutBrin + top + before;
    image.coupeBas = image.coupeHaut + record.DecalAval;
    if (image.amont) {
        image.coupeHautAmont = record.CoupAmont + kDebutBrin + before;
        image.coupeBasAmont = image.coupeHautAmont + record.DecalAmont;
    }
    return image;
}

std::vector<std::string> ImageEnTexte(const ImageCoupure& image) {
    if (!image.amont) return {WithCaret(image.haut, image.coupeHaut), WithCaret(image.bas, image.coupeBas)};
    // The upstream caret comes first, so the second one lands one character further.
    return {WithCaret(WithCaret(image.haut, image.coupeHautAmont), image.coupeHaut + 1),
            WithCaret(WithCaret(image.bas, image.coupeBasAmont), image.coupeBas + 1)};
}

std::vector<std::string> LegendeCodes() {
    return {Tr(Msg::kNBaseQuelconqueYTOuCPyrimidineRAOuGPurin), "M = A ou C,  K = G ou T, S = G ou C,  W = A ou T, ",
            "H = A, C ou T, B = G, T ou C,  V = G, C ou A, D = G, A ou T"};
}

std::vector<std::string> TexteInformation(const TEnzymeRest& record) {
    std::vector<std::string> lines;
    // The call runs before push_back, so the lines split off the description come first and the
    // remainder follows them.
    lines.push_back(SplitAtCr(DescriptionEnzyme(record), lines));
    lines.emplace_back();
    for (std::string& line : ImageEnTexte(ImageDeCoupure(record)))
        lines.push_back(std::move(line));
    lines.emplace_back();
    lines.push_back(Tr(Msg::kEmplacementDeLaCoupure));
    for (std::string& line : LegendeCodes())
        lines.push_back(std::move(line));
    return lines;
}

} // namespace tavorix
