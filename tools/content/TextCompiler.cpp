/*
 * Turns the text sheets of the assets into resources and gathers the layouts' texts into one JSON
 * object per translated catalogue. Client and guide texts go through WriteTable as rows of id and
 * text, while the extra texts are translated here and written as JSON. A bad or repeated name goes
 * to build.Faults and the work carries on, so one run can report several.
 */
#include "content/TextCompiler.h"

#include "base/Format.h"
#include "content/LayoutTexts.h"
#include "content/TableCompiler.h"
#include "data/text/TextTables.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace velmor::content {
namespace {

using Json = nlohmann::ordered_json;

// Keeps the place where a name was first seen, so that a repeat, even a third use, is reported at
// its own place and points back to the first.
class UniqueNames {
public:
    void Claim(const Cell& name, Diagnostics& diagnostics)
    {
        const auto [first, isNew] = places.try_emplace(name.Text, name.Where);
        if (!isNew)
            diagnostics.Error(name.Where,
                              Format("\"{0}\" is already used at {1}", name.Text, first->second.ToString()));
    }

private:
    std::map<std::string, Place> places;
};

bool IsIdentifier(std::string_view name)
{
    // The casts matter, as the cctype functions accept no negative char value. "Map2" passes;
    // "map2", "Map_2" and an empty name do not.
    return !name.empty() && std::isupper(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0; });
}

void CompileClientTexts(Build& build)
{
    std::vector<SheetRow> rows;
    // Shared by all the client sheets, so a name repeated in another file is caught too.
    UniqueNames names;
    for (const Path& file : FilesBelow(build.Assets / "texts/client", ".tsv")) {
        for (const SheetRow& row : ReadSheet(file, {"Id", "Name", "Text"}, build.Faults)) {
            if (!IsIdentifier(row[1].Text))
                build.Faults.Error(row[1].Where, "a name is a capital letter followed by letters and digits");
            names.Claim(row[1], build.Faults);
            rows.push_back({row[0], row[2]});
        }
    }
    WriteTable(build, ClientText::mapInfo(), rows);
}

void CompileExtraTexts(Build& build)
{
    Json rows = Json::array();
    UniqueNames keys;
    for (const SheetRow& row : ReadSheet(build.Assets / "texts/extra.tsv", {"Id", "Text"}, build.Faults)) {
        keys.Claim(row[0], build.Faults);
        Json values = Json::array();
        // The values follow the order of build.Catalogues, so a value's position tells which
        // catalogue it came from.
        for (const Catalogue& catalogue : build.Catalogues)
            values.push_back(catalogue.Translate(row[1]));
        rows.push_back({{"Id", row[0].Text}, {"Values", values}});
    }
    build.WriteResource(ExtraTextsPath, ".json", Json{{"Rows", rows}}.dump(1));
}

} // namespace

void CompileTexts(Build& build)
{
    CompileClientTexts(build);
    WriteTable(build, GuideText::mapInfo(), ReadSheet(build.Assets / "texts/guide.tsv", {"Id", "Text"}, build.Faults));
    CompileExtraTexts(build);
}

void CompileLayoutTexts(Build& build)
{
    std::vector<Cell> texts;
    for (const Path& file : FilesBelow(build.Assets / "ui", ".qml"))
        std::ranges::move(FindLayoutTexts(ReadFile(file), file.string(), build.Faults), std::back_inserter(texts));

    for (const Catalogue& catalogue : build.Catalogues) {
        if (!catalogue.IsTranslated())
            continue;
        Json translations = Json::object();
        for (const Cell& text : texts)
            translations[text.Text] = catalogue.Translate(text);
        build.WriteResource(Format("Translations/{0}", catalogue.Tag()), ".json", translations.dump(1));
    }
}

} // namespace velmor::content
