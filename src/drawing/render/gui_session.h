#pragma once
// Fonts and text drawing need a QGuiApplication. A program without windows
// (the command-line tool) opens one for as long as this object lives, on the
// offscreen platform, so that pictures are made the same way with or without
// a display. Does nothing when the program already has its application.
#include <QtGlobal>

#include <memory>

class QGuiApplication;

namespace tavorix {

class TGuiSession {
public:
    TGuiSession();
    ~TGuiSession();
    TGuiSession(const TGuiSession&) = delete;
    TGuiSession& operator=(const TGuiSession&) = delete;

private:
    std::unique_ptr<QGuiApplication> application_;
    QtMessageHandler previousHandler_ = nullptr;
};

} // namespace tavorix
