#pragma once

#include "engine/resources/Sprite.h"

#include <QColor>
#include <QImage>

#include <span>

class QQmlEngine;

namespace velmor {

/// A name that the resources do not know is reported as an error, and draws nothing.
Sprite FindSpriteOrReport(std::string_view name);

/// Draws sprites at the size in pixels at which they are shown, and keeps the most recent results.
namespace PictureCache {

struct Request {
    QString file;
    QSize pixels;
    QColor tint = Qt::white;
    bool grey = false;
};

QSizeF NativeSize(const QString& file);
QImage Render(const Request& request);
/// The address under which rich text shows a sprite's file at its own size.
QString TextImageUrl(const QString& file);
void ServeTextImages(QQmlEngine& engine);
/// Draws those that are not kept yet side by side, on several cores, so that a screen full of new pictures (a list
/// of portraits) shows sooner than if each were drawn in turn when it is reached.
void Prepare(std::span<const Request> requests);

} // namespace PictureCache

} // namespace velmor
