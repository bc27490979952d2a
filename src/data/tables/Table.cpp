/*
 * Stores design rows and decodes them from big-endian binary data. `ReadAll` takes an id, lets the
 * row maker pull the columns through `BinaryColumns`, and hands the finished row to `Add`. The
 * data carry no column names, so a record's members must match the data in order and type, or all
 * later reads are misaligned.
 */
#include "data/tables/Table.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "framework/net/codec/TovBinaryReader.h"

#include <algorithm>
#include <stdexcept>

namespace velmor {
namespace {

class BinaryColumns final : public ColumnSource {
public:
    explicit BinaryColumns(TovBinaryReader& input) : input(input) {}

    int Int(const char*) override { return input.ReadInt32BE(); }
    float Float(const char*) override { return input.ReadFloatBE(); }
    std::string Key(const char* column) override { return String(column); }

    std::string String(const char*) override
    {
        // The length counts bytes, not characters; zero or a negative value means empty text.
        const int length = input.ReadInt16BE();
        if (length < 1)
            return {};
        const auto bytes = input.ReadBytes(static_cast<std::size_t>(length));
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const bool ascii = std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte < 0x80; });
        // Decoding replaces malformed bytes.
        return ascii ? std::string(text) : EncodeUtf8(DecodeUtf8(text));
    }

    IntArray ArrayInt(const char*) override
    {
        // A one-byte count precedes the elements.
        IntArray values(input.ReadByte());
        for (int& value : values)
            value = input.ReadInt32BE();
        return values;
    }

    RewardRows ArrayIntX2(const char* column) override
    {
        RewardRows arrays(input.ReadByte());
        for (IntArray& array : arrays)
            array = ArrayInt(column);
        return arrays;
    }

private:
    TovBinaryReader& input;
};

} // namespace

Table::Table(const char* name, RowMaker makeRow) : name(name), makeRow(makeRow) {}

Table::~Table() = default;

const Table::SharedRow& Table::Find(int id) const
{
    // A static null gives `Find` something to return by reference for a missing id.
    static const SharedRow none;
    const auto found = positions.find(id);
    return found == positions.end() ? none : rows[found->second];
}

const Table::SharedRow& Table::Get(int id) const
{
    const SharedRow& row = Find(id);
    if (!row)
        throw std::out_of_range(Format("{0} has no row {1}", name, id));
    return row;
}

void Table::ReadAll(TovBinaryReader& data)
{
    Clear();
    BinaryColumns columns(data);
    while (data.available() > 0) {
        const int id = data.ReadInt32BE();
        Add(Read(id, columns));
    }
}

void Table::Add(SharedRow row)
{
    // `rows.size()` is the index that a new row is about to take. Ids 5, 9, 5 leave two rows, with
    // the last one at index 0.
    const auto [position, isNew] = positions.try_emplace(row->id, rows.size());
    if (isNew)
        rows.push_back(std::move(row));
    else
        rows[position->second] = std::move(row);
}

void Table::Clear()
{
    rows.clear();
    positions.clear();
}

} // namespace velmor
