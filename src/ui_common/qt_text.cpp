/*
 * Converts engine text between Windows-1252 and Qt strings through UTF-8, while paths go through
 * the path's narrow string without that conversion.
 */
#include "ui_common/qt_text.h"

#include "core/encoding.h"

namespace tavorix {

QString ToQString(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

std::string FromQString(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

QString PathToQString(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

std::filesystem::path QStringToPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

} // namespace tavorix
