#pragma once
// Message boxes for the engine's UserMessages: a modal box with a fixed text,
// OK for warnings and errors, OK and Cancel for questions. Tests swap in a
// pre-answered implementation (see TTavorixMain::SetMessages).
#include <QPointer>
#include <QWidget>

#include "core/user_messages.h"

namespace tavorix {

// The text a message box shows: the engine's Windows-1252 text, with a
// non-breaking space before "?", "!", ":" and ";" so that no sign is left
// alone on a line.
QString MessageBoxText(const std::string& text);

class QtUserMessages : public UserMessages {
public:
    explicit QtUserMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void Show(const std::string& text, MessageIcon icon) override;
    bool Ask(const std::string& text) override;
    SaveAnswer AskSave(const std::string& text) override;

private:
    QPointer<QWidget> parent_;
};

// Records what was shown and answers questions from queues (true, and "Ne pas
// enregistrer", when empty).
class ScriptedMessages : public UserMessages {
public:
    struct Shown {
        std::string text;
        MessageIcon icon;
    };
    std::vector<Shown> shown;
    std::vector<std::string> asked;
    std::vector<bool> answers;

    void Show(const std::string& text, MessageIcon icon) override { shown.push_back({text, icon}); }
    bool Ask(const std::string& text) override {
        asked.push_back(text);
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::vector<std::string> askedToSave;
    std::vector<SaveAnswer> saveAnswers;
    SaveAnswer AskSave(const std::string& text) override {
        askedToSave.push_back(text);
        if (saveAnswers.empty()) return SaveAnswer::DontSave;
        const SaveAnswer answer = saveAnswers.front();
        saveAnswers.erase(saveAnswers.begin());
        return answer;
    }
};

} // namespace tavorix
