/*
 * Answers device questions on a desktop through Qt.
 */
#include "engine/device/DesktopDevice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

namespace velmor {

std::string DesktopDevice::Locale() const
{
    return QLocale::system().name().toStdString();
}

DateTime DesktopDevice::LocalTime(std::int64_t unixSeconds) const
{
    // The offset is the one in force at that moment, so summer time is respected; 25,200 seconds
    // turn 00:00 into 07:00.
    return DateTime::FromSeconds(unixSeconds + QDateTime::fromSecsSinceEpoch(unixSeconds).offsetFromUtc());
}

bool DesktopDevice::OpenUrl(const std::string& url)
{
    // Addresses come from servers too, and any other scheme would start some local program.
    const QUrl address(QString::fromStdString(url));
    // QUrl lower-cases the scheme, so "HTTPS" passes too.
    const bool isWeb = address.scheme() == "http" || address.scheme() == "https";
    return isWeb && !address.host().isEmpty() && QDesktopServices::openUrl(address);
}

void DesktopDevice::Quit()
{
    // Queued, so the current event handler finishes first.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace velmor
