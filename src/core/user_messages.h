#pragma once
// How view models (the sequence window, the main window, the drawing sheet)
// tell the user something or ask a question. Windows show a message box;
// tests answer in advance and record what was said. Engine operations never
// use it: they answer an Outcome (core/outcome.h) whose text the caller shows.
#include <string>

namespace tavorix {

enum class MessageIcon { Information, Warning, Error, Question };
// The answers before work would be lost: "Enregistrer", "Ne pas enregistrer", "Annuler".
enum class SaveAnswer { Save, DontSave, Cancel };

class UserMessages {
public:
    virtual ~UserMessages() = default;
    // Shows a text (Windows-1252) with one OK button.
    virtual void Show(const std::string& text, MessageIcon icon) = 0;
    // Asks a question; true when the user accepts (OK or Yes).
    virtual bool Ask(const std::string& text) = 0;
    // Asks whether to save work that would be lost. Front ends without a
    // save command answer from Ask: go on without saving, or cancel.
    virtual SaveAnswer AskSave(const std::string& text) {
        return Ask(text) ? SaveAnswer::DontSave : SaveAnswer::Cancel;
    }
};

// Says nothing and accepts every question.
class SilentMessages : public UserMessages {
public:
    void Show(const std::string&, MessageIcon) override {}
    bool Ask(const std::string&) override { return true; }
};

} // namespace tavorix
