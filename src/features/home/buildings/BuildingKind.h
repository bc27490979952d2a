#pragma once

#include "base/Ref.h"
#include "features/home/buildings/EffectBreakdown.h"
#include "ui_common/heroes/HeroSortCode.h"

#include <string>
#include <string_view>

namespace velmor {

class HeroModel;

/// What the hero in charge adds to one effect, in percent.
struct StaffEffect {
    float Now = 0;
    float AtFullProficiency = 0;
};

/// All that sets one type of building apart in its dialogs. What a type lacks is null.
struct BuildingKind {
    using BreakdownRule = EffectBreakdown (*)(const CastleModel&, const ClientModel&);
    using StaffRule = StaffEffect (*)(const Ref<HeroModel>& hero, int proficiency);

    /// Throws for a number that is no building type.
    static const BuildingKind& Of(BuildingType type);

    /// The figure that the building's own dialog leads with.
    float Effect(const CastleModel& castle, const ClientModel& client) const;

    std::string MainLayout() const;
    std::string UpgradeLayout() const;
    std::string InfoDetailLayout() const;
    std::string DeployWorkersLayout() const;
    std::string ExploreLandLayout() const;
    std::string AssignHeroLayout() const;

    BuildingType Type;
    /// How the names of its layouts begin.
    std::string_view Name;
    /// What the hero picker first sorts by.
    HeroSortCode StaffFilter;
    StaffRule StaffBonus;

    // The effect is either the total of a breakdown or a percentage of time saved.
    BreakdownRule Breakdown = nullptr;
    float (*TimeSaved)(const CastleModel&, const ClientModel&) = nullptr;

    std::int64_t (CastleModel::*Land)() const = nullptr;
    std::int64_t (*WorkerOutput)(const CastleModel&, const ClientModel&, float workerEffect) = nullptr;

    // A second benefit, such as the warehouse's safe amount.
    std::int64_t (*SecondEffectAtLevel)(const CastleModel&, int level) = nullptr;
    StaffRule SecondStaffBonus = nullptr;
    BreakdownRule SecondBreakdown = nullptr;
};

} // namespace velmor
