/*
 * Hashes the bytes as given, embedded nulls included, and spells the digest out in hexadecimal.
 */
#include "engine/text/Md5.h"

#include <QCryptographicHash>

namespace velmor {

std::string Md5Hex(std::string_view bytes)
{
    const QByteArrayView view(bytes.data(), std::ssize(bytes));
    return QCryptographicHash::hash(view, QCryptographicHash::Md5).toHex().toStdString();
}

} // namespace velmor
