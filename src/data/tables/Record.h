#pragma once

#include "base/Ref.h"
#include "data/tables/Table.h"

namespace velmor {

/// A table's rows as their record class, for a range-based `for`.
template <class T>
class RowRange {
public:
    struct Iterator {
        const Table::SharedRow* position;

        const T& operator*() const { return static_cast<const T&>(**position); }
        void operator++() { ++position; }
        bool operator==(const Iterator&) const = default;
    };

    explicit RowRange(const Table& table) : rows(table.Rows()) {}

    Iterator begin() const { return {rows.data()}; }
    Iterator end() const { return {rows.data() + rows.size()}; }

private:
    const std::vector<Table::SharedRow>& rows;
};

/// Gives the record class `T` its table. `Columns` holds the leading columns where several tables begin alike.
///
/// A reference or pointer to a row lasts until the tables are loaded again; whoever keeps a row takes it with `Share`.
template <class T, class Columns = Row>
struct Record : Columns {
    using Columns::Columns;

    /// Throws for an id without a row.
    static const T& Get(int id) { return static_cast<const T&>(*mapInfo().Get(id)); }
    static Ref<const T> Share(int id) { return std::static_pointer_cast<const T>(mapInfo().Get(id)); }

    /// Null for an id without a row.
    static const T* Find(int id) { return static_cast<const T*>(mapInfo().Find(id).get()); }
    static Ref<const T> TryShare(int id) { return std::static_pointer_cast<const T>(mapInfo().Find(id)); }

    static bool Contains(int id) { return Find(id) != nullptr; }
    static int Count() { return static_cast<int>(mapInfo().Rows().size()); }

    /// In file order.
    static RowRange<T> All() { return RowRange<T>(mapInfo()); }

    static void Add(const T& row) { mapInfo().Add(std::make_shared<T>(row)); }
    static void Clear() { mapInfo().Clear(); }

    static Table& mapInfo()
    {
        static Table table(T::GetFilename(), &Make);
        return table;
    }

private:
    static Table::SharedRow Make(int id, ColumnSource& columns) { return std::make_shared<T>(id, columns); }
};

} // namespace velmor
