#pragma once
// The sequence window's per-sequence controls as an item view: a check box
// and a name in Panel_Etiq, two shift arrows and the shift in PanDecal. One
// model (TRowModel) reads the rows through the view model; two views
// (TRowListView) paint the rows that the sequence area shows, at the tops
// of their blocks, and nothing else, so twenty thousand sequences cost no
// more widgets than two. For screen readers and end-to-end tests each shown
// row is a check box and a label named after the sequence (and, beside
// them, the arrows "Décaler <nom> vers la gauche" / "... vers la droite"
// and the label "Décalage de <nom>").
#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QAccessible>
#include <QFont>
#include <QHash>
#include <string>
#include <unordered_map>

#include "seqwindow/seq_view.h"

namespace tavorix {

class TRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kNameColumn = 0;  // check state and name
    static constexpr int kShiftColumn = 1; // the shift, as a number

    explicit TRowModel(TSeqView& view, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The rows were replaced, added, deleted or reordered.
    void Reset();
    // Check marks, names or shifts changed in place.
    void Refresh();
    // Pixel width of the widest name in font (found again after a Reset,
    // each name measured once while the font stays).
    int WidestName(const QFont& font);

signals:
    void checkToggled(int row);

private:
    TSeqView& view_;
    int rows_ = 0; // the count the views were told about
    int widest_ = -1;
    QFont measuredIn_;
    std::unordered_map<std::string, int> widths_; // of each name, in measuredIn_
};

class TRowListView : public QAbstractItemView {
    Q_OBJECT
public:
    enum class Part { Names, Shifts };
    static constexpr int kNameLeft = 21; // x of the names, right of the check boxes
    static constexpr int kShiftTextLeft = 23;

    TRowListView(TRowModel* model, TSeqView& view, Part part, QWidget* parent);
    ~TRowListView() override;

    Part GetPart() const { return part_; }
    TSeqView& View() const { return view_; }
    // The content pixel at the top (the sequence area's vertical scroll).
    void SetTop(int top);
    int Top() const { return top_; }
    // Rows whose blocks meet the viewport: [first, end).
    std::pair<int, int> ShownRows() const;
    // Rectangles in viewport pixels of a row's parts.
    QRect RowRect(int row) const;
    int ControlTop(int row) const;
    QRect CheckRect(int row) const;
    QRect ArrowRect(int row, int delta) const;
    QRect TextRect(int row) const;
    QString RowName(int row) const;
    // Accessible parts of a shown row: check box and label, or the two
    // arrows and the label.
    int PartsPerRow() const { return part_ == Part::Names ? 2 : 3; }
    void ToggleCheck(int row);
    void Shift(int row, int delta);
    // The accessible interface of one part of a row (created on demand,
    // released when the row leaves the view or the rows change).
    QAccessibleInterface* PartInterface(int row, int part);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

signals:
    void shiftClicked(int row, int delta);
    void revealRequested(int row);
    void wheeled(int delta);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return top_; }
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect&, QItemSelectionModel::SelectionFlags) override {}
    QRegion visualRegionForSelection(const QItemSelection&) const override { return {}; }
    void updateGeometries() override {}
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ForgetParts();
    void ForgetPartsOutside(int first, int end);
    void AnnounceShownRows();
    void TellCheckChanges();

    TRowModel* model_;
    TSeqView& view_;
    Part part_;
    int top_ = 0;
    std::pair<int, int> announced_{0, 0};
    QHash<quint64, QAccessible::Id> parts_;
    QHash<int, bool> toldChecked_; // the check mark each shown check box last had
};

} // namespace tavorix
