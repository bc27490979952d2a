#pragma once

#include "content/Build.h"

namespace velmor {
class Table;
} // namespace velmor

namespace velmor::content {

/// The rows of assets/tables/<name>.tsv, under the header that the table's record class declares.
std::vector<SheetRow> ReadTableSheet(Build& build, const Table& table);

/// Writes the table's binary resource in every language. Each row is its id, then the record's columns.
void WriteTable(Build& build, const Table& table, const std::vector<SheetRow>& rows);

void CompileTables(Build& build);

} // namespace velmor::content
