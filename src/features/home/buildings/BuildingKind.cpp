/*
 * Describes the buildings in one constant table and answers questions about them from their rows.
 * A row holds the staff filter and bonus, the rules for the effect and the name that layout paths
 * are built from. Small adapters above the table give the game rules the signatures its fields
 * expect. Callers fetch a row with Of and test its optional fields to learn what the building can
 * do.
 */
#include "features/home/buildings/BuildingKind.h"

#include "base/Format.h"
#include "data/tables/buildings/WarehouseInfo.h"
#include "features/home/buildings/BuildingText.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/Capacities.h"
#include "state/rules/castles/Construction.h"
#include "state/rules/castles/HeroJobs.h"
#include "state/rules/castles/Production.h"
#include "state/rules/castles/Research.h"
#include "state/rules/castles/StaffBonuses.h"

#include <stdexcept>

namespace velmor {
namespace {

using namespace DataHelper;

constexpr int FullProficiency = 100;

// The bonus rule is a template argument, so each use is a plain function whose address fits in the
// constant table. The result holds the bonus at the given proficiency first and the full bonus
// second.
template <int (*Bonus)(const Ref<HeroModel>&, int)>
StaffEffect Staff(const Ref<HeroModel>& hero, int proficiency)
{
    const int full = Bonus(hero, FullProficiency);
    return {static_cast<float>(RealFuncEffect(full, proficiency)), static_cast<float>(full)};
}

/// The one bonus that counts in tenths.
StaffEffect AcademyStaff(const Ref<HeroModel>& hero, int proficiency)
{
    // Stays in float throughout, because passing through the whole numbers of Staff would drop the
    // tenths.
    const float full = ResearchTimeDaiHocSiBonus(hero, FullProficiency);
    return {RealFuncEffect2(full, proficiency), full};
}

float BuildTimeSaved(const CastleModel& castle, const ClientModel& client)
{
    return static_cast<float>(HQEffectBuildTime(castle, client));
}

float ResearchTimeSaved(const CastleModel& castle, const ClientModel& client)
{
    return ResearchTimeEffect(castle, client);
}

std::int64_t PopulationLimit(const CastleModel& castle, int level)
{
    return HousePop(level, castle.LandPresident());
}

// The castle is unused, here and in the next two rules, but the parameter must stay: the table
// calls all the level rules with the same arguments.
std::int64_t PeasantLimit(const CastleModel&, int level)
{
    return TrainingGroupPeasants(level);
}

std::int64_t MoraleGain(const CastleModel&, int level)
{
    return LuyenBinhBase(level);
}

std::int64_t SafeAmount(const CastleModel&, int level)
{
    return WarehouseInfo::Get(level).Safe;
}

// The values are matched by position, so they must follow the order of the first fields in
// BuildingKind. The factories differ only in type, name and breakdown.
constexpr BuildingKind Factory(BuildingType type, std::string_view name, BuildingKind::BreakdownRule breakdown)
{
    return {type, name, FILTER_STR, Staff<EquipmentCheSuBonus>, breakdown};
}

// Each row needs either Breakdown or TimeSaved, because Effect calls the second without a test
// when the first is absent. Land, WorkerOutput and the second effect are optional, and leaving one
// out switches that feature off. A Name must match the layout files, even where it differs from
// the type, as "BlackSmith" does for the shield factory.
constexpr BuildingKind Kinds[] = {
    {.Type = BuildingType::Headquarters,
     .Name = "TuongPhu",
     .StaffFilter = FILTER_SUM,
     .StaffBonus = Staff<ResourceTongTranBonus>,
     .TimeSaved = BuildTimeSaved},
    {.Type = BuildingType::Farm,
     .Name = "Farm",
     .StaffFilter = FILTER_INT,
     .StaffBonus = Staff<FoodDienSoBonus>,
     .Breakdown = Breakdowns::Food,
     .Land = &CastleModel::LandFarm,
     .WorkerOutput = FoodPerHour},
    {.Type = BuildingType::Workshop,
     .Name = "Workshop",
     .StaffFilter = FILTER_INT,
     .StaffBonus = Staff<GoldBaoPhoBonus>,
     .Breakdown = Breakdowns::Gold,
     .Land = &CastleModel::LandWorkshop,
     .WorkerOutput = GoldPerHour},
    {.Type = BuildingType::House,
     .Name = "House",
     .StaffFilter = FILTER_INT,
     .StaffBonus = Staff<PopChuSuBonus>,
     .Breakdown = Breakdowns::Population,
     .Land = &CastleModel::LandPresident,
     .SecondEffectAtLevel = PopulationLimit},
    {.Type = BuildingType::TrainingGroup,
     .Name = "TrainingGroup",
     .StaffFilter = FILTER_STR,
     .StaffBonus = Staff<PeasantPhuUyBonus>,
     .Breakdown = Breakdowns::Peasants,
     .Land = &CastleModel::LandTrainingGroup,
     .WorkerOutput = PeasantPerHour,
     .SecondEffectAtLevel = PeasantLimit},
    {.Type = BuildingType::Barracks,
     .Name = "Barrack",
     .StaffFilter = FILTER_STR,
     .StaffBonus = Staff<MoBinhDoUyBonus>,
     .Breakdown = Breakdowns::Recruits,
     .SecondEffectAtLevel = MoraleGain,
     .SecondStaffBonus = Staff<LuyenBinhDoUyBonus>,
     .SecondBreakdown = Breakdowns::Morale},
    {.Type = BuildingType::Academy,
     .Name = "Research",
     .StaffFilter = FILTER_INT,
     .StaffBonus = AcademyStaff,
     .TimeSaved = ResearchTimeSaved},
    {.Type = BuildingType::Warehouse,
     .Name = "Warehouse",
     .StaffFilter = FILTER_STR,
     .StaffBonus = Staff<CapacityGiamBaBonus>,
     .Breakdown = Breakdowns::Capacity,
     .SecondEffectAtLevel = SafeAmount,
     .SecondStaffBonus = Staff<SafeGiamBaBonus>,
     .SecondBreakdown = Breakdowns::Safe},
    {.Type = BuildingType::SpyCenter,
     .Name = "SpyCenter",
     .StaffFilter = FILTER_AGI,
     .StaffBonus = Staff<SpyPointKhuMatSuBonus>,
     .Breakdown = Breakdowns::SpyPoints},
    Factory(BuildingType::ShieldFactory, "BlackSmith", Breakdowns::Shields),
    Factory(BuildingType::BowFactory, "BowFactory", Breakdowns::Bows),
    Factory(BuildingType::ElephantFactory, "ElephantFactory", Breakdowns::Elephants),
    Factory(BuildingType::HorseFactory, "Stable", Breakdowns::Horses),
    Factory(BuildingType::ShipFactory, "ShipFactory", Breakdowns::Ships),
};

bool IsFactory(BuildingType type)
{
    // Only factories have a resource type here; 0 stands for none.
    return UIHelper::FactoryResourceType(type) != 0;
}

} // namespace

// The reference points into the constant table, so callers may keep it. A type without a row
// throws, so a new building needs its row before anything asks for it.
const BuildingKind& BuildingKind::Of(BuildingType type)
{
    for (const BuildingKind& kind : Kinds)
        if (kind.Type == type)
            return kind;
    throw std::out_of_range(Format("No building of type {0}", type));
}

float BuildingKind::Effect(const CastleModel& castle, const ClientModel& client) const
{
    // The breakdown's total is the effect wherever there is one, so the page and the detail dialog
    // draw on the same rule. Headquarters and academy fall back to the time they save.
    return Breakdown ? static_cast<float>(Breakdown(castle, client).Total) : TimeSaved(castle, client);
}

std::string BuildingKind::MainLayout() const
{
    // The factories share one page, so the stable opens "UI/FactoryEquipBuildingUI" while the
    // barracks open "UI/BarrackUI".
    return IsFactory(Type) ? "UI/FactoryEquipBuildingUI" : Format("UI/{0}UI", Name);
}

std::string BuildingKind::UpgradeLayout() const
{
    // Here factories do not share: the horse factory gets "UI/StableUpgradeUI".
    return Format("UI/{0}UpgradeUI", Name);
}

std::string BuildingKind::InfoDetailLayout() const
{
    return Format("UI/{0}InfoDetailUI", Name);
}

std::string BuildingKind::DeployWorkersLayout() const
{
    // BuildingDataSource asks for this only when the kind has a WorkerOutput, so a row that gains
    // one also needs this layout.
    return Format("UI/{0}DeployWorkersUI", Name);
}

std::string BuildingKind::ExploreLandLayout() const
{
    return Format("UI/{0}ExploreLandUI", Name);
}

std::string BuildingKind::AssignHeroLayout() const
{
    // As with the main page, the factories share one layout, since they use the same staff bonus.
    return IsFactory(Type) ? "UI/FactoryEquipAssignHeroUI" : Format("UI/{0}AssignHeroUI", Name);
}

} // namespace velmor
