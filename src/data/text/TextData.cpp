#include "data/text/TextData.h"

#include "data/Locale.h"
#include "data/text/TextTables.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>
#include <vector>

namespace velmor::TextData {
namespace {

std::map<std::string, std::vector<std::string>, std::less<>> extraTexts;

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
    if (found == extraTexts.end() || found->second.empty())
        return std::string(id);
    const std::vector<std::string>& values = found->second;
    const auto language = static_cast<std::size_t>(Locale::LanguageId());
    return language < values.size() ? values[language] : values.front();
}

void ReadExtraTexts(std::string_view json)
{
    extraTexts.clear();
    const auto document = nlohmann::ordered_json::parse(json);
    for (const auto& row : document.at("Rows")) {
        const std::string id = row.at("Id");
        if (!extraTexts.emplace(id, row.value("Values", std::vector<std::string>{})).second)
            throw std::runtime_error(Format("the key \"{0}\" is repeated", id));
    }
}

} // namespace velmor::TextData
