/*
 * Draws the player's castles on the scrolling world map, handles taps on them and finds scroll
 * positions where their names stay readable. RefreshChanged redraws only when the version of the
 * castles has moved, and Redraw forces it by resetting that watch. Units are matched by castle
 * type, so a castle id goes through CastleInfo to reach its unit. FocusCastleClearOf tries out
 * scroll positions and scores them with MisplacedNames and CoveredCastles, both of which read the
 * layout as it stands on the screen.
 */
#include "features/home/map/HomeMap.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "features/siege/OpenSiege.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/player/GameModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/war/WarSessions.h"
#include "ui_common/icons/VelmorAssets.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmor {
namespace {

constexpr int CoLoaCastleType = 17;

} // namespace

VELMOR_CONTROLLER(HomeMap);

void HomeMap::OnCreate()
{
    // The units start out locked; RefreshMap later changes only those it has news for. The handler
    // keeps a reference to its unit, so the list must keep its elements in place.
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
    // The time is read once, so that all countdowns are drawn for the same moment.
    const int64_t now = Client().ServerNow();
    for (const MapCastleUnit& unit : listCastles)
        unit.RefreshBuilding(now);
}

void HomeMap::RefreshMap()
{
    // Needs the kingdom to be known. Held castles are drawn first, because the second loop asks
    // Occupied() to pass over campaigns whose castle is already won. The closing Tick fills in the
    // countdowns at once.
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
    // While the feature is locked, the citadel keeps the look that OnCreate gave it.
    if (Client().IsGameFeatureLocked(GameFeature::CoLoaSiege))
        return;
    const WarSessions& wars = PlayerSession::Current().Wars();
    const CommunicationModel& relations = Client().CommunicationData();
    const MapCastleUnit& unit = UnitOfType(CoLoaCastleType);
    unit.ShowCoLoaUnlocked();
    unit.UpdateNameColor(relations.GuildId() == wars.CoLoaGuildId);
    // A negative flag icon means there is no guild flag to show.
    ownerCoLoaGuild.SetActive(wars.CoLoaFlagIcon >= 0);
    ownerCoLoaGuild.SetSprite(VelmorAssets::GetGuildIcon(wars.CoLoaFlagIcon));
}

void HomeMap::SelectCastle(const MapCastleUnit& unit) const
{
    // The citadel is the siege's, never a castle of the player's.
    if (unit.Id() == CoLoaCastleType) {
        if (!Client().IsGameFeatureLocked(GameFeature::CoLoaSiege))
            EnterCoLoaCastle(scrollRect.NormalizedPosition());
        return;
    }
    OnSelectCastleUnit(unit, scrollRect.NormalizedPosition());
}

void HomeMap::FocusCastle(const MapCastleUnit& unit) const
{
    scrollRect.CenterOn(unit.GetNode());
}

void HomeMap::PlaceNames(std::span<const Rect> covers) const
{
    const Rect view = GetNode().ScreenRect();
    // Covers and view are both screen rectangles, so the names have to be placed again once the
    // map has scrolled.
    for (MapCastleUnit& unit : listCastles)
        unit.PlaceName(covers, view);
}

Vector2 HomeMap::ContentOrigin() const
{
    // Any unit serves: they all move with the content, and reading where one lies is cheaper than the scroll's offsets.
    return (*listCastles.begin()).GetNode().ScreenRect().origin;
}

int HomeMap::MisplacedNames(std::span<const Rect> covers) const
{
    // One hidden name weighs more than every moved one together: the view clears names first, then keeps them under
    // their castles.
    constexpr int HiddenWeight = 100;
    const Rect view = GetNode().ScreenRect();
    int misplaced = 0;
    for (const MapCastleUnit& unit : listCastles) {
        const std::optional<Vector2> spot = unit.ClearSpot(covers, view);
        // A zero offset is the name's own place and costs nothing. Two hidden names and three
        // moved ones make 203.
        misplaced += !spot ? HiddenWeight : *spot != Vector2{};
    }
    return misplaced;
}

int HomeMap::CoveredCastles(std::span<const Rect> panels) const
{
    int covered = 0;
    for (const MapCastleUnit& unit : listCastles)
        if (unit.IsActiveInHierarchy()) {
            // Where a tap on the castle lands.
            const Vector2 middle = unit.GetNode().ScreenRect().Center();
            // The middle is tested as a rectangle of 1 by 1, and a castle under two panels still
            // counts once.
            covered += std::ranges::any_of(panels, [&](const Rect& panel) { return Overlap({middle, {1, 1}}, panel); });
        }
    return covered;
}

// Starts from the centred position and tries small shifts around it. A trial counts only if the
// castle stays near the middle and no more castles lie under the panels than at the start. The
// position with the fewest misplaced names wins.
void HomeMap::FocusCastleClearOf(const MapCastleUnit& unit, std::span<const Rect> covers,
                                 std::span<const Rect> panels) const
{
    FocusCastle(unit);
    const Vector2 centred = scrollRect.NormalizedPosition();
    const Vector2 view = GetNode().Size();
    // The distance the content can scroll on each axis. Without any on one axis the centred
    // position stands, and the divisions by `room` below are never reached.
    const Vector2 room = scrollRect.ContentSize() - view;
    if (room.x <= 0 || room.y <= 0)
        return;
    // Steps of the map, nearest first, that keep the castle within the middle of the screen.
    constexpr float Step = 16;
    constexpr float Reach = 0.24f;
    // For a view 1080 wide, 1080 * 0.24 / 16 is 16.2, cut to 16, so x runs from -16 to 16 steps,
    // at most 256 units either way.
    const int reachX = static_cast<int>(view.x * Reach / Step), reachY = static_cast<int>(view.y * Reach / Step);
    std::vector<Vector2> shifts;
    for (int x = -reachX; x <= reachX; ++x)
        for (int y = -reachY; y <= reachY; ++y)
            shifts.push_back({x * Step, y * Step});
    // Together with the strict comparison below, this order makes the nearest shift win among
    // equally good ones.
    std::ranges::stable_sort(shifts, {}, &Vector2::Length);
    // Where the map's edge keeps the castle from the middle, it may move no further out.
    const auto offMiddle = [&] {
        const Vector2 off = unit.GetNode().ScreenRect().Center() - GetNode().ScreenRect().Center();
        return Vector2{std::abs(off.x), std::abs(off.y)};
    };
    // Measured before the first trial scrolls the map. A castle held 400 off the middle by the
    // edge, with a reach of 259, is allowed 400.
    const Vector2 startOff = offMiddle();
    const Vector2 allowed{std::max(startOff.x, view.x * Reach), std::max(startOff.y, view.y * Reach)};
    Vector2 best = centred;
    int fewest = MisplacedNames(covers);
    const int underPanels = CoveredCastles(panels);
    for (const Vector2 shift : shifts) {
        if (fewest == 0)
            break;
        // Scroll positions run from 0 to 1, so a shift is divided by the room: 16 units of 800 are
        // 0.02. The clamp keeps a trial within the map.
        const Vector2 position{Clamp(centred.x + shift.x / room.x, 0.f, 1.f),
                               Clamp(centred.y + shift.y / room.y, 0.f, 1.f)};
        // The map really scrolls for each trial, because the checks after it read where things
        // stand on the screen.
        scrollRect.SetNormalizedPosition(position);
        if (const Vector2 off = offMiddle(); off.x > allowed.x || off.y > allowed.y)
            continue;
        if (CoveredCastles(panels) > underPanels)
            continue;
        if (const int misplaced = MisplacedNames(covers); misplaced < fewest) {
            fewest = misplaced;
            best = position;
        }
    }
    // The last trial may have been a rejected one, so the best position has to be set again.
    scrollRect.SetNormalizedPosition(best);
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

// For castles that must be on the map: a type without a unit throws, where FindUnitOfCastle
// returns null. RefreshMap tests the table before it calls this.
MapCastleUnit& HomeMap::UnitOfCastle(int castleId) const
{
    return UnitOfType(CastleInfo::Get(castleId).Type);
}

MapCastleUnit* HomeMap::FindUnitOfCastle(int castleId) const
{
    const CastleInfo* castle = CastleInfo::Find(castleId);
    if (!castle)
        return nullptr;
    for (MapCastleUnit& unit : listCastles)
        if (unit.Id() == castle->Type)
            return &unit;
    return nullptr;
}

// The first unit of the type is taken, so castles that share a type share one place on the map.
MapCastleUnit& HomeMap::UnitOfType(int castleType) const
{
    for (MapCastleUnit& unit : listCastles)
        if (unit.Id() == castleType)
            return unit;
    throw LayoutError(Format("The world map has no place for castle type {0}", castleType));
}

} // namespace velmor
