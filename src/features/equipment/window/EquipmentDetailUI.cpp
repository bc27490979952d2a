/*
 * Shows one piece in full and starts the actions on it. Four entry points set the mode: a piece
 * with its buttons, a table row without a piece, and the market's sell and buy views;
 * `ShowHeroEquipments` then adds the pieces that a hero wears. Except for the table row, they draw
 * through `Refresh`, which works from the stored piece, hero and attributes. The upgrade handlers
 * check the piece and its research lock before they open a dialog, and requests such as placing a
 * gem are sent from the dialogs' callbacks. Successful replies lead back to `Refresh`. `Clean`
 * drops the stored references and callbacks.
 */
#include "features/equipment/window/EquipmentDetailUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/EquipmentType.h"
#include "data/ids/ItemId.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesKindInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "features/equipment/breakthrough/EquipmentLimitBreakUI.h"
#include "features/equipment/inventory/EquipmentAttachGemUI.h"
#include "features/equipment/inventory/InventoryGridGemUI.h"
#include "features/equipment/special/OpenSpecialUpgrade.h"
#include "features/equipment/upgrade/EquipmentMakeHoleUI.h"
#include "features/equipment/upgrade/EquipmentQualityInfoUI.h"
#include "features/equipment/upgrade/EquipmentStepUI.h"
#include "features/equipment/upgrade/EquipmentUpgradeUI.h"
#include "features/equipment/upgrade/OpenEquipmentUpgrade.h"
#include "features/home/research/OpenResearchTree.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/player/GameModel.h"
#include "state/rules/equipment/EquipmentUpgrades.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/DialogFlows.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentPreview.h"
#include "ui_common/equipment/EquipmentSetText.h"
#include "ui_common/equipment/EquipmentSlots.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/GemIcon.h"
#include "ui_common/inventory/InventoryGridUI.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(EquipmentDetailUI);

namespace {

using TextData::getClientText;

// `EquipmentStepUI` has its own limits for quality and stars, which must agree with these two.
// With a higher limit here alone, the button would open a dialog that closes at once.
constexpr int MaxQuality = 5;
constexpr int MaxStar = 5;
/// The market opens to players above this level.
constexpr int SellLevel = 9;
/// The hero binding takes pieces above this level.
constexpr int BindingLevel = 30;

// Relies on the ids of the worn types being consecutive, from `Helmet` to `Boots`. A piece of a
// type outside them is not looked up on the hero.
bool IsWornType(int type)
{
    return type >= EquipmentType::Helmet && type <= EquipmentType::Boots;
}

const ClientModel& Client()
{
    return PlayerSession::Current().Client();
}

} // namespace

EquipmentDetailUI::Socket::Socket(Controller* panel, const std::string& id)
    : Frame(panel, id), Gem(panel, id + ".gem"), Effect(panel, id + ".effect"), EffectName(panel, id + ".effectName"),
      EffectValue(panel, id + ".effectValue")
{
}

void EquipmentDetailUI::OnCreate()
{
    // The position in `slots` is the equipment type, so the order of the slots must follow the
    // type ids. The call goes to the overload that takes a slot.
    for (int type = 0; type < std::ssize(slots); ++type)
        slots[type]->OnClick().Set(Owned([this, type] { ShowEquipment(type); }));
    for (int i = 0; i < std::ssize(sockets); ++i)
        sockets[i].Frame.OnClick().Add(Owned([this, i] { ShowAttachGem(i); }));
}

// The locks are read again when the window becomes active, since research may have lifted one in
// the meantime.
void EquipmentDetailUI::OnSwitch(bool active)
{
    if (active)
        ShowLockMarkers();
}

void EquipmentDetailUI::ShowLockMarkers() const
{
    const ClientModel& client = Client();
    // Each marker is paired with the feature that the matching handler passes to `CheckUnlocked`.
    // The marker just shows the lock; refusing the action is the handler's part.
    const std::pair<const Node*, GameFeature> markers[] = {
        {&upgradeLevelLocked, GameFeature::EquipmentLevel},  {&upgradeStarLocked, GameFeature::EquipmentStar},
        {&enhanceLocked, GameFeature::EquipmentQuality},     {&placeGemLocked, GameFeature::EquipmentGems},
        {&upgradeHeroLocked, GameFeature::EquipmentSpecial}, {&limitBreakLocked, GameFeature::LimitBreak}};
    for (const auto& [marker, feature] : markers)
        marker->SetActive(client.IsGameFeatureLocked(feature));
}

// Opens the window on one piece. It clears `hero` and hides the group of worn pieces, so
// `ShowHeroEquipments` has to come after this call, not before. An empty `replace` hides the
// replace button.
void EquipmentDetailUI::ShowEquipment(Ref<Equipment> equip, Ref<HeroAttributes> attr, EquipmentList set, int owner,
                                      bool viewOnly, Callback<int> replace)
{
    // Each opening starts from its own piece: a hero of an earlier one is not kept.
    hero = nullptr;
    isViewOnly = viewOnly;
    heroId = owner;
    onReplace = std::move(replace);
    objButtonReplace.SetActive(static_cast<bool>(onReplace));
    objButtonBuy.SetActive(false);
    buttonSell.SetActive(false);
    // `Refresh` turns this button on for a piece that may be changed, but returns early for one
    // that is not readable; the button then stays off.
    objButtonHeroUpgrade.SetActive(false);
    RefreshEquipment(std::move(equip), std::move(attr), std::move(set));
    objGroupEquipments.SetActive(false);
}

// `set` comes by value, so callers can pass `setEquips` itself. An empty list falls back to the
// piece alone, which is why `equipment` is assigned first.
void EquipmentDetailUI::RefreshEquipment(Ref<Equipment> equip, Ref<HeroAttributes> attr, EquipmentList set)
{
    equipment = std::move(equip);
    attributes = std::move(attr);
    setEquips = set.empty() ? EquipmentList{equipment} : std::move(set);
    Refresh();
}

void EquipmentDetailUI::Refresh()
{
    // Replies call this method whenever they arrive. After `Clean`, or while a table row is shown,
    // `equipment` is null and nothing is drawn.
    if (!equipment || !equipment->IsReadable())
        return;
    // A reply may bring the hero's piece as a new record.
    if (hero && IsWornType(equipment->EquipmentType()))
        if (const Ref<Equipment> worn = hero->GetEquipment(equipment->EquipmentType());
            worn && worn->Id() == equipment->Id())
            equipment = worn;
    // The record taken from the hero has not been checked yet, and the lines below read its table
    // rows.
    if (!equipment->IsReadable())
        return;
    const Equipment& piece = *equipment;
    const ClothesInfo& info = piece.EquipmentInfo();
    UIHelper::SetEquipmentName(titleName, piece);
    equipCell->ShowEquipment(piece, heroId, false);
    equipSetName.SetText(Unicode::ToUpper(ClothesKindInfo::Get(info.Kind).Name));
    equipQuality.SetSprite(UIHelper::GetEquipmentQuality(piece.Quality()));

    objButtonEnhance.SetActive(!isViewOnly && piece.Quality() < MaxQuality);
    objQualityMax.SetActive(piece.Quality() == MaxQuality);
    if (piece.Quality() < MaxQuality)
        equipQualityLevel.SetText(
            Format(getClientText(Text::QualityRaiseAtLevel), QualityInfo::Get(piece.Quality()).MaxLevel));
    equipQualityLevel.SetActive(piece.Quality() < MaxQuality);
    objButtonUpgradeStar.SetActive(!isViewOnly && piece.Star() < MaxStar);
    // On a piece that may be changed, the level button goes only when quality is 5 and the level
    // has reached `MaxEquipmentLevel`. A piece at the cap of a lower quality keeps it, and
    // `ShowUpgradeLevel` answers with a message.
    objButtonUpgradeLevel.SetActive(!isViewOnly &&
                                    (piece.Quality() < MaxQuality || piece.Level() < DataHelper::MaxEquipmentLevel));
    objButtonLimitBreak.SetActive(!isViewOnly && piece.Level() < DataHelper::MaxEquipmentLevel);
    equipmentLevel.SetText(Format(getClientText(Text::EquipmentLevelCap), DataHelper::EquipmentLevelMax(piece)));
    RefreshSockets(piece.Sockets());

    objButtonHeroUpgrade.SetActive(!isViewOnly);
    objHeroNone.SetActive(piece.PerHeroId() == 0);
    objHeroEquip.SetActive(piece.PerHeroId() > 0);
    if (piece.PerHeroId() > 0) {
        equipPerfectLevel.SetText(Format("{0}: {1}", getClientText(Text::HeroBindingLevel), piece.PerLevel()));
        if (attributes)
            equipPerHeroDetail->Show(piece, attributes->PerEffectWithHero(), attributes->PerEffectWithoutHero(),
                                     heroId);
    }

    // Rebuilds `setEquips` from what the hero wears now, so it has to run before the set bonus is
    // drawn from that list.
    if (hero)
        RefreshHeroEquipments();
    UIHelper::SetEquipmentSet(equipSetAll, equipSetEffect, piece, setEquips);
    PointAt(info.Type);
}

// One number tells a socket's state: below `OpenSocket` it is locked, equal to it open but empty,
// above it the id of the gem inside. There are three values, so `sockets` must not hold more
// entries than that.
void EquipmentDetailUI::RefreshSockets(const std::array<int, 3>& values) const
{
    const bool anyGem = std::ranges::any_of(values, [](int gem) { return gem > Equipment::OpenSocket; });
    objGems.SetActive(anyGem);
    objGemNone.SetActive(!anyGem);
    for (size_t i = 0; i < sockets.size(); ++i) {
        const Socket& socket = sockets[i];
        const int gem = values[i];
        socket.Frame.SetProperty("locked", gem < Equipment::OpenSocket);
        socket.Gem.SetActive(gem > Equipment::OpenSocket);
        socket.Effect.SetActive(gem > Equipment::OpenSocket);
        if (gem <= Equipment::OpenSocket)
            continue;
        socket.Gem.SetSprite(UIHelper::GemIcon(gem));
        UIHelper::SetGemEffectInfo(gem, socket.EffectName, socket.EffectValue);
    }
}

// One arrow serves all slots: it is moved under the node of the chosen slot and stretched to fill
// it. A type without a slot hides it, as does the -1 that `ShowOverview` passes.
void EquipmentDetailUI::PointAt(int type) const
{
    if (type < 0 || type >= std::ssize(slots)) {
        objArrowSelect.SetActive(false);
        return;
    }
    objArrowSelect.SetActive(true);
    objArrowSelect.SetParent(slots[type]->GetNode());
    objArrowSelect.FillParent();
}

void EquipmentDetailUI::HideUpgrades() const
{
    for (const Button& button :
         {objButtonEnhance, objButtonUpgradeStar, objButtonUpgradeLevel, objButtonLimitBreak, objButtonHeroUpgrade})
        button.SetActive(false);
    objGroupEquipments.SetActive(false);
}

// Shows a table row at the given grades, without an `Equipment` behind it. `equipment` is null
// afterwards, so `Refresh` does nothing and the handlers that ask `IsActionable` stop; all that
// this view needs is therefore drawn here. `equipKind` is kept for `ShowQualityEquipmentInfo`,
// which has no piece to ask.
void EquipmentDetailUI::ShowOverview(const ClothesInfo& info, int level, int quality, int star, int gem1, int gem2,
                                     int gem3)
{
    hero = nullptr;
    equipment = nullptr;
    setEquips.clear();
    isViewOnly = true;
    heroId = 0;
    equipKind = info.Kind;
    objButtonBuy.SetActive(false);
    buttonSell.SetActive(false);
    objButtonReplace.SetActive(false);
    HideUpgrades();
    UIHelper::SetEquipmentName(titleName, info, quality);
    EquipmentPreview preview{.EquipId = info.id, .Level = level, .Quality = quality, .Star = star};
    preview.Sockets = {gem1, gem2, gem3};
    equipCell->ShowEquipment(preview, 0, false);
    equipSetName.SetText(Unicode::ToUpper(ClothesKindInfo::Get(info.Kind).Name));
    UIHelper::SetEquipmentSet(equipSetAll, equipSetEffect, info, quality);
    equipQuality.SetSprite(UIHelper::GetEquipmentQuality(quality));
    objQualityMax.SetActive(quality == MaxQuality);
    if (quality < MaxQuality)
        equipQualityLevel.SetText(Format(getClientText(Text::QualityRaiseAtLevel), QualityInfo::Get(quality).MaxLevel));
    equipQualityLevel.SetActive(quality < MaxQuality);
    equipmentLevel.SetText(Format(getClientText(Text::EquipmentLevelCap),
                                  DataHelper::EquipmentLevelMax(level, quality, preview.TotalExp)));
    RefreshSockets(preview.Sockets);
    objHeroNone.SetActive(true);
    objHeroEquip.SetActive(false);
    PointAt(-1);
}

void EquipmentDetailUI::ShowMarketSell(Ref<Equipment> equip, Ref<HeroAttributes> attr, Callback<> sell)
{
    hero = nullptr;
    isViewOnly = true;
    heroId = 0;
    onSell = std::move(sell);
    objButtonBuy.SetActive(false);
    buttonSell.SetActive(true);
    const int level = Client().GameModel().Level();
    // Level 9 gets a disabled button and the notice, level 10 an enabled button without it.
    buttonSell.SetEnableButton(level > SellLevel);
    // A kept window may have told a lower level before.
    objSellRequireLevel.SetActive(level <= SellLevel);
    objButtonReplace.SetActive(false);
    RefreshEquipment(std::move(equip), std::move(attr), {});
    // `Refresh` returns early for an unreadable piece and would leave the buttons of an earlier
    // showing. Hiding them afterwards covers that case, and the group of worn pieces too.
    HideUpgrades();
}

void EquipmentDetailUI::ShowMarketBuy(Ref<Equipment> equip, Ref<HeroAttributes> attr, int price, Callback<> buy)
{
    // Cleared before the redraw, because `Refresh` would otherwise count the worn pieces of an
    // earlier hero into the set bonus of the piece on offer.
    hero = nullptr;
    isViewOnly = true;
    heroId = 0;
    onBuy = std::move(buy);
    marketPrice.SetText(StringHelper::FormatNumberDecimal(price));
    objButtonBuy.SetActive(true);
    buttonSell.SetActive(false);
    objButtonReplace.SetActive(false);
    RefreshEquipment(std::move(equip), std::move(attr), {});
    HideUpgrades();
}

void EquipmentDetailUI::ShowHeroEquipments(Ref<HeroModel> shown, Callback<> close)
{
    hero = std::move(shown);
    // Stored before the call below, which runs `onClose` when the hero is null or wears nothing.
    onClose = std::move(close);
    RefreshHeroEquipments();
    if (!hero)
        return;
    objGroupEquipments.SetActive(true);
    // The first view's set bonus counts the pieces worn with the opened one.
    Refresh();
}

// Redraws the hero's slots and rebuilds `setEquips`. `Refresh` calls this method, so it must not
// call `Refresh` back.
void EquipmentDetailUI::RefreshHeroEquipments()
{
    if (!hero || hero->IsNoEquipment())
        return onClose();
    setEquips.clear();
    // The set list follows the slots' own order, not the stepping order.
    for (const int type : {EquipmentType::Helmet, EquipmentType::Armor, EquipmentType::Weapon, EquipmentType::Riding,
                           EquipmentType::Gloves, EquipmentType::Boots}) {
        const Ref<Equipment> piece = hero->GetEquipment(type);
        // Empty slots are drawn as well, so that one whose piece was taken off does not keep the
        // old picture; they just do not count towards the set.
        slots[type]->ShowEquip(piece, hero->Id(), isViewOnly);
        if (piece && !piece->IsEmpty())
            setEquips.push_back(piece);
    }
}

// Tries `slot` itself first and steps on while there is no readable piece. If `slot` is empty and
// the next one holds a readable piece, the loop runs once and that piece is shown.
void EquipmentDetailUI::ShowNextHeroEquipment(int slot)
{
    if (!hero || hero->IsNoEquipment())
        return onClose();
    RefreshHeroEquipments();
    WornEquipment worn = UIHelper::GetChangeEquipmentInfo(*hero, slot);
    // At most once round the six slots: the hero may wear only what the tables cannot describe.
    for (int step = 0; step < std::ssize(slots) && (!worn.Piece || !worn.Piece->IsReadable()); ++step) {
        slot = UIHelper::GetNextEquipSlot(slot);
        worn = UIHelper::GetChangeEquipmentInfo(*hero, slot);
    }
    // Reached with nothing to show when the loop has used up its steps.
    if (!worn.Piece || !worn.Piece->IsReadable())
        return onClose();
    RefreshEquipment(worn.Piece, worn.Attributes, setEquips);
}

// A tap on a slot has three outcomes: a readable piece is shown, a piece that the tables lack is
// left alone, and an empty slot opens the picker, unless the window is for viewing only.
void EquipmentDetailUI::ShowEquipment(int slot)
{
    if (!hero)
        return;
    const WornEquipment worn = UIHelper::GetChangeEquipmentInfo(*hero, slot);
    if (worn.Piece && !worn.Piece->IsEmpty()) {
        if (worn.Piece->IsReadable())
            RefreshEquipment(worn.Piece, worn.Attributes, setEquips);
        return;
    }
    if (isViewOnly)
        return;
    const EquipmentList candidates = UIHelper::GetChangeEquipmentList(Client().Inventory(), slot);
    const std::string title = Unicode::ToUpper(UIHelper::EquipmentType(slot));
    const int owner = hero->Id();
    // The lambda holds copies, so it does not depend on this method's locals. The reply below
    // holds the picker weakly, as the player may have closed it before the answer comes.
    const auto fill = [this, candidates, title, owner, slot](InventoryGridUI& picker) {
        picker.SetTitle(title);
        picker.Show(candidates,
                    Owned([this, owner, slot, picker = Weak<InventoryGridUI>(picker)](Ref<Equipment> chosen) {
                        if (!chosen || chosen->IsEmpty())
                            return;
                        GameFlow::Instance().NET_EquipmentUse(
                            chosen->Id(), owner, false, Owned([this, slot, picker](bool success) {
                                // `Clean` or another opening may have cleared the hero while the
                                // request was under way.
                                if (!success || !hero)
                                    return;
                                // Comes first, since the piece just put on has to count in the
                                // `setEquips` passed on below.
                                RefreshHeroEquipments();
                                const WornEquipment now = UIHelper::GetChangeEquipmentInfo(*hero, slot);
                                RefreshEquipment(now.Piece, now.Attributes, setEquips);
                                if (picker)
                                    picker->Close();
                            }));
                    }));
    };
    OpenDialog<InventoryGridUI>("UI/InventoryGridUI", Owned(fill));
}

// A locked socket leads to the drill dialog, an open one, empty or filled, to the gem picker.
// `index` counts from 0 and `socketId` from 1, so the first socket is index 0 and id 1.
void EquipmentDetailUI::ShowAttachGem(int index)
{
    if (isViewOnly || !IsActionable() || !CheckUnlocked(GameFeature::EquipmentGems, Text::GemSocketsTitle))
        return;
    const int gem = equipment->Sockets().at(index);
    const int socketId = index + 1;
    // The request goes to the piece and owner of this moment, even if the window shows another
    // piece by the time the player confirms.
    const Ref<Equipment> piece = equipment;
    const int owner = heroId;
    if (gem < Equipment::OpenSocket)
        return OpenEquipmentMakeHole(socketId, Client().Inventory().GetItemCount(ItemId::Drill),
                                     Owned([this, piece, socketId, owner](EquipmentMakeHoleUI& dialog) {
                                         GameFlow::Instance().NET_EquipmentUnlockSocket(
                                             piece->Id(), socketId, owner,
                                             Owned([this, open = Weak<EquipmentMakeHoleUI>(dialog)](bool success) {
                                                 if (!success)
                                                     return;
                                                 Refresh();
                                                 if (open)
                                                     open->Close();
                                             }));
                                     }));
    const auto fill = [this, gem, socketId, piece, owner](EquipmentAttachGemUI& picker) {
        const Weak<EquipmentAttachGemUI> open(picker);
        // Shared by placing and combining. A failed request leaves the picker open for another
        // try.
        const auto done = [this, open](bool success) {
            if (!success)
                return;
            if (open)
                open->Close();
            Refresh();
        };
        const auto place = [socketId, piece, owner, done, this](int gemId) {
            GameFlow::Instance().NET_EquipmentPlaceGem(piece->Id(), gemId, owner, socketId, Owned(done));
        };
        // The socket's gem is combined with two or more of its kind from the bag.
        const auto combine = [gem, piece, owner, done, this] {
            // One such gem in the bag ends in the message; with two the request is sent.
            if (Client().Inventory().GetGemCount(gem) < 2)
                return GameUI::Instance().ShowMessage(getClientText(Text::CombineGemTitle),
                                                      getClientText(Text::SocketGemNeedsMore));
            GameFlow::Instance().NET_LevelUpGem(gem, 1, owner, piece->Id(), Owned(done));
        };
        picker.Grid().Show(gem, Owned(place), Owned(combine));
    };
    OpenDialog<EquipmentAttachGemUI>("UI/EquipmentAttachGemUI", Owned(fill));
}

// The upgrade handlers ask this first, so a window without a piece stops before `CheckUnlocked`
// can bring up the research prompt.
bool EquipmentDetailUI::IsActionable() const
{
    // The server may have changed the piece since it was drawn, into one that the tables cannot describe.
    return equipment && equipment->IsReadable();
}

// By the time this returns false the player has been told about the missing research, with the
// research tree as the way on, so a caller just has to return.
bool EquipmentDetailUI::CheckUnlocked(GameFeature feature, Text titleText) const
{
    if (!Client().IsGameFeatureLocked(feature))
        return true;
    UIHelper::RequireResearch(getClientText(titleText), getClientText(Text::FeatureNeedsResearch),
                              [](Callback<> closed) { OpenResearchTree(ResearchTab::Equip, std::move(closed)); });
    return false;
}

void EquipmentDetailUI::ShowReplace()
{
    if (IsActionable() && onReplace)
        onReplace(equipment->EquipmentInfo().Type);
}

void EquipmentDetailUI::ConfirmSell()
{
    if (onSell)
        onSell();
}

void EquipmentDetailUI::ConfirmBuy()
{
    if (onBuy)
        onBuy();
}

void EquipmentDetailUI::ShowLimitBreak()
{
    if (!IsActionable() || !CheckUnlocked(GameFeature::LimitBreak, Text::LimitBreakTitle))
        return;
    const std::string title = getClientText(Text::LimitBreakTitle);
    if (equipment->Level() < DataHelper::LimitBreakLevel)
        return GameUI::Instance().ShowMessage(title, getClientText(Text::LimitBreakNeedsLevel));
    // The button depends on the level, not on the cap, so a piece whose cap is already at the
    // maximum can still get here while its level is lower.
    if (DataHelper::EquipmentLevelMax(*equipment) >= DataHelper::MaxEquipmentLevel)
        return GameUI::Instance().ShowMessage(title, getClientText(Text::LimitBreakAtMax));
    const Ref<Equipment> piece = equipment;
    const int owner = hero ? hero->Id() : 0;
    const auto fill = [this, piece, owner](EquipmentLimitBreakUI& dialog) {
        // Kept so that `SendLimitBreak` can redraw the dialog after a successful reply.
        limitBreakUI = dialog;
        dialog.Show(piece, owner, Owned(&EquipmentDetailUI::LimitBreak));
    };
    OpenDialog<EquipmentLimitBreakUI>("UI/EquipmentLimitBreakUI", Owned(fill));
}

void EquipmentDetailUI::ShowUpgradeLevel()
{
    if (!IsActionable() || !CheckUnlocked(GameFeature::EquipmentLevel, Text::UpgradeTitle))
        return;
    // At the cap the dialog would close itself in its first `Refresh`, so the player gets a
    // message instead.
    if (equipment->Level() == DataHelper::EquipmentLevelMax(*equipment))
        return GameUI::Instance().ShowMessage(getClientText(Text::UpgradeTitle), getClientText(Text::SealLevelAtCap));
    const Ref<Equipment> piece = equipment;
    const int owner = heroId;
    OpenEquipmentUpgrade(piece, Owned([this, piece, owner](EquipmentUpgradeUI& dialog, int toLevel) {
                             GameFlow::Instance().NET_EquipmentLevelUp(
                                 piece->Id(), toLevel, owner,
                                 UIHelper::RedrawOnSuccess(*this, dialog, Owned(&EquipmentDetailUI::Refresh)));
                         }));
}

void EquipmentDetailUI::ShowEnhanceQuality()
{
    if (!IsActionable() || !CheckUnlocked(GameFeature::EquipmentQuality, Text::SealQualityUpTitle))
        return;
    // The level cap of the present quality is also the level needed to leave it. With a cap of 20,
    // a piece at 19 gets the message and one at 20 the dialog.
    const int needed = QualityInfo::Get(equipment->Quality()).MaxLevel;
    if (equipment->Level() < needed)
        return GameUI::Instance().ShowMessage(getClientText(Text::SealQualityUpTitle),
                                              Format(getClientText(Text::EquipmentNeedsLevel), needed));
    const Ref<Equipment> piece = equipment;
    const int owner = heroId;
    OpenEquipmentEnhanceQuality(piece, Owned([this, piece, owner](EquipmentStepUI& dialog) {
                                    GameFlow::Instance().NET_EquipmentEnhanceQuality(
                                        piece->Id(), piece->Quality() + 1, owner,
                                        UIHelper::CloseOnSuccess(*this, dialog, Owned(&EquipmentDetailUI::Refresh)));
                                }));
}

void EquipmentDetailUI::ShowUpgradeStar()
{
    if (!IsActionable() || !CheckUnlocked(GameFeature::EquipmentStar, Text::StarUpgradeTitle))
        return;
    const Ref<Equipment> piece = equipment;
    const int owner = heroId;
    OpenEquipmentUpgradeStar(piece, Owned([this, piece, owner](EquipmentStepUI& dialog) {
                                 // The dialog can take several stars in a row, so the star to ask
                                 // for is worked out at each confirmation. It is read from the
                                 // window's record, which `Refresh` may have swapped for a newer
                                 // one, and from the captured piece if the window has none.
                                 GameFlow::Instance().NET_EquipmentPromote(
                                     piece->Id(), (equipment ? *equipment : *piece).Star() + 1, owner,
                                     UIHelper::RedrawOnSuccess(*this, dialog, Owned(&EquipmentDetailUI::Refresh)));
                             }));
}

void EquipmentDetailUI::ShowSpecialHeroUpgrade()
{
    if (!IsActionable() || !CheckUnlocked(GameFeature::EquipmentSpecial, Text::HeroBindingTitle))
        return;
    // Level 30 is still refused, and the message names 31, the first level that passes.
    if (equipment->Level() <= BindingLevel)
        return GameUI::Instance().ShowMessage(getClientText(Text::HeroBindingTitle),
                                              Format(getClientText(Text::EquipmentNeedsLevel), BindingLevel + 1));
    OpenSpecialUpgrade(equipment, heroId, Owned(&EquipmentDetailUI::Refresh));
}

// Works in views without buttons too. The kind of the shown piece comes first, then the one kept
// by `ShowOverview`; with neither, nothing opens.
void EquipmentDetailUI::ShowQualityEquipmentInfo()
{
    if (equipment)
        OpenEquipmentQualityInfo(equipment->EquipmentInfo().Kind);
    else if (equipKind > 0)
        OpenEquipmentQualityInfo(equipKind);
}

// Runs when the limit-break dialog hands over the chosen materials; an empty choice sends nothing.
// `isRarePurple` puts a question in between, whose closing callback travels on as `onDone` and so
// runs after a successful reply.
void EquipmentDetailUI::LimitBreak(int equipId, int ownerId, std::vector<int> materials, bool isRarePurple)
{
    if (materials.empty())
        return;
    if (!isRarePurple)
        return SendLimitBreak(equipId, ownerId, materials, {});
    UIHelper::ConfirmTopQualityMaterial(getClientText(Text::LimitBreakTitle),
                                        Owned([this, equipId, ownerId, materials](Callback<> closeQuestion) {
                                            SendLimitBreak(equipId, ownerId, materials, std::move(closeQuestion));
                                        }));
}

void EquipmentDetailUI::SendLimitBreak(int equipId, int ownerId, const std::vector<int>& materials, Callback<> onDone)
{
    GameFlow::Instance().NET_EquipmentLimitBreak(equipId, ownerId, materials, Owned([this, onDone](bool success) {
                                                     // A failed request runs none of the steps below: the
                                                     // dialog is not redrawn and the question is not
                                                     // closed from here.
                                                     if (!success)
                                                         return;
                                                     Refresh();
                                                     if (limitBreakUI)
                                                         limitBreakUI->Refresh();
                                                     if (onDone)
                                                         onDone();
                                                 }));
}

// Lets go of the callbacks, which may hold on to things of their opener, and of the shared
// records. A reply that still arrives finds `equipment` null, so its `Refresh` draws nothing.
void EquipmentDetailUI::Clean()
{
    onReplace = {};
    onSell = {};
    onBuy = {};
    onClose = {};
    equipment = nullptr;
    attributes = nullptr;
    setEquips.clear();
    hero = nullptr;
    heroId = 0;
    isViewOnly = false;
}

} // namespace velmor
