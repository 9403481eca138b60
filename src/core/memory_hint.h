#pragma once
// Room made ready for writing in one request to the system, instead of one
// page fault per page as it is first written: arrays of millions of entries
// that are about to be filled (the sites of hundreds of enzymes on a genome)
// then cost a fraction of the processor time. A system that cannot do it
// leaves the room as it was; nothing else changes.
#include <cstddef>
#include <vector>

namespace tavorix {

void PrepareForWriting(void* data, std::size_t bytes);

// The spare room of a vector, past its size, up to its capacity.
template <class T> void PrepareSpareRoom(std::vector<T>& values) {
    PrepareForWriting(values.data() + values.size(), (values.capacity() - values.size()) * sizeof(T));
}

} // namespace tavorix
