/*
 * Looks texts up by number or key and returns a substitute when there is none. Numbered texts come
 * from the record tables, while extra texts live in one file-wide map that ReadExtraTexts fills;
 * until then getExtraText returns the keys themselves.
 */
#include "data/text/TextData.h"

#include "data/Locale.h"
#include "data/text/TextTables.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace velmor::TextData {
namespace {

// A null value is a language that the row lacks.
using ExtraTextValues = std::vector<std::optional<std::string>>;

std::map<std::string, ExtraTextValues, std::less<>> extraTexts;

ExtraTextValues ReadValues(const nlohmann::ordered_json& row)
{
    ExtraTextValues values;
    if (const auto found = row.find("Values"); found != row.end() && !found->is_null()) {
        // Nulls are kept as empty optionals because a value's position is its language number;
        // dropping one would shift the languages after it.
        for (const auto& value : found->get_ref<const nlohmann::ordered_json::array_t&>())
            values.push_back(value.is_null() ? std::nullopt : std::optional(value.get<std::string>()));
    }
    return values;
}

} // namespace

std::string getClientText(int id)
{
    const ClientText* row = ClientText::Find(id);
    return row ? row->Text : Format("CommomText_{0}", id);
}

std::string getClientText(Text id)
{
    return getClientText(static_cast<int>(id));
}

std::string getGuideText(int id)
{
    const GuideText* row = GuideText::Find(id);
    return row ? row->Text : Format("GuideText_{0}", id);
}

std::string getExtraText(std::string_view id)
{
    const auto found = extraTexts.find(id);
    if (found == extraTexts.end())
        return std::string(id);
    const ExtraTextValues& values = found->second;
    // A negative language number turns into a huge size_t here and so fails the bound check below.
    const auto language = static_cast<std::size_t>(Locale::LanguageId());
    if (language < values.size() && values[language])
        return *values[language];
    // The first language is the fallback: language 2 with values {"A", null, null} gives "A". Only
    // when that is missing too does the key come back.
    return !values.empty() && values.front() ? *values.front() : std::string(id);
}

void ReadExtraTexts(std::string_view json)
{
    // The old texts go before parsing, so after malformed JSON the map is empty, and after a
    // repeated key it holds the rows read up to that point.
    extraTexts.clear();
    const auto document = nlohmann::ordered_json::parse(json);
    for (const auto& row : document.at("Rows")) {
        const std::string id = row.at("Id");
        if (!extraTexts.emplace(id, ReadValues(row)).second)
            throw std::runtime_error(Format("the key \"{0}\" is repeated", id));
    }
}

} // namespace velmor::TextData
