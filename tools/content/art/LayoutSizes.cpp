/*
 * Finds the boxes in which pictures are shown, from the .qml layouts and from a sheet of folders.
 * Layouts are read as plain text: Scan keeps a stack of open elements and passes the text of each
 * one it closes to Collect, which looks for a sprite and its numeric sides. The layouts' boxes are
 * keyed by sprite name and the sheet's by folder, which FolderOf derives from a sprite name.
 */
#include "content/art/LayoutSizes.h"

#include "base/Strings.h"
#include "content/Sheet.h"

#include <filesystem>
#include <regex>
#include <vector>

namespace velmor::content {
namespace {

/// The properties written at an element's own level, and not in the elements inside it.
struct Element {
    std::string own;
};

std::optional<double> NumberOf(const std::string& text, const std::regex& property)
{
    std::smatch match;
    if (!std::regex_search(text, match, property))
        return std::nullopt;
    return std::stod(match[1].str());
}

void Collect(const std::string& text, std::map<std::string, std::set<UnitBox>>& sizes)
{
    static const std::regex sprite(R"((?:^|[\s;{])sprite:\s*"([^"]+)\")");
    // The lead-in keeps "border.width: 2" from passing as a width, and the ending refuses
    // expressions: "width: 40" counts, "width: 40 * 2" does not.
    static const std::regex size(R"((?:^|[\s;{])size:\s*([0-9]+(?:\.[0-9]+)?)\s*(?:[;\n}]|$))");
    static const std::regex width(R"((?:^|[\s;{])width:\s*([0-9]+(?:\.[0-9]+)?)\s*(?:[;\n}]|$))");
    static const std::regex height(R"((?:^|[\s;{])height:\s*([0-9]+(?:\.[0-9]+)?)\s*(?:[;\n}]|$))");
    std::smatch name;
    if (!std::regex_search(text, name, sprite))
        return;
    const std::optional<double> side = NumberOf(text, size);
    const std::optional<double> across = NumberOf(text, width);
    const std::optional<double> down = NumberOf(text, height);
    // Width and height together win over size, which otherwise fills in the missing side: size 48
    // with width 64 gives 64 x 48. A width alone gives no box.
    if (across && down)
        sizes[name[1].str()].insert({*across, *down});
    else if (side)
        sizes[name[1].str()].insert({across.value_or(*side), down.value_or(*side)});
}

void Scan(const std::string& layout, std::map<std::string, std::set<UnitBox>>& sizes)
{
    // The first entry holds the text outside any element. It is never popped, so open.back() is
    // always valid.
    std::vector<Element> open(1);
    bool inString = false;
    bool inComment = false;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const char c = layout[i];
        if (inComment) {
            inComment = c != '\n';
            continue;
        }
        if (!inString && c == '/' && i + 1 < layout.size() && layout[i + 1] == '/') {
            inComment = true;
            continue;
        }
        if (c == '"' && (i == 0 || layout[i - 1] != '\\'))
            inString = !inString;
        if (!inString && c == '{') {
            // Gives the inner element its own text, so that its width is not taken for that of the
            // element around it.
            open.emplace_back();
            continue;
        }
        if (!inString && c == '}' && open.size() > 1) {
            Collect(open.back().own, sizes);
            open.pop_back();
            // What follows the closed element belongs to the one around it; a separator keeps the two apart.
            open.back().own += '\n';
            continue;
        }
        open.back().own += c;
    }
}

std::optional<int> SideOf(const Cell& cell, Diagnostics& faults)
{
    const std::optional<int> side = ParseInt(cell.Text);
    if (!side || *side <= 0)
        faults.Error(cell.Where, "a side is a whole number of screen units above 0");
    return side && *side > 0 ? side : std::nullopt;
}

} // namespace

std::map<std::string, std::set<UnitBox>> SizesOfFolders(const Path& sheet, Diagnostics& faults)
{
    std::map<std::string, std::set<UnitBox>> sizes;
    if (!std::filesystem::exists(sheet))
        return sizes;
    for (const SheetRow& row : ReadSheet(sheet, {"Folder", "Width", "Height"}, faults)) {
        // Both sides are read before either is tested, so a row with two bad cells gets two
        // reports.
        const std::optional<int> width = SideOf(row[1], faults);
        const std::optional<int> height = SideOf(row[2], faults);
        if (width && height)
            sizes[row[0].Text].insert({*width, *height});
    }
    return sizes;
}

std::string FolderOf(const std::string& spriteName)
{
    // The last slash counts: "a/b/c" is filed in "a/b".
    const std::size_t slash = spriteName.rfind('/');
    return slash == std::string::npos ? std::string() : spriteName.substr(0, slash);
}

std::map<std::string, std::set<UnitBox>> SizesInLayouts(const Path& layoutsFolder)
{
    std::map<std::string, std::set<UnitBox>> sizes;
    for (const Path& file : FilesBelow(layoutsFolder, ".qml"))
        Scan(ReadFile(file), sizes);
    return sizes;
}

} // namespace velmor::content
