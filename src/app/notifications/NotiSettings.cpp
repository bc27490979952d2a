/*
 * Converts the reminder switches to and from a JSON object with one boolean for each category.
 * Both directions walk the same table, so a flag without a row there is neither stored nor
 * restored.
 */
#include "app/notifications/NotiSettings.h"

#include <nlohmann/json.hpp>

namespace velmor {

// Each name is also the key in the stored text, so renaming one makes a saved choice fall back to
// on.
const std::array<NotiSettings::Category, 10> NotiSettings::Categories{{
    {"Upgrade", &NotiSettings::Upgrade},
    {"Research", &NotiSettings::Research},
    {"RecruitSoldier", &NotiSettings::RecruitSoldier},
    {"RecruitTicket", &NotiSettings::RecruitTicket},
    {"Patrol", &NotiSettings::Patrol},
    {"DelayQuest", &NotiSettings::DelayQuest},
    {"SaleOff", &NotiSettings::SaleOff},
    {"Arena", &NotiSettings::Arena},
    {"TDC", &NotiSettings::TDC},
    {"Coloa", &NotiSettings::Coloa},
}};

NotiSettings NotiSettings::FromJson(std::string_view text)
{
    // With exceptions turned off, malformed text gives a discarded value in which no key is found,
    // so the defaults stay.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    NotiSettings settings;
    for (const auto& [name, flag] : Categories)
        if (const auto found = json.find(name); found != json.end() && found->is_boolean())
            settings.*flag = found->get<bool>();
    return settings;
}

std::string NotiSettings::ToJson() const
{
    nlohmann::ordered_json json;
    for (const auto& [name, flag] : Categories)
        json[name] = this->*flag;
    return json.dump();
}

} // namespace velmor
