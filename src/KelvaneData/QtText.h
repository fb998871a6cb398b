#pragma once

#include <QString>
#include <concepts>
#include <filesystem>
#include <string_view>

// The engine's texts and paths are UTF-8; the way back for a text is QString::toStdString.
namespace KelvaneData {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ToQString(const std::same_as<std::filesystem::path> auto& path) {
    return ToQString(path.native());
}

inline std::filesystem::path ToPath(const QString& text) {
    return text.toStdString();
}

}  // namespace KelvaneData
