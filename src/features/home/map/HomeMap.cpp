#include "features/home/map/HomeMap.h"

#include "base/Format.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/player/GameModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/war/WarSessions.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {
namespace {

constexpr int CoLoaCastleType = 17;

} // namespace

VELMOR_CONTROLLER(HomeMap);

void HomeMap::OnCreate()
{
    for (MapCastleUnit& unit : listCastles) {
        unit.ShowLocked();
        unit.OnClick().Add(Owned([this, &unit] { SelectCastle(unit); }));
    }
}

void HomeMap::Redraw()
{
    versionMap.Reset();
    RefreshChanged();
}

void HomeMap::RefreshChanged()
{
    if (versionMap.Changed(Client().UserCastles().Version()))
        RefreshMap();
}

void HomeMap::Tick()
{
    const int64_t now = Client().ServerNow();
    for (const MapCastleUnit& unit : listCastles)
        unit.RefreshBuilding(now);
}

void HomeMap::RefreshMap()
{
    const UserCastles& castles = Client().UserCastles();
    const KingdomInfo& kingdom = *Client().KingdomInfo();
    // A castle that the tables lack has no place on the map, held or fought for. The server goes on listing a
    // campaign after it is won.
    for (const auto& [id, castle] : castles.OccupiedCastles())
        if (CastleInfo::Contains(id))
            UnitOfCastle(id).ShowOccupiedCastle(castle, id == kingdom.Capital, kingdom.id);
    for (const auto& [id, winCount] : castles.InProgressCastles()) {
        if (!CastleInfo::Contains(id))
            continue;
        if (MapCastleUnit& unit = UnitOfCastle(id); !unit.Occupied())
            unit.ShowInProgressCastle(winCount);
    }
    RefreshCoLoaCastle();
    Tick();
}

void HomeMap::RefreshCoLoaCastle()
{
    if (Client().IsGameFeatureLocked(GameFeature::CoLoaSiege))
        return;
    const WarSessions& wars = PlayerSession::Current().Wars();
    const CommunicationModel& relations = Client().CommunicationData();
    const MapCastleUnit& unit = UnitOfType(CoLoaCastleType);
    unit.ShowCoLoaUnlocked();
    unit.UpdateNameColor(relations.GuildId() == wars.CoLoaGuildId);
    ownerCoLoaGuild.SetActive(wars.CoLoaFlagIcon >= 0);
    ownerCoLoaGuild.SetSprite(VelmorAssets::GetGuildIcon(wars.CoLoaFlagIcon));
}

void HomeMap::SelectCastle(const MapCastleUnit& unit) const
{
    OnSelectCastleUnit(unit, scrollRect.NormalizedPosition());
}

void HomeMap::FocusCastle(const MapCastleUnit& unit) const
{
    scrollRect.CenterOn(unit.GetNode());
}

MapCastleUnit& HomeMap::CapitalUnit() const
{
    return UnitOfCastle(Client().KingdomInfo()->Capital);
}

MapCastleUnit& HomeMap::TutorialUnit() const
{
    return UnitOfCastle(Client().KingdomInfo()->TutorCastle);
}

MapCastleUnit& HomeMap::TutorialUnit2() const
{
    return UnitOfCastle(Client().KingdomInfo()->TutorCastle2);
}

MapCastleUnit& HomeMap::UnitOfCastle(int castleId) const
{
    return UnitOfType(CastleInfo::Get(castleId).Type);
}

MapCastleUnit& HomeMap::UnitOfType(int castleType) const
{
    for (MapCastleUnit& unit : listCastles)
        if (unit.Id() == castleType)
            return unit;
    throw LayoutError(Format("The world map has no place for castle type {0}", castleType));
}

} // namespace velmor
