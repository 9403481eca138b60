#pragma once
// How the engine tells the user something. Windows show a message box; the
// command-line front end prints a line; tests record what was said.
#include <string>

namespace tavorix {

enum class MessageIcon { Information, Warning, Error, Question };

class UserMessages {
public:
    virtual ~UserMessages() = default;
    // Shows a text (Windows-1252) with one OK button.
    virtual void Show(const std::string& text, MessageIcon icon) = 0;
    // Asks a question; true when the user accepts (OK or Yes).
    virtual bool Ask(const std::string& text) = 0;
};

// Says nothing and accepts every question.
class SilentMessages : public UserMessages {
public:
    void Show(const std::string&, MessageIcon) override {}
    bool Ask(const std::string&) override { return true; }
};

} // namespace tavorix
