#include "data/tables/DesignTables.h"
#include "framework/net/codec/TovBinaryReader.h"

#include <stdexcept>

using namespace velmor;

// The first byte picks the table. Running out of data is the only failure that its reader may have.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TovBinaryReader reader({data, size});
    try {
        Table& table = *DesignTables()[reader.ReadByte() % DesignTables().size()];
        table.ReadAll(reader);
        for (const Table::SharedRow& row : table.Rows()) {
            if (table.Find(row->id) != row)
                throw std::logic_error("a row is not found by its id");
        }
    } catch (const std::out_of_range&) {
    }
    return 0;
}
