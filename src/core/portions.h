#pragma once
// Lists of position ranges such as "2-5,8-10".
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/user_messages.h"

namespace tavorix {

struct TPortion {
    std::int32_t first = 0;
    std::int32_t count = 0;
    std::int32_t offset = 0; // position of its first character in all portions joined
    bool operator==(const TPortion&) const = default;
};

// Reads the portions of the text into list. Without any valid portion, tells
// the user "Erreur dans la définition des portions à copier" and fails.
bool ParsePortions(std::string_view text, std::vector<TPortion>& list, UserMessages& messages);

} // namespace tavorix
