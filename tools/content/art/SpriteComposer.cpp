/*
 * Composes SVG drawings from the rows of the mapping sheets and passes them to ArtBuild::Add,
 * which queues them for baking. The constructor loads the icons, colours and style templates once,
 * before any row is composed. For each row, Compose picks a template, paints its colour
 * placeholders and then puts in the outlines of the icon and the badge. Unknown names are reported
 * on the way without stopping the row.
 */
#include "content/art/SpriteComposer.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "content/Sheet.h"

#include <nlohmann/json.hpp>

namespace velmor::content {
namespace {

// Follows the order of the headings that ComposeSprites passes to ReadSheet.
enum MappingColumn { SpriteColumn, IconColumn, ColourColumn, StyleColumn, AccentColumn, BadgeColumn };

constexpr const char* DefaultColour = "ivory";
constexpr const char* DefaultStyle = "glyph";
constexpr const char* DefaultBadgeStyle = "badged";

struct Colour {
    std::string Light;
    std::string Dark;
    std::string Deep;
};

/// Each icon of the set is one path on a square of 512 units.
std::string OutlineOf(std::string_view markup)
{
    // The leading space keeps attributes that merely end in d, such as id, from matching.
    constexpr std::string_view Attribute = " d=\"";
    markup.remove_prefix(markup.find(Attribute) + Attribute.size());
    return std::string(markup.substr(0, markup.find('"')));
}

bool IsHexColour(const std::string& text)
{
    // The search starts at 1 to skip the "#". The length rules out short forms such as "#FFF".
    return text.size() == std::string_view("#RRGGBB").size() && text.front() == '#' &&
           text.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string::npos;
}

class SpriteComposer {
public:
    SpriteComposer(ArtBuild& build, const Path& iconSet) : build(build)
    {
        LoadIcons(iconSet);
        LoadColours();
        for (const Path& file : FilesBelow(StylesFolder(), ".template"))
            styles[file.stem().string()] = ReadFile(file);
    }

    void Compose(const SheetRow& row)
    {
        // Find reports a fault and returns an empty value, so comparing the counts at the end
        // tells whether this row failed, after all its cells were looked up. A failed row still
        // claims its name, so that a repeat of it is reported.
        const std::size_t faultsBefore = build.Faults.Errors().size();
        const bool hasBadge = !row[BadgeColumn].Text.empty();
        // An empty style cell falls back to one of two templates, depending on whether the row has
        // a badge.
        std::string svg = Find(styles, "style", row[StyleColumn], hasBadge ? DefaultBadgeStyle : DefaultStyle);
        svg = Paint(svg, "", Find(colours, "colour", row[ColourColumn], DefaultColour));
        // The two paintings do not disturb each other: "{accent-light}" does not contain
        // "{light}", as the brace is part of what is replaced.
        svg = Paint(svg, "accent-", Find(colours, "colour", row[AccentColumn], DefaultColour));
        svg = Draw(svg, "{icon}", row[IconColumn]);
        svg = Draw(svg, "{badge}", row[BadgeColumn]);
        // A row with a fault makes no drawing, which would only fail again when it is baked.
        if (build.Faults.Errors().size() == faultsBefore)
            build.Add(row[SpriteColumn].Text, ".svg", svg, row[SpriteColumn].Where);
        else
            build.Claim(row[SpriteColumn].Text, row[SpriteColumn].Where);
    }

private:
    Path StylesFolder() const { return build.Sources / "styles"; }

    void LoadIcons(const Path& iconSet)
    {
        const auto document = nlohmann::json::parse(ReadFile(iconSet));
        for (const auto& [name, icon] : document.at("icons").items())
            icons[name] = OutlineOf(icon.at("body").get_ref<const std::string&>());
        // Read after the icon set, so a shape of the same name replaces the set's icon.
        for (const SheetRow& row : ReadSheet(StylesFolder() / "shapes.tsv", {"Name", "Outline"}, build.Faults))
            icons[row[0].Text] = row[1].Text;
    }

    void LoadColours()
    {
        const Path file = StylesFolder() / "colours.tsv";
        for (const SheetRow& row : ReadSheet(file, {"Name", "Light", "Dark", "Deep"}, build.Faults)) {
            for (const Cell& shade : std::span(row).subspan(1)) {
                // A bad shade is reported and the colour is stored all the same, so rows that use
                // it are not also told that the colour is unknown.
                if (!IsHexColour(shade.Text))
                    build.Faults.Error(shade.Where, "a shade is written #RRGGBB");
            }
            colours[row[0].Text] = {row[1].Text, row[2].Text, row[3].Text};
        }
    }

    template <class Value>
    Value Find(const std::map<std::string, Value>& known, const char* kind, const Cell& cell, const char* fallback = "")
    {
        const std::string name = cell.Text.empty() ? fallback : cell.Text;
        if (const auto found = known.find(name); found != known.end())
            return found->second;
        build.Faults.Error(cell.Where, Format("there is no {0} \"{1}\"", kind, name));
        return {};
    }

    std::string Draw(const std::string& svg, std::string_view placeholder, const Cell& icon)
    {
        // An empty cell is fine as long as the template has no place for it; otherwise Find looks
        // up the empty name. A cell that is filled in is looked up even if the template does not
        // show it, so a misspelt icon is still reported.
        if (icon.Text.empty() && svg.find(placeholder) == std::string::npos)
            return svg;
        return Replace(svg, placeholder, Find(icons, "icon", icon));
    }

    static std::string Paint(std::string svg, const std::string& prefix, const Colour& colour)
    {
        svg = Replace(svg, "{" + prefix + "light}", colour.Light);
        svg = Replace(svg, "{" + prefix + "dark}", colour.Dark);
        return Replace(svg, "{" + prefix + "deep}", colour.Deep);
    }

    // Held by reference, so the build has to outlive the composer.
    ArtBuild& build;
    std::map<std::string, std::string> icons;
    std::map<std::string, std::string> styles;
    std::map<std::string, Colour> colours;
};

} // namespace

void ComposeSprites(ArtBuild& build, const Path& iconSet)
{
    SpriteComposer composer(build, iconSet);
    for (const Path& file : FilesBelow(build.Sources, ".tsv")) {
        // Sheets in subfolders, such as styles/colours.tsv and sound/score.tsv, have other columns
        // and are read elsewhere.
        if (file.parent_path() != build.Sources)
            continue;
        for (const SheetRow& row :
             ReadSheet(file, {"Sprite", "Icon", "Colour", "Style", "Accent", "Badge"}, build.Faults))
            composer.Compose(row);
    }
}

} // namespace velmor::content
