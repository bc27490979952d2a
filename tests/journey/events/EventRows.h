#pragma once

#include "base/Format.h"
#include "support/ui/UiDriver.h"

#include <string>

namespace velmor {

/// The path of the shown row of an event list that names the event; empty when no shown row does.
inline std::string EventRow(UiDriver& ui, std::string_view list, std::string_view name)
{
    const std::size_t rows = ui.FindAll(Format("{0}/EventRewardRow", list)).size();
    for (std::size_t row = 0; row < rows; ++row) {
        std::string path = Format("{0}/EventRewardRow[{1}]", list, row);
        if (ui.Read(path + "/eventName") == name)
            return path;
    }
    return {};
}

} // namespace velmor
