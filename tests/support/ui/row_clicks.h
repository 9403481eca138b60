#pragma once
// The sequence window's rows as a user reaches them: a click on a row's
// check box or shift arrow, where the list paints it.
#include <QTest>

#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/row_list.h"

namespace tavorix::test {

// Scrolls the row into view first, as a user would.
inline void ClickRowCheck(TChildSeqGen& window, int row) {
    window.View().RevealSequence(row);
    window.Redraw();
    TRowListView* names = window.Names();
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->CheckRect(row).center());
}

inline void ClickShiftArrow(TChildSeqGen& window, int row, int delta) {
    window.View().RevealSequence(row);
    window.Redraw();
    TRowListView* shifts = window.Shifts();
    QTest::mouseClick(shifts->viewport(), Qt::LeftButton, {}, shifts->ArrowRect(row, delta).center());
}

// The accessible parts of the shown rows of a list: role and name of each.
inline QList<QAccessibleInterface*> RowParts(QWidget* list, QAccessible::Role role) {
    QList<QAccessibleInterface*> parts;
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; interface && i < interface->childCount(); ++i)
        if (QAccessibleInterface* part = interface->child(i); part && part->role() == role) parts << part;
    return parts;
}

inline QStringList RowPartNames(QWidget* list, QAccessible::Role role) {
    QStringList names;
    for (QAccessibleInterface* part : RowParts(list, role))
        names << part->text(QAccessible::Name);
    return names;
}

} // namespace tavorix::test
