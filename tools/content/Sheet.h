#pragma once

#include "content/Diagnostics.h"
#include "content/Files.h"

#include <string>
#include <vector>

namespace velmor::content {

struct Cell {
    std::string Text;
    Place Where;
};

/// One cell for each column of the header.
using SheetRow = std::vector<Cell>;

/// Reads tab-separated UTF-8 text whose first line must be that header. `\n` in a cell is a line break and `\\` a
/// backslash; blank lines are skipped and cells missing at the end of a line are empty. A missing file or a wrong
/// header is reported and gives no rows.
std::vector<SheetRow> ReadSheet(const Path& file, const std::vector<std::string>& header, Diagnostics& diagnostics);

/// A text as it is written in a cell.
std::string Escape(std::string_view text);

} // namespace velmor::content
