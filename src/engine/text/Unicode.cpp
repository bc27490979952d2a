/*
 * Applies Qt's Unicode operations to UTF-8 strings: text is decoded to UTF-16, worked on there
 * and, where text is returned, encoded again. Bytes that are not valid UTF-8 become replacement
 * characters on the way, so they do not come back as they were.
 */
#include "engine/text/Unicode.h"

#include <QCollator>
#include <QLocale>
#include <QString>

namespace velmor::Unicode {
namespace {

QString Decode(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QLocale CollationLocale()
{
    // The "C" locale would sort by code point: every capital before any small letter, accents last.
    const QLocale device = QLocale::system().collation();
    return device.language() == QLocale::C ? QLocale(QLocale::English) : device;
}

} // namespace

std::string Compose(std::string_view text)
{
    return Decode(text).normalized(QString::NormalizationForm_C).toStdString();
}

std::string Decompose(std::string_view text)
{
    return Decode(text).normalized(QString::NormalizationForm_D).toStdString();
}

std::string ToUpper(std::string_view text)
{
    return Decode(text).toUpper().toStdString();
}

std::string ToLower(std::string_view text)
{
    return Decode(text).toLower().toStdString();
}

char32_t FoldCase(char32_t character)
{
    // Maps one character to one, so "ß" does not become "ss" here.
    return QChar::toCaseFolded(character);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // Nothing is composed first: "é" as one character differs from "e" followed by a combining
    // accent.
    return Decode(a).compare(Decode(b), Qt::CaseInsensitive) == 0;
}

int Compare(std::string_view a, std::string_view b)
{
    // Built at the first call and then kept, so a later change of the system's locale is not
    // followed.
    static const QCollator collator(CollationLocale());
    return collator.compare(Decode(a), Decode(b));
}

std::u16string ToUtf16(std::string_view text)
{
    return Decode(text).toStdU16String();
}

std::string FromUtf16(std::u16string_view units)
{
    return QStringView(units.data(), std::ssize(units)).toUtf8().toStdString();
}

} // namespace velmor::Unicode
