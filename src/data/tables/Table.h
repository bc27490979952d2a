#pragma once

#include "data/tables/Row.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velmor {

class TovBinaryReader;

/// The rows of one design table, in file order and by id. Game code reaches it through its `Record`.
class Table {
public:
    using SharedRow = std::shared_ptr<const Row>;
    using RowMaker = SharedRow (*)(int id, ColumnSource& columns);

    Table(const char* name, RowMaker makeRow);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    ~Table();

    const char* Name() const { return name; }
    const std::vector<SharedRow>& Rows() const { return rows; }

    /// Null for an id without a row.
    const SharedRow& Find(int id) const;
    /// Throws std::out_of_range, naming the table and the id.
    const SharedRow& Get(int id) const;

    /// Builds a row without adding it.
    SharedRow Read(int id, ColumnSource& columns) const { return makeRow(id, columns); }
    /// Replaces every row. Throws when the data end inside a record; the rows before it stay.
    void ReadAll(TovBinaryReader& data);

    /// A repeated id replaces the earlier row in its place.
    void Add(SharedRow row);
    void Clear();

private:
    const char* name;
    RowMaker makeRow;
    std::vector<SharedRow> rows;
    std::unordered_map<int, std::size_t> positions;
};

} // namespace velmor
