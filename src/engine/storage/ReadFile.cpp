/*
 * Reads whole files, tests for them and judges relative paths by their text alone.
 */
#include "engine/storage/ReadFile.h"

#include <QFile>
#include <QFileInfo>

namespace velmor {

std::optional<std::string> ReadFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

bool IsFile(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).isFile();
}

bool StaysInFolder(std::string_view relativePath)
{
    using namespace std::string_view_literals;
    if (relativePath.empty() || relativePath.front() == '/')
        return false;
    // The sv suffix keeps the null character in the set; a plain literal would end before it.
    if (relativePath.find_first_of("\\:\0"sv) != std::string_view::npos)
        return false;
    // The added slashes let one search find ".." as a whole part anywhere: "a/.." becomes "/a/../"
    // and is refused, while "a..b" passes.
    return ("/" + std::string(relativePath) + "/").find("/../") == std::string::npos;
}

} // namespace velmor
