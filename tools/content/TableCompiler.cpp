#include "content/TableCompiler.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "data/tables/DesignTables.h"
#include "data/text/LocalizeHelper.h"
#include "framework/net/codec/TovBinaryWriter.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <map>

namespace velmor::content {
namespace {

// The largest signed 16-bit number, as the length is written in 16 bits; a list's count gets a
// single byte, hence 255.
constexpr std::size_t MaxStringBytes = 32767;
constexpr std::size_t MaxArrayLength = 255;

enum class ColumnType { Int, Float, String, Key, ArrayInt, ArrayIntX2 };

/// Learns a table's columns by letting its record class ask for them.
class Schema final : ColumnSource {
public:
    // The row's values do not matter: each getter the record calls notes a column and returns an
    // empty value. Names and Types have their first entries by then, since member initializers run
    // before this body.
    explicit Schema(const Table& table) { table.Read(0, *this); }

    // Names and Types run in parallel. The id is entered by hand and comes first, where CheckIds
    // expects it.
    std::vector<std::string> Names{"Id"};
    std::vector<ColumnType> Types{ColumnType::Int};

private:
    template <class T>
    T Note(const char* column, ColumnType type)
    {
        Names.emplace_back(column);
        Types.push_back(type);
        return {};
    }

    int Int(const char* column) override { return Note<int>(column, ColumnType::Int); }
    float Float(const char* column) override { return Note<float>(column, ColumnType::Float); }
    std::string String(const char* column) override { return Note<std::string>(column, ColumnType::String); }
    std::string Key(const char* column) override { return Note<std::string>(column, ColumnType::Key); }
    IntArray ArrayInt(const char* column) override { return Note<IntArray>(column, ColumnType::ArrayInt); }
    RewardRows ArrayIntX2(const char* column) override { return Note<RewardRows>(column, ColumnType::ArrayIntX2); }
};

class CellEncoder {
public:
    CellEncoder(const Catalogue& catalogue, Diagnostics& diagnostics) : catalogue(catalogue), diagnostics(diagnostics)
    {
    }

    void Write(const Cell& cell, ColumnType type)
    {
        switch (type) {
        case ColumnType::Int:
            return WriteInt(cell.Text, cell.Where);
        case ColumnType::Float:
            return WriteFloat(cell.Text, cell.Where);
        case ColumnType::String:
            // Only this type is translated, so it is what makes the output differ between
            // languages; a Key stays as written.
            return WriteString(catalogue.Translate(cell), cell.Where);
        case ColumnType::Key:
            return WriteString(cell.Text, cell.Where);
        case ColumnType::ArrayInt:
            return WriteArray(cell.Text, cell.Where);
        case ColumnType::ArrayIntX2:
            return WriteArrays(cell.Text, cell.Where);
        }
    }

    std::string Encoded() const { return {output.Data().begin(), output.Data().end()}; }

private:
    void WriteInt(std::string_view text, const Place& place)
    {
        const std::optional<int> value = ParseInt(text);
        if (!value)
            diagnostics.Error(place, Format("\"{0}\" is not a whole number of 32 bits", text));
        // A faulty cell still takes up its four bytes, as 0.
        output.WriteInt32BE(value.value_or(0));
    }

    void WriteFloat(std::string_view text, const Place& place)
    {
        const std::string_view number = Trim(text);
        const char* last = number.data() + number.size();
        float value = 0;
        const auto [end, error] = std::from_chars(number.data(), last, value);
        // Parsing stops at the first character that does not fit, so "1.5x" is caught by the end
        // check. An empty cell gives an error code, and "inf" and "nan" parse but are not finite.
        if (error != std::errc() || end != last || !std::isfinite(value))
            diagnostics.Error(place, Format("\"{0}\" is not a number", text));
        // The bits are kept, not the rounded value: 1.5 is written as the integer 0x3FC00000.
        output.WriteInt32BE(std::bit_cast<std::int32_t>(value));
    }

    void WriteString(std::string_view text, const Place& place)
    {
        // Measured in bytes after translation, so a text may fit in one language and not in
        // another.
        if (text.size() > MaxStringBytes)
            diagnostics.Error(place, Format("a text holds at most {0} bytes, not {1}", MaxStringBytes, text.size()));
        output.WriteInt16BE(static_cast<std::int16_t>(text.size()));
        output.WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }

    void WriteArray(std::string_view text, const Place& place)
    {
        for (const std::string& element : BeginList(text, ",", place))
            WriteInt(element, place);
    }

    void WriteArrays(std::string_view text, const Place& place)
    {
        // Counts come before their elements: "1,2;3" is written as 2, then 2, 1, 2, then 1, 3.
        for (const std::string& array : BeginList(text, ";", place))
            WriteArray(array, place);
    }

    /// Writes the count and returns the elements.
    std::vector<std::string> BeginList(std::string_view text, std::string_view separator, const Place& place)
    {
        // A blank cell is an empty list, written as the count 0 alone.
        auto elements = Trim(text).empty() ? std::vector<std::string>() : Split(text, separator);
        if (elements.size() > MaxArrayLength)
            diagnostics.Error(place,
                              Format("a list holds at most {0} elements, not {1}", MaxArrayLength, elements.size()));
        output.WriteByte(std::ssize(elements));
        return elements;
    }

    const Catalogue& catalogue;
    Diagnostics& diagnostics;
    TovBinaryWriter output;
};

void CheckIds(const std::vector<SheetRow>& rows, Diagnostics& diagnostics)
{
    std::map<int, Place> seen;
    for (const SheetRow& row : rows) {
        const std::optional<int> id = ParseInt(row[0].Text);
        // The map keeps the first use of an id, which the message names. An id that is not a
        // number is skipped, as WriteInt reports it.
        if (id && !seen.try_emplace(*id, row[0].Where).second)
            diagnostics.Error(row[0].Where, Format("the id {0} is already used at {1}", *id, seen[*id].ToString()));
    }
}

Path SourceOf(const Build& build, const Table& table)
{
    return build.Assets / "tables" / Format("{0}.tsv", table.Name());
}

} // namespace

std::vector<SheetRow> ReadTableSheet(Build& build, const Table& table)
{
    return ReadSheet(SourceOf(build, table), Schema(table).Names, build.Faults);
}

void WriteTable(Build& build, const Table& table, const std::vector<SheetRow>& rows)
{
    CheckIds(rows, build.Faults);
    const Schema schema(table);
    for (const Catalogue& catalogue : build.Catalogues) {
        CellEncoder encoder(catalogue, build.Faults);
        for (const SheetRow& row : rows) {
            // Rows need a cell for each schema column, in that order; at() throws on a shorter
            // row.
            for (std::size_t i = 0; i < schema.Types.size(); ++i)
                encoder.Write(row.at(i), schema.Types[i]);
        }
        const int language = static_cast<int>(catalogue.Language());
        build.WriteResource(LocalizeHelper::GetExcelPath(table.Name(), language), ".bytes", encoder.Encoded());
    }
}

void CompileTables(Build& build)
{
    std::vector<Path> unclaimed = FilesBelow(build.Assets / "tables", ".tsv");
    for (const Table* table : DesignTables()) {
        WriteTable(build, *table, ReadTableSheet(build, *table));
        // Both paths are built from the same tables folder, so they compare equal. What remains
        // after the loop belongs to no table, such as a misspelt file name.
        std::erase(unclaimed, SourceOf(build, *table));
    }
    for (const Path& file : unclaimed)
        build.Faults.Error({file.string()}, "no table has this name");
}

} // namespace velmor::content
