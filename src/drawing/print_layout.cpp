/*
 * Lays out a grid of equal copies of a picture on a printed page. SetPicture records the picture's
 * height-to-width ratio and lays out. The grid and orientation setters reset the margins to the
 * default and lay out again. The margin and spacing setters only store their values, so Layout
 * must run again before the cells show them. Layout finds the copy size and widens the margins to
 * centre the grid. CopyCells, Preview and SizeText read its result.
 */
#include "drawing/print_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavorix {
namespace {

int RoundMm(double value) { return static_cast<int>(std::lround(value)); }

} // namespace

std::string PictureTooSmallWarning() { return "Image trop petite.\r\nAjustez les valeurs"; }
std::string DocumentTooSmallMessage() { return "Le document est trop petit"; }

bool TPrintPage::SetPicture(int widthPixels, int heightPixels) {
    // A picture too small in pixels is refused, and the ratio and layout stay as they were.
    if (widthPixels < kMinPicturePixels || heightPixels < kMinPicturePixels) return false;
    aspect_ = static_cast<double>(heightPixels) / widthPixels;
    Layout();
    return true;
}

// The copy size is left unchanged, but valid_ false makes CopyCells empty.
bool TPrintPage::Fail() {
    valid_ = false;
    warning_ = PictureTooSmallWarning();
    return false;
}

bool TPrintPage::Layout() {
    const int P = pageWidth_, Q = pageHeight_, e = spacing_;
    // The width left for one column after margins and gaps, by integer division.
    int w = (P - left_ - right_ - (columns_ - 1) * e) / columns_;
    if (w <= 5 || RoundMm(w * aspect_) < 6) return Fail();
    const int available = (Q - top_ - bottom_ - (rows_ - 1) * e) / rows_;
    int h = 0;
    // When a full-width copy is too tall for its row, the height is fixed and the width follows.
    // For a 210 × 297 page with 10-unit margins, one copy and aspect 1.5: w = 190 gives 285 > 277,
    // so h = 277 and w = 185, and spare 5 adds 2 to each side margin.
    if (RoundMm(w * aspect_) > available) {
        h = available;
        w = RoundMm(h / aspect_);
        const int spare = P - left_ - right_ - w * columns_ - (columns_ - 1) * e;
        if (spare >= 2) {
            left_ += spare / 2;
            right_ += spare / 2;
        }
    } else {
        h = RoundMm(w * aspect_);
        const int spare = Q - top_ - bottom_ - h * rows_ - (rows_ - 1) * e;
        // The same test as spare >= 2 above. An odd spare leaves one unit uncentred.
        if (spare > 1) {
            top_ += spare / 2;
            bottom_ += spare / 2;
        }
    }
    if (h < 5) return Fail();
    copyWidth_ = w;
    copyHeight_ = h;
    valid_ = true;
    warning_.clear();
    return true;
}

TPreviewFrame TPrintPage::Preview() const {
    return {left_ * kPreviewScale + 2, top_ * kPreviewScale + 2, (pageWidth_ - left_ - right_) * kPreviewScale,
            (pageHeight_ - top_ - bottom_) * kPreviewScale};
}

std::vector<TCopyCell> TPrintPage::CopyCells() const {
    std::vector<TCopyCell> cells;
    if (!valid_) return cells;
    // Cells run row by row; each is offset by the copy size plus the spacing.
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column)
            cells.push_back({left_ + column * (copyWidth_ + spacing_), top_ + row * (copyHeight_ + spacing_),
                             copyWidth_, copyHeight_});
    return cells;
}

std::string TPrintPage::SizeText() const { return std::to_string(copyWidth_) + " x " + std::to_string(copyHeight_); }

void TPrintPage::SetMargins(int top, int bottom, int left, int right) {
    top_ = std::max(0, top);
    bottom_ = std::max(0, bottom);
    left_ = std::max(0, left);
    right_ = std::max(0, right);
}

void TPrintPage::SetSpacing(int millimetres) { spacing_ = std::clamp(millimetres, 0, kMaxPrintSpacing); }

void TPrintPage::SetRows(int rows) {
    rows_ = std::clamp(rows, 1, kMaxGrid);
    Reset();
}

void TPrintPage::SetColumns(int columns) {
    columns_ = std::clamp(columns, 1, kMaxGrid);
    Reset();
}

void TPrintPage::SetLandscape(bool landscape) {
    // Swaps only on a real change, so setting the same orientation twice does not turn the page
    // back.
    if (landscape != landscape_) std::swap(pageWidth_, pageHeight_);
    landscape_ = landscape;
    Reset();
}

void TPrintPage::SetCopies(int copies) { copies_ = std::clamp(copies, 1, kMaxCopies); }

// Integer division drops an odd unit: margins 10 and 15 both become 12.
void TPrintPage::CentreVertically() { top_ = bottom_ = (top_ + bottom_) / 2; }

void TPrintPage::CentreHorizontally() { left_ = right_ = (left_ + right_) / 2; }

void TPrintPage::Reset() {
    // Margins return to the default before layout, so the widening from earlier layouts does not
    // add up.
    top_ = bottom_ = left_ = right_ = kDefaultMargin;
    Layout();
}

} // namespace tavorix
