#pragma once
// The page of the print dialog: one picture printed as a grid of identical
// copies, with margins and spacing in whole millimetres. The layout finds the
// size of one copy that keeps the picture's proportions and grows the
// margins so that the grid sits in the middle of the page.
#include <string>
#include <vector>

namespace tavorix {

constexpr int kA4Width = 210, kA4Height = 297;
constexpr int kDefaultMargin = 10;
constexpr int kDefaultSpacing = 5;
constexpr int kMaxPrintSpacing = 200;
constexpr int kMaxGrid = 10; // rows and columns
constexpr int kMaxCopies = 100;
constexpr int kMinPicturePixels = 5;
constexpr double kPreviewScale = 0.6; // preview pixels per millimetre

// One copy's place on the page, in millimetres from the paper's top-left corner.
struct TCopyCell {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TCopyCell&) const = default;
};

struct TPreviewFrame {
    double x = 0, y = 0, width = 0, height = 0;
};

class TPrintPage {
public:
    // The picture's aspect ratio; false when it is smaller than 5 × 5 pixels
    // ("Le document est trop petit"), which leaves the page unchanged.
    [[nodiscard]] bool SetPicture(int widthPixels, int heightPixels);

    // Computes the copy size and centres the grid by growing the margins.
    // False (with Warning() set) when the copies would be too small.
    bool Layout();

    void SetMargins(int top, int bottom, int left, int right);
    void SetSpacing(int millimetres);  // 0 to 200
    void SetRows(int rows);            // 1 to 10, then "RAZ"
    void SetColumns(int columns);      // 1 to 10, then "RAZ"
    void SetLandscape(bool landscape); // swaps the page, then "RAZ"
    void SetCopies(int copies);        // 1 to 100
    void CentreVertically();           // "Centrer verticalement"
    void CentreHorizontally();         // "Centrer horizontalement"
    void Reset();                      // "RAZ": margins back to 10, then the layout

    int PageWidth() const { return pageWidth_; }
    int PageHeight() const { return pageHeight_; }
    bool Landscape() const { return landscape_; }
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    int Left() const { return left_; }
    int Right() const { return right_; }
    int Spacing() const { return spacing_; }
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int Copies() const { return copies_; }
    double Aspect() const { return aspect_; }
    int CopyWidth() const { return copyWidth_; } // millimetres, valid after a successful layout
    int CopyHeight() const { return copyHeight_; }
    bool Valid() const { return valid_; }
    const std::string& Warning() const { return warning_; } // Windows-1252, empty when none
    TPreviewFrame Preview() const;                          // the frame "document(s)" in the page preview
    int PreviewWidth() const { return landscape_ ? 182 : 130; }
    int PreviewHeight() const { return landscape_ ? 130 : 182; }
    // The grid's cells row by row, each row left to right; empty unless Valid().
    std::vector<TCopyCell> CopyCells() const;
    // "taille de l'image (mm) :" followed by this text.
    std::string SizeText() const;

private:
    bool Fail();

    int pageWidth_ = kA4Width, pageHeight_ = kA4Height;
    bool landscape_ = false;
    int top_ = kDefaultMargin, bottom_ = kDefaultMargin, left_ = kDefaultMargin, right_ = kDefaultMargin;
    int spacing_ = kDefaultSpacing;
    int rows_ = 1, columns_ = 1, copies_ = 1;
    double aspect_ = 1;
    int copyWidth_ = 0, copyHeight_ = 0;
    bool valid_ = false;
    std::string warning_;
};

// The message shown when the copies would be too small.
std::string PictureTooSmallWarning();
// The message shown when the picture is below 5 × 5 pixels.
std::string DocumentTooSmallMessage();

} // namespace tavorix
