#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmor {

/// Which kinds of reminder the player wants.
struct NotiSettings {
    struct Category {
        const char* Name;
        bool NotiSettings::*Flag;
    };

    bool Upgrade = true;
    bool Research = true;
    bool RecruitSoldier = true;
    bool RecruitTicket = true;
    bool Patrol = true;
    bool DelayQuest = true;
    bool SaleOff = true;
    bool Arena = true;
    bool TDC = true;
    bool Coloa = true;

    static const std::array<Category, 10> Categories;

    /// Whatever cannot be read is on.
    static NotiSettings FromJson(std::string_view text);
    std::string ToJson() const;
};

} // namespace velmor
