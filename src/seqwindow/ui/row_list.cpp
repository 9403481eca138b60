/*
 * Shows either the name column or the shift column beside a sequence view, as a QAbstractItemView
 * over TRowModel that draws only rows whose blocks are on screen, placing check boxes, arrows and
 * texts from the view's block tops. The view never scrolls itself: top_ is set through SetTop, and
 * wheel turns, reveal requests and shift clicks leave as signals. TRowModel caches the row count
 * and the widest label width and writes check marks back into the sequence set. For screen readers
 * each shown row is split into parts with their own interfaces, kept in parts_ under PartKey,
 * announced as rows scroll in and destroyed as they scroll out.
 */
#include "seqwindow/ui/row_list.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QWheelEvent>
#include <algorithm>

#include "ui_common/qt_text.h"

namespace tavorix {
namespace {

// One part of a shown row, as a screen reader meets it.
class TRowPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The part index depends on the list: in Shifts, 0 and 1 are the left and right arrows and 2
    // the shift number; in Names, 0 is the check box and any other part is read as the name.
    TRowPartAccessible(TRowListView* list, int row, int part) : list_(list), row_(row), part_(part) {}

    int Row() const { return row_; }
    int Part() const { return part_; }
    TRowListView* List() const { return list_; }

    // A part whose list is gone, or whose row is past the model's count after rows were removed,
    // is invalid and answers empty.
    bool isValid() const override { return list_ && row_ < list_->model()->rowCount(); }
    // No QObject stands behind a part; TRowListAccessible::indexOfChild relies on this null before
    // casting.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    bool IsShiftLabel() const { return list_->GetPart() == TRowListView::Part::Shifts && part_ == 2; }
    bool IsArrow() const { return list_->GetPart() == TRowListView::Part::Shifts && part_ < 2; }
    bool IsCheck() const { return list_->GetPart() == TRowListView::Part::Names && part_ == 0; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        const QString name = list_->RowName(row_);
        // The shift label gives its number as its value and a name built from the row's label, so
        // a reader hears which row it belongs to.
        if (kind == QAccessible::Value && IsShiftLabel()) return QString::number(list_->View().Set().Row(row_).shift);
        if (kind != QAccessible::Name) return {};
        if (IsShiftLabel()) return QStringLiteral("Décalage de %1").arg(name);
        if (IsArrow())
            return part_ == 0 ? QStringLiteral("Décaler %1 vers la gauche").arg(name)
                              : QStringLiteral("Décaler %1 vers la droite").arg(name);
        return name;
    }
    QAccessible::Role role() const override {
        if (IsCheck()) return QAccessible::CheckBox;
        if (IsArrow()) return QAccessible::Button;
        return QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const auto [first, end] = list_->ShownRows();
        state.invisible = !list_->isVisible();
        state.offscreen = row_ < first || row_ >= end;
        if (IsCheck()) {
            state.checkable = true;
            state.checked = list_->View().Set().Row(row_).checked;
            state.focusable = true;
        }
        if (IsArrow()) state.focusable = true;
        return state;
    }
    QRect rect() const override {
        if (!isValid()) return {};
        QRect local;
        if (IsCheck())
            local = list_->CheckRect(row_);
        else if (IsArrow())
            local = list_->ArrowRect(row_, part_ == 0 ? -1 : +1);
        else
            local = list_->TextRect(row_);
        // Geometry is computed in viewport coordinates and mapped to the screen, where
        // accessibility rects are expected.
        return QRect(list_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        if (IsCheck()) return {toggleAction(), pressAction()};
        if (IsArrow()) return {pressAction()};
        return {};
    }
    // Actions go through the same ToggleCheck and Shift the mouse uses, so a reader's press and a
    // click have identical effects.
    void doAction(const QString& action) override {
        if (!isValid()) return;
        if (IsCheck() && (action == toggleAction() || action == pressAction())) list_->ToggleCheck(row_);
        if (IsArrow() && action == pressAction()) list_->Shift(row_, part_ == 0 ? -1 : +1);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TRowListView> list_;
    int row_;
    int part_;
};

// The list: its children are the parts of the rows it shows.
class TRowListAccessible : public QAccessibleWidget {
public:
    explicit TRowListAccessible(TRowListView* list) : QAccessibleWidget(list, QAccessible::List) {}
    TRowListView* List() const { return static_cast<TRowListView*>(widget()); }

    int childCount() const override {
        const auto [first, end] = List()->ShownRows();
        // Only parts of shown rows are children, PartsPerRow for each; with nothing shown the list
        // has none.
        return (end - first) * List()->PartsPerRow();
    }
    QAccessibleInterface* child(int index) const override {
        const auto [first, end] = List()->ShownRows();
        const int parts = List()->PartsPerRow();
        if (index < 0 || index >= (end - first) * parts) return nullptr;
        // With first shown row 3 and 2 parts per row, index 5 is row 3 + 5 / 2 = 5, part 5 % 2 =
        // 1; PartInterface returns the same interface each time for that pair.
        return List()->PartInterface(first + index / parts, index % parts);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->object() != nullptr) return -1;
        const auto* part = dynamic_cast<const TRowPartAccessible*>(child);
        if (part == nullptr || part->List() != List()) return -1;
        const auto [first, end] = List()->ShownRows();
        if (part->Row() < first || part->Row() >= end) return -1;
        // The inverse of child: row 5, part 1 with first 3 and 2 parts gives (5 - 3) * 2 + 1 = 5;
        // parts of another list or of rows not shown give -1.
        return (part->Row() - first) * List()->PartsPerRow() + part->Part();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // A linear scan over the shown parts comparing screen coordinates with each part's screen
        // rect; the first match wins.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* part = child(i); part && part->rect().contains(x, y)) return part;
        return nullptr;
    }
};

QAccessibleInterface* RowListFactory(const QString& className, QObject* object) {
    // Only a widget of class tavorix::TRowListView gets the list interface; anything else falls
    // through to other factories.
    if (className == QLatin1String("tavorix::TRowListView") && object && object->isWidgetType())
        return new TRowListAccessible(static_cast<TRowListView*>(object));
    return nullptr;
}

// The row goes above the low 8 bits and the part into them: row 3, part 2 gives 3 * 256 + 2 = 770;
// readers recover them with >> 8 and & 0xFF, which holds while parts stay below 256.
quint64 PartKey(int row, int part) { return (static_cast<quint64>(row) << 8) | static_cast<quint64>(part); }

} // namespace

// --- TRowModel ---------------------------------------------------------------

TRowModel::TRowModel(TSeqView& view, QObject* parent) : QAbstractTableModel(parent), view_(view) {
    // rows_ is the count views have been told about and changes only in Reset, so rowCount stays
    // consistent between a change to the set and the reset reporting it.
    rows_ = view_.Set().Count();
}

int TRowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TRowModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TRowModel::data(const QModelIndex& index, int role) const {
    // The live count is checked too, since rows_ may still hold the count from before rows were
    // removed.
    if (!index.isValid() || index.row() >= view_.Set().Count()) return {};
    const TSequenceRow& row = view_.Set().Row(index.row());
    if (index.column() == kNameColumn) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return ToQString(row.label);
        if (role == Qt::CheckStateRole) return row.checked ? Qt::Checked : Qt::Unchecked;
    } else if (role == Qt::DisplayRole) {
        return QString::number(row.shift);
    }
    return {};
}

Qt::ItemFlags TRowModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return index.column() == kNameColumn ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled;
}

bool TRowModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != kNameColumn || role != Qt::CheckStateRole ||
        index.row() >= view_.Set().Count())
        return false;
    // Any value other than Qt::Checked clears the mark; dataChanged lets views repaint and
    // announce, checkToggled tells listeners which row changed.
    view_.Set().Row(index.row()).checked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit checkToggled(index.row());
    return true;
}

void TRowModel::Reset() {
    beginResetModel();
    rows_ = view_.Set().Count();
    // Only the maximum is invalidated; widths_ keeps per-label widths, so WidestName recomputes
    // the maximum from cached entries.
    widest_ = -1;
    endResetModel();
}

void TRowModel::Refresh() {
    // A changed row count needs a model reset; the same count only needs one dataChanged over
    // every cell, and an empty set emits nothing.
    if (rows_ != view_.Set().Count()) {
        Reset();
        return;
    }
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

int TRowModel::WidestName(const QFont& font) {
    // The cached maximum is reused only while valid and measured in this font; a new font discards
    // every cached width, since they depend on it.
    if (widest_ >= 0 && font == measuredIn_) return widest_;
    if (font != measuredIn_) {
        widths_.clear();
        measuredIn_ = font;
    }
    // Shaping a text costs far more than finding it again: commands that
    // reset the rows without renaming them measure nothing.
    const QFontMetrics metrics(font);
    widest_ = 0;
    for (int i = 0; i < view_.Set().Count(); ++i) {
        const std::string& label = view_.Set().Row(i).label;
        auto found = widths_.find(label);
        // Duplicate labels are measured once; an empty set leaves widest_ at 0.
        if (found == widths_.end()) found = widths_.emplace(label, metrics.horizontalAdvance(ToQString(label))).first;
        widest_ = std::max(widest_, found->second);
    }
    return widest_;
}

// --- TRowListView -------------------------------------------------------------

TRowListView::TRowListView(TRowModel* model, TSeqView& view, Part part, QWidget* parent)
    : QAbstractItemView(parent), model_(model), view_(view), part_(part) {
    // A function-local static runs the lambda once per process, so the factory is installed once
    // however many lists exist.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(RowListFactory);
        return true;
    }();
    (void)factoryInstalled;
    setModel(model);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only the names list takes focus, for the space key and the keys that move its current row.
    setFocusPolicy(part == Part::Names ? Qt::StrongFocus : Qt::NoFocus);
    setAutoFillBackground(true);
    // Part interfaces are dropped before a reset, while their rows still exist, and the shown rows
    // are announced afresh after it.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ForgetParts(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { AnnounceShownRows(); });
    connect(model, &QAbstractItemModel::dataChanged, this, [this] {
        viewport()->update();
        TellCheckChanges();
    });
}

TRowListView::~TRowListView() {
    // Going away with the window: the parts are released without telling
    // anyone (the rows they would describe may be gone already).
    for (const QAccessible::Id id : std::as_const(parts_))
        QAccessible::deleteAccessibleInterface(id);
    parts_.clear();
}

void TRowListView::SetTop(int top) {
    // Repainting needs a new top_, but the announcement runs every time, since block tops or
    // height may have changed too; it returns early when the shown range is the same.
    if (top != top_) {
        top_ = top;
        viewport()->update();
    }
    AnnounceShownRows();
}

std::pair<int, int> TRowListView::ShownRows() const {
    const std::vector<int>& tops = view_.BlockTops();
    // BlockTops holds one more entry than blocks, the last ending the last block; count is capped
    // by both it and the model.
    const int count = std::min(model_->rowCount(), static_cast<int>(tops.size()) - 1);
    if (count <= 0) return {0, 0};
    // Row i spans [tops[i] - 2, tops[i + 1] - 2) in content pixels.
    const auto begin = tops.begin();
    // With tops 2, 22, 42, 62, top_ 10 and height 20: upper_bound of 12 lands on index 1, so first
    // is 0; lower_bound of 32 is index 2, so end is 2. Rows 0 and 1, spanning 0-20 and 20-40,
    // cover the window 10-30.
    const int first = std::max(0, static_cast<int>(std::upper_bound(begin, begin + count, top_ + 2) - begin) - 1);
    const int bottom = top_ + viewport()->height();
    const int end = static_cast<int>(std::lower_bound(begin, begin + count, bottom + 2) - begin);
    return {first, std::max(first, end)};
}

QRect TRowListView::RowRect(int row) const {
    const std::vector<int>& tops = view_.BlockTops();
    // A negative row or one without a following top gets an empty rect. With tops[1] 22, tops[2]
    // 42 and top_ 10, row 1 is at y 10 and 20 high.
    if (row < 0 || row + 1 >= static_cast<int>(tops.size())) return {};
    const auto at = static_cast<std::size_t>(row);
    return QRect(0, tops[at] - 2 - top_, viewport()->width(), tops[at + 1] - tops[at]);
}

int TRowListView::ControlTop(int row) const {
    // Centred on the block's rows, as the names always were.
    const QRect rect = RowRect(row);
    // A row 20 high with line height 11 puts its controls (20 - 3 - 11) / 2 = 3 pixels below its
    // top.
    return rect.top() + (rect.height() - 3 - view_.LineHeight()) / 2;
}

QRect TRowListView::CheckRect(int row) const { return QRect(5, ControlTop(row), 14, 14); }

QRect TRowListView::ArrowRect(int row, int delta) const {
    return QRect(delta < 0 ? 1 : 11, ControlTop(row) + 1, 10, 9);
}

QRect TRowListView::TextRect(int row) const {
    const int left = part_ == Part::Names ? kNameLeft : kShiftTextLeft;
    const QString text = part_ == Part::Names ? RowName(row) : QString::number(view_.Set().Row(row).shift);
    // The text's advance plus one, one line high, from the same left edge and font paintEvent
    // draws with.
    return QRect(left, ControlTop(row), fontMetrics().horizontalAdvance(text) + 1, fontMetrics().height());
}

QString TRowListView::RowName(int row) const {
    return row >= 0 && row < view_.Set().Count() ? ToQString(view_.Set().Row(row).label) : QString();
}

void TRowListView::ToggleCheck(int row) {
    // Going through setData keeps dataChanged and checkToggled in step with the mark; a row past
    // the model's count yields an invalid index and nothing happens.
    const QModelIndex index = model_->index(row, TRowModel::kNameColumn);
    if (!index.isValid()) return;
    const bool checked = view_.Set().Row(row).checked;
    model_->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void TRowListView::TellCheckChanges() {
    // A click, "Tout cocher" or a move changes check marks: the shown check
    // boxes whose mark changed say so (those a screen reader has met).
    if (part_ != Part::Names) return;
    for (auto it = parts_.begin(); it != parts_.end(); ++it) {
        const int row = static_cast<int>(it.key() >> 8);
        // Only check box parts (part 0) whose rows are still in the set are considered.
        if ((it.key() & 0xFF) != 0 || row >= view_.Set().Count()) continue;
        const bool checked = view_.Set().Row(row).checked;
        const auto known = toldChecked_.find(row);
        if (known != toldChecked_.end() && *known == checked) continue;
        const bool first = known == toldChecked_.end();
        toldChecked_.insert(row, checked);
        // A row without a record only gets one, as a baseline; otherwise the new mark is stored
        // and a state change with just checked set is sent for that part.
        if (first) continue;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(QAccessible::accessibleInterface(*it), changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TRowListView::Shift(int row, int delta) {
    // The view does not shift rows; whoever listens to shiftClicked applies delta.
    if (row >= 0 && row < model_->rowCount()) emit shiftClicked(row, delta);
}

QAccessibleInterface* TRowListView::PartInterface(int row, int part) {
    const quint64 key = PartKey(row, part);
    // One interface per row and part: a stored id is turned back into its registered interface, so
    // every caller and event gets the same object.
    if (const auto found = parts_.find(key); found != parts_.end()) return QAccessible::accessibleInterface(*found);
    auto* interface = new TRowPartAccessible(this, row, part);
    // A new check box records its current mark, the baseline TellCheckChanges compares with.
    if (part == 0 && part_ == Part::Names) toldChecked_.insert(row, view_.Set().Row(row).checked);
    parts_.insert(key, QAccessible::registerAccessibleInterface(interface));
    return interface;
}

// An empty range keeps nothing, so every part goes and announced_ is cleared.
void TRowListView::ForgetParts() { ForgetPartsOutside(0, 0); }

void TRowListView::ForgetPartsOutside(int first, int end) {
    for (auto it = parts_.begin(); it != parts_.end();) {
        const int row = static_cast<int>(it.key() >> 8);
        if (row >= first && row < end) {
            ++it;
            continue;
        }
        // The destroyed event is sent while the interface can still be named in it; the row's
        // check record goes with it.
        if (QAccessibleInterface* interface = QAccessible::accessibleInterface(*it)) {
            QAccessibleEvent gone(interface, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
        }
        QAccessible::deleteAccessibleInterface(*it);
        toldChecked_.remove(row);
        it = parts_.erase(it);
    }
    if (first == end) announced_ = {0, 0};
}

void TRowListView::AnnounceShownRows() {
    // Only the rows shown are in the accessibility tree: screen readers and
    // tests see rows come and go as the view scrolls.
    const std::pair<int, int> shown = ShownRows();
    if (shown == announced_) return;
    ForgetPartsOutside(shown.first, shown.second);
    announced_ = shown;
    // Without an active screen reader no interfaces are created here; child makes them on demand.
    // Parts outside the range are still dropped above.
    if (!QAccessible::isActive()) return;
    for (int row = shown.first; row < shown.second; ++row)
        for (int part = 0; part < PartsPerRow(); ++part) {
            // Parts already known from the previous range are not announced again.
            if (parts_.contains(PartKey(row, part))) continue;
            QAccessibleEvent created(PartInterface(row, part), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&created);
        }
}

QRect TRowListView::visualRect(const QModelIndex& index) const {
    return index.isValid() ? RowRect(index.row()) : QRect();
}

void TRowListView::scrollTo(const QModelIndex& index, ScrollHint) {
    // The row to show leaves as revealRequested for whoever scrolls.
    if (index.isValid()) emit revealRequested(index.row());
}

QModelIndex TRowListView::indexAt(const QPoint& point) const {
    const std::vector<int>& tops = view_.BlockTops();
    const int count = std::min(model_->rowCount(), static_cast<int>(tops.size()) - 1);
    if (count <= 0) return {};
    // point.y plus top_ is in content pixels, and +2 matches the tops. With tops 2, 22, 42, top_
    // 10 and point y 15, y is 27; upper_bound lands on index 2, so row 1. A y past the last top
    // gives row count and no index.
    const int y = point.y() + top_ + 2;
    const auto begin = tops.begin();
    const int row = static_cast<int>(std::upper_bound(begin, begin + count + 1, y) - begin) - 1;
    if (row < 0 || row >= count) return {};
    return model_->index(row, part_ == Part::Names ? TRowModel::kNameColumn : TRowModel::kShiftColumn);
}

QModelIndex TRowListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = model_->rowCount();
    if (count == 0) return {};
    // With no current index moves start at row 0. A page is the shown row count less one, at least
    // 1: rows 3 to 8 shown give 5. Other actions keep the row, and the result is clamped into the
    // model.
    const int current = currentIndex().isValid() ? currentIndex().row() : 0;
    const auto [first, end] = ShownRows();
    const int page = std::max(1, end - first - 1);
    int row = current;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = current - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = current + 1;
        break;
    case MovePageUp:
        row = current - page;
        break;
    case MovePageDown:
        row = current + page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    default:
        break;
    }
    return model_->index(std::clamp(row, 0, count - 1), TRowModel::kNameColumn);
}

void TRowListView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const auto [first, end] = ShownRows();
    const QFontMetrics metrics(font());
    // Only shown rows are painted, each at ControlTop so box or arrows and text share one line per
    // block.
    for (int row = first; row < end; ++row) {
        const int top = ControlTop(row);
        const TSequenceRow& sequenceRow = view_.Set().Row(row);
        if (part_ == Part::Names) {
            QStyleOptionButton check;
            check.initFrom(this);
            check.rect = CheckRect(row);
            check.state |= sequenceRow.checked ? QStyle::State_On : QStyle::State_Off;
            // The focus mark goes on the current row's box only while the list has focus.
            if (hasFocus() && currentIndex().row() == row) check.state |= QStyle::State_HasFocus;
            style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, &painter, this);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRect(kNameLeft, top, viewport()->width() - kNameLeft, metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop, RowName(row));
        } else {
            for (int delta : {-1, +1}) {
                QStyleOption arrow;
                arrow.initFrom(this);
                arrow.rect = ArrowRect(row, delta);
                style()->drawPrimitive(QStyle::PE_PanelButtonTool, &arrow, &painter, this);
                style()->drawPrimitive(delta < 0 ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight,
                                       &arrow, &painter, this);
            }
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRect(kShiftTextLeft, top, viewport()->width() - kShiftTextLeft, metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop, QString::number(sequenceRow.shift));
        }
    }
}

void TRowListView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // Clicks other than the left button, or outside every row, go to the base class.
    if (event->button() != Qt::LeftButton || !index.isValid()) {
        QAbstractItemView::mousePressEvent(event);
        return;
    }
    const int row = index.row();
    const QPoint point = event->position().toPoint();
    if (part_ == Part::Names) {
        // A click anywhere on a name row makes it current, for space and the focus mark, but only
        // a click on the box toggles it.
        setCurrentIndex(index);
        if (CheckRect(row).contains(point)) ToggleCheck(row);
    } else {
        for (int delta : {-1, +1})
            if (ArrowRect(row, delta).contains(point)) Shift(row, delta);
    }
    event->accept();
}

void TRowListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click is a second click, as on the buttons and boxes.
    mousePressEvent(event);
}

void TRowListView::keyPressEvent(QKeyEvent* event) {
    if (part_ == Part::Names && event->key() == Qt::Key_Space && model_->rowCount() > 0) {
        // Space checks the row last clicked, or the first one shown.
        ToggleCheck(currentIndex().isValid() ? currentIndex().row() : ShownRows().first);
        event->accept();
        return;
    }
    // Other keys go to the base class, which moves the current row through moveCursor.
    QAbstractItemView::keyPressEvent(event);
}

void TRowListView::wheelEvent(QWheelEvent* event) {
    // Only the vertical delta leaves, as wheeled; the view itself does not scroll.
    emit wheeled(event->angleDelta().y());
    event->accept();
}

void TRowListView::resizeEvent(QResizeEvent* event) {
    QAbstractItemView::resizeEvent(event);
    // A new height can change which rows are shown, hence a new announcement.
    AnnounceShownRows();
}

} // namespace tavorix
