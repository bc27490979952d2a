/*
 * Keeps one document at a fixed path, reading a missing file as empty and writing through a
 * temporary file that replaces the old one at commit.
 */
#include "engine/storage/FileStorage.h"

#include "engine/core/Log.h"
#include "engine/storage/ReadFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace velmor {

std::string FileStorage::Read()
{
    return ReadFile(path).value_or("");
}

bool FileStorage::Write(const std::string& document)
{
    const QString name = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(name).absolutePath());

    QSaveFile file(name);
    const QByteArray bytes = QByteArray::fromStdString(document);
    // Access is narrowed before any content goes in, and a failure before the commit leaves the
    // old file as it was.
    const bool saved = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(bytes) == bytes.size() && file.commit();
    if (!saved)
        Log::Warning("Cannot save " + path + ": " + file.errorString().toStdString());
    return saved;
}

void FileStorage::Remove()
{
    QFile::remove(QString::fromStdString(path));
}

} // namespace velmor
