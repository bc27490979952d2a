#pragma once

#include "content/Sheet.h"

namespace velmor::content {

/// The argument of every `qsTr` call in a layout. One that is not a single string literal is reported, because it
/// could never be translated.
std::vector<Cell> FindLayoutTexts(std::string_view qml, const std::string& file, Diagnostics& diagnostics);

} // namespace velmor::content
