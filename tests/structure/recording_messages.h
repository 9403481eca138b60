#pragma once
// Records what the engine tells the user, for the structure tests.
#include <string>
#include <vector>

#include "core/user_messages.h"

namespace tavorix::test {

class RecordingMessages : public UserMessages {
public:
    std::vector<std::string> shown; // Windows-1252 texts, in order
    void Show(const std::string& text, MessageIcon) override { shown.push_back(text); }
    bool Ask(const std::string&) override { return true; }
};

} // namespace tavorix::test
