#pragma once
// Sequences a test holds, offered to DigestionView as the rows of one
// document: row id i + 1 names sequences[i], and a row the test erased is
// found no more.
#include <vector>

#include "enzymes/digestion_view.h"

namespace tavorix::test {

inline constexpr DocumentId kTestDocument{1};

struct HeldRows {
    std::vector<TSequenceGen> sequences;
    std::vector<bool> gone;

    std::vector<RowHandle> Handles() const {
        std::vector<RowHandle> handles;
        for (std::size_t i = 0; i < sequences.size(); ++i)
            handles.push_back({kTestDocument, RowId{i + 1}});
        return handles;
    }
    SequenceLookup Lookup() {
        gone.assign(sequences.size(), false);
        return [this](const RowHandle& handle) -> TSequenceGen* {
            const std::size_t i = handle.row.value - 1;
            if (handle.document != kTestDocument || i >= sequences.size() || gone[i]) return nullptr;
            return &sequences[i];
        };
    }
};

} // namespace tavorix::test
