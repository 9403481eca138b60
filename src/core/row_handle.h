#pragma once
// Stable names of documents and of the rows in them. A row keeps its
// identity while it exists, whatever its place in its document; a document
// keeps its own until it closes. Ids are never given twice, so a handle
// kept by another window finds its row again, or finds nothing once the row
// or its document went: such a window asks again before each use instead of
// keeping an address.
#include <compare>
#include <cstdint>

namespace tavorix {

// A document of the workbench; 0 is no document.
struct DocumentId {
    int value = 0;
    explicit operator bool() const { return value != 0; }
    auto operator<=>(const DocumentId&) const = default;
};

// A row of a sequence set; 0 is no row. Unique within its set.
struct RowId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    auto operator<=>(const RowId&) const = default;
};

// A row of a sequence document.
struct RowHandle {
    DocumentId document;
    RowId row;
    auto operator<=>(const RowHandle&) const = default;
};

} // namespace tavorix
