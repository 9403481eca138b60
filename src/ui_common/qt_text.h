#pragma once
// The edge between engine text (Windows-1252 bytes) and Qt's Unicode strings.
#include <QString>
#include <filesystem>
#include <string>

namespace tavorix {

QString ToQString(const std::string& cp1252);
std::string FromQString(const QString& text);

// File names are Unicode on the file system, not Windows-1252.
QString PathToQString(const std::filesystem::path& path);
std::filesystem::path QStringToPath(const QString& path);

} // namespace tavorix
