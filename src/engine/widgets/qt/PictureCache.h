#pragma once

#include "engine/resources/Sprite.h"

#include <QColor>
#include <QImage>

namespace velmor {

/// A name that the resources do not know is reported as an error, and draws nothing.
Sprite FindSpriteOrReport(std::string_view name);

/// Draws sprites at the size in pixels at which they are shown, and keeps the most recent results.
namespace PictureCache {

QSizeF NativeSize(const QString& file);
QImage Render(const QString& file, QSize pixels, QColor tint, bool grey);

} // namespace PictureCache

} // namespace velmor
