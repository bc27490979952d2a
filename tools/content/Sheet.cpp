/*
 * Turns tab-separated files into rows of cells that remember their place, so later steps can
 * report faults exactly. The header is checked first, and a wrong one ends the reading. The rows
 * returned have exactly as many cells as the header, which lets callers index them by column.
 */
#include "content/Sheet.h"

#include "base/Format.h"
#include "base/Strings.h"

#include <algorithm>

namespace velmor::content {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string Unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Other backslashes stay as they are, also one at the very end. Pairs are taken from the
        // left, so two backslashes and an n become one backslash and an n.
        const bool escape = text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\');
        if (escape)
            plain += text[++i] == 'n' ? '\n' : '\\';
        else
            plain += text[i];
    }
    return plain;
}

SheetRow SplitLine(std::string_view line, Place place, Diagnostics& diagnostics)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    SheetRow cells;
    for (const std::string& text : Split(line, "\t")) {
        const std::u32string characters = DecodeUtf8(text);
        // Encoding the decoded text again gives the same bytes only if they were valid.
        if (EncodeUtf8(characters) != text)
            diagnostics.Error(place, "the text is not UTF-8");
        cells.push_back({Unescape(EncodeUtf8(characters)), place});
        // Counts characters as written, before unescaping, plus the tab: after "ab" in column 1
        // the next cell starts in column 4.
        place.Column += static_cast<int>(characters.size()) + 1;
    }
    return cells;
}

bool CheckHeader(const SheetRow& cells, const std::vector<std::string>& header, Diagnostics& diagnostics)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Stops at the first column that differs, as the ones behind it would mostly be shifted
        // too.
        if (i < header.size() && cells[i].Text == header[i])
            continue;
        const bool known = std::ranges::find(header, cells[i].Text) != header.end();
        diagnostics.Error(cells[i].Where, Format("{0} column \"{1}\"; the columns are {2}",
                                                 known ? "misplaced" : "unknown", cells[i].Text, Join(header, ", ")));
        return false;
    }
    if (cells.size() < header.size())
        diagnostics.Error(cells.back().Where, Format("the column \"{0}\" must follow", header[cells.size()]));
    return cells.size() == header.size();
}

} // namespace

std::vector<SheetRow> ReadSheet(const Path& file, const std::vector<std::string>& header, Diagnostics& diagnostics)
{
    if (!std::filesystem::exists(file)) {
        diagnostics.Error({file.string()}, "the file is missing");
        return {};
    }
    std::string text = ReadFile(file);
    // Left in place, the mark would become part of the first column's name and fail the header
    // check.
    if (text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());

    const std::vector<std::string> lines = Split(text, "\n");
    if (!CheckHeader(SplitLine(lines.front(), {file.string(), 1, 1}, diagnostics), header, diagnostics))
        return {};

    std::vector<SheetRow> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty())
            continue;
        SheetRow cells = SplitLine(lines[i], {file.string(), static_cast<int>(i) + 1, 1}, diagnostics);
        if (cells.size() > header.size())
            diagnostics.Error(cells[header.size()].Where, "more cells than columns");
        // Fills a short row with empty cells placed at its last one, and cuts a long row after the
        // report above.
        cells.resize(header.size(), Cell{"", cells.back().Where});
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::string Escape(std::string_view text)
{
    // Backslashes go first; otherwise the one added for a line break would be doubled.
    return Replace(Replace(text, "\\", "\\\\"), "\n", "\\n");
}

} // namespace velmor::content
