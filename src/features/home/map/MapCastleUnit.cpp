/*
 * Draws one castle on the world map in its current state and keeps its name plate readable. The
 * Show methods fill in the name, bonus, flag and fighting mark and, through Unlock, let the castle
 * take taps; much of the look is left to properties set on the unit's node. PlaceName asks
 * ClearSpot for a free spot and keeps the answer in plateShift, which the next ClearSpot takes off
 * again to find the plate's own place.
 */
#include "features/home/map/MapCastleUnit.h"

#include "base/Format.h"
#include "data/tables/world/CastleInfo.h"
#include "engine/Services.h"
#include "engine/resources/Resources.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/Construction.h"
#include "ui_common/icons/VelmorAssets.h"

#include <algorithm>
#include <array>

namespace velmor {
namespace {

// Shared edges count as inside, so a rectangle lies inside itself.
bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
           inner.origin.x + inner.size.x <= outer.origin.x + outer.size.x &&
           inner.origin.y + inner.size.y <= outer.origin.y + outer.size.y;
}

} // namespace

VELMOR_CONTROLLER(MapCastleUnit);

void MapCastleUnit::ShowLocked()
{
    // An id that the table lacks hides the whole unit.
    const CastleInfo* info = CastleInfo::Find(id);
    SetActive(info != nullptr);
    if (!info)
        return;
    castleName.SetText(info->Name);
    bonusResource.SetActive(info->SpecialResource > 0);
    bonusResource.SetSprite(VelmorAssets::GetCastleBonusIcon(info->SpecialResource));
}

void MapCastleUnit::ShowOccupiedCastle(Ref<CastleModel> owned, bool isMain, int kingdomId)
{
    // Occupied() is true from here on, and RefreshBuilding has a castle to ask.
    castle = std::move(owned);
    Unlock();
    UpdateNameColor(true);
    GetNode().SetProperty("capital", isMain);
    castleFlag.SetSprite(Services::Current().Resources().FindSprite(Format("flags/castleflag{0}", kingdomId)));
    objFighting.SetActive(false);
}

void MapCastleUnit::ShowInProgressCastle(int winCount)
{
    Unlock();
    objFighting.SetActive(winCount > 0);
}

void MapCastleUnit::RefreshBuilding(int64_t now) const
{
    // An upgrade that ends exactly at `now` still counts as running.
    objBuilding.SetActive(castle && castle->FinishedUpgradeAt() >= now);
}

void MapCastleUnit::UpdateNameColor(bool occupied) const
{
    GetNode().SetProperty("held", occupied);
}

void MapCastleUnit::Reveal() const
{
    GetNode().SetProperty("revealed", true);
}

void MapCastleUnit::Unlock() const
{
    // A disabled castle is neither revealed nor made tappable, though the callers still set its
    // other parts.
    if (DataHelper::IsCastleDisabled(id))
        return;
    Reveal();
    button.SetInteractable(true);
}

std::optional<Vector2> MapCastleUnit::ClearSpot(std::span<const Rect> covers, const Rect& view) const
{
    if (!namePlate.IsActiveInHierarchy())
        return Vector2{};
    const Vector2 size = GetNode().Size();
    // Screen units to one unit of the node: a node 200 wide that is drawn 100 wide gives 0.5, so a
    // shift of 40 moves the plate by 20 on the screen.
    const float scale = GetNode().ScreenRect().size.x / size.x;
    Rect under = namePlate.ScreenRect();
    // The measured rectangle includes the shift in force. Without taking it off, each call would
    // start from the last spot and the plate would wander.
    under.origin = under.origin - plateShift * scale;
    // Screen rows count upwards. Above the castle the plate fills the top of the unit, where the towers leave sky.
    const float nudge = std::max(0.f, (size.x - under.size.x / scale) / 2);
    const float lift = size.y - under.size.y / scale;
    // In order of preference, the plate's own place first. For a unit of 200 by 120 and a plate of
    // 120 by 20, nudge is 40 and lift is 100; a plate wider than the unit gets no nudge.
    const std::array<Vector2, 6> spots{Vector2{0, 0},    Vector2{nudge, 0},    Vector2{-nudge, 0},
                                       Vector2{0, lift}, Vector2{nudge, lift}, Vector2{-nudge, lift}};
    // A plate moved off its place lies wholly on the screen or wholly off it: a name cut by the edge reads no better
    // than one under a control.
    const auto clear = [&](Vector2 spot) {
        const Rect at{under.origin + spot * scale, under.size};
        return (spot == Vector2{} || Inside(at, view) || !Overlap(at, view)) &&
               std::ranges::none_of(covers, [&](const Rect& cover) { return Overlap(at, cover); });
    };
    if (const auto found = std::ranges::find_if(spots, clear); found != spots.end())
        return *found;
    return std::nullopt;
}

void MapCastleUnit::PlaceName(std::span<const Rect> covers, const Rect& view)
{
    const Vector2 shift = ClearSpot(covers, view).value_or(Vector2{});
    if (shift == plateShift)
        return;
    plateShift = shift;
    GetNode().SetProperty("plateNudge", shift.x);
    GetNode().SetProperty("plateLift", shift.y);
}

} // namespace velmor
