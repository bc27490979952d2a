/*
 * Declares the panel that presents one equipment piece in several modes: a hero's or a bag piece,
 * a table overview, a market sale and a market purchase. The entry call of a mode brings in the
 * piece, its attributes and the callbacks through which the player's choice leaves the panel. Each
 * widget member names its node in the layout, and the action buttons also name the method that a
 * tap runs. The hero's slots are added to a piece already shown, so ShowHeroEquipments follows
 * ShowEquipment. The hosting window calls Clean when it is removed, because the panel is used
 * again at the next opening.
 */
#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "data/text/Text.h"
#include "engine/Widgets.h"
#include "features/equipment/special/PerHeroEquipView.h"
#include "framework/ui/UIGroup.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/inventory/Equipment.h"
#include "state/models/player/GameModel.h"
#include "ui_common/equipment/EquipmentCellUI.h"
#include "ui_common/equipment/HeroEquipmentSlot.h"
#include "ui_common/widgets/GrayscaleButton.h"

#include <array>
#include <vector>

namespace velmor {

class EquipmentLimitBreakUI;
class HeroModel;
struct ClothesInfo;

/// The detail tab of the equipment window: one piece, its sockets and set, and every upgrade of it. With a hero it
/// also shows the hero's six slots, to step from piece to piece and to fill a free one.
class EquipmentDetailUI final : public UIGroup {
public:
    // A heroId of 0 means that nobody wears the piece; the window relies on this to decide whether
    // dismantling is offered. onReplace receives the piece type to replace and may be empty, as it
    // is for a hero's view-only window.
    void ShowEquipment(Ref<Equipment> equip, Ref<HeroAttributes> attributes, EquipmentList set, int heroId,
                       bool viewOnly, Callback<int> onReplace);
    // Takes no hero and no callbacks, so it suits a piece changed within an open mode. The
    // replacement picker calls it once the server has accepted a new piece, with an empty set.
    void RefreshEquipment(Ref<Equipment> equip, Ref<HeroAttributes> attributes, EquipmentList set);
    // Works from a table row and plain numbers, with no Equipment behind them. OpenPieceOverview
    // passes -1 for all three gems to ask for a piece without any.
    void ShowOverview(const ClothesInfo& equipInfo, int level, int quality, int star, int gem1, int gem2, int gem3);
    void ShowMarketSell(Ref<Equipment> equip, Ref<HeroAttributes> attributes, Callback<> onSell);
    void ShowMarketBuy(Ref<Equipment> equip, Ref<HeroAttributes> attributes, int price, Callback<> onBuy);
    void ShowHeroEquipments(Ref<HeroModel> hero, Callback<> onClose);
    void RefreshHeroEquipments();
    // Called when the replacement picker has closed, whether or not a piece was changed, so it has
    // to cope with a slot that is now empty.
    void ShowNextHeroEquipment(int slot);
    void Refresh();
    void Clean();

    // The panel's controls.
    void ShowEquipment(int slot);
    void ShowAttachGem(int index);
    void ShowReplace();
    void ConfirmSell();
    void ConfirmBuy();
    void ShowLimitBreak();
    void ShowUpgradeLevel();
    void ShowEnhanceQuality();
    void ShowUpgradeStar();
    void ShowQualityEquipmentInfo();
    void ShowSpecialHeroUpgrade();

    // Returns a reference to the member itself, so what it refers to changes when the panel moves
    // to another piece. Copy the Ref to hold on to the current one.
    const Ref<Equipment>& Shown() const { return equipment; }

private:
    /// A socket of the layout: its frame, its gem, and the gem's effect.
    struct Socket {
        // Must stay non-explicit: the sockets array below builds its elements from plain braces
        // such as {this, "socket1"}, which an explicit constructor would reject.
        Socket(Controller* panel, const std::string& id);

        Button Frame;
        Image Gem;
        Node Effect;
        Label EffectName;
        Label EffectValue;
    };

    void OnCreate() override;
    void OnSwitch(bool active) override;
    // The const helpers here may alter widgets, but cannot reassign the panel's own fields such as
    // the shown piece.
    void HideUpgrades() const;
    void ShowLockMarkers() const;
    void RefreshSockets(const std::array<int, 3>& sockets) const;
    void PointAt(int type) const;
    /// False after the message that the feature waits for research.
    bool CheckUnlocked(GameFeature feature, Text title) const;
    bool IsActionable() const;
    void LimitBreak(int equipId, int ownerId, std::vector<int> materials, bool isRarePurple);
    // The ids are only borrowed here, whereas LimitBreak receives its own list. Anything that must
    // outlast this call, such as a reply handler, needs a copy.
    void SendLimitBreak(int equipId, int ownerId, const std::vector<int>& materials, Callback<> onDone);

    Label titleName{this, "titleName"};
    Child<EquipmentCellUI> equipCell{this, "equipCell"};
    Label equipSetName{this, "equipSetName"};
    Label equipSetEffect{this, "equipSetEffect"};
    Label equipSetAll{this, "equipSetAll"};
    Image equipQuality{this, "equipQuality"};
    Label equipQualityLevel{this, "equipQualityLevel"};
    Node objQualityMax{this, "objQualityMax"};
    Label equipmentLevel{this, "equipmentLevel"};
    std::array<Socket, 3> sockets{{{this, "socket1"}, {this, "socket2"}, {this, "socket3"}}};
    Node objGems{this, "objGems"};
    Node objGemNone{this, "objGemNone"};
    Node objHeroNone{this, "objHeroNone"};
    Node objHeroEquip{this, "objHeroEquip"};
    Label equipPerfectLevel{this, "equipPerfectLevel"};
    Child<PerHeroEquipView> equipPerHeroDetail{this, "equipPerHeroDetail"};
    GrayscaleButton buttonSell{this, "buttonSell", &EquipmentDetailUI::ConfirmSell};
    Node objSellRequireLevel{this, "objSellRequireLevel"};
    Button objButtonBuy{this, "objButtonBuy", &EquipmentDetailUI::ConfirmBuy};
    Label marketPrice{this, "marketPrice"};
    Button objButtonReplace{this, "objButtonReplace", &EquipmentDetailUI::ShowReplace};
    Button objButtonEnhance{this, "objButtonEnhance", &EquipmentDetailUI::ShowEnhanceQuality};
    Button objButtonUpgradeStar{this, "objButtonUpgradeStar", &EquipmentDetailUI::ShowUpgradeStar};
    Button objButtonUpgradeLevel{this, "objButtonUpgradeLevel", &EquipmentDetailUI::ShowUpgradeLevel};
    Button objButtonLimitBreak{this, "objButtonLimitBreak", &EquipmentDetailUI::ShowLimitBreak};
    Button objButtonHeroUpgrade{this, "objButtonHeroUpgrade", &EquipmentDetailUI::ShowSpecialHeroUpgrade};
    Button buttonQualityInfo{this, "buttonQualityInfo", &EquipmentDetailUI::ShowQualityEquipmentInfo};
    Node enhanceLocked{this, "enhanceLocked"};
    Node upgradeStarLocked{this, "upgradeStarLocked"};
    Node upgradeLevelLocked{this, "upgradeLevelLocked"};
    Node upgradeHeroLocked{this, "upgradeHeroLocked"};
    Node placeGemLocked{this, "placeGemLocked"};
    Node limitBreakLocked{this, "limitBreakLocked"};
    Node objGroupEquipments{this, "objGroupEquipments"};
    // By piece type: helmet, armor, weapon, riding, gloves, boots.
    std::array<Child<HeroEquipmentSlot>, 6> slots{{{this, "slotHelmet"},
                                                   {this, "slotArmor"},
                                                   {this, "slotWeapon"},
                                                   {this, "slotRiding"},
                                                   {this, "slotGloves"},
                                                   {this, "slotBoots"}}};
    Node objArrowSelect{this, "objArrowSelect"};

    Ref<Equipment> equipment;
    int equipKind = 0;
    Ref<HeroAttributes> attributes;
    EquipmentList setEquips;
    int heroId = 0;
    bool isViewOnly = false;
    Ref<HeroModel> hero;
    // The window passes its own Close here, which lets the panel end the whole window without
    // knowing its type.
    Callback<> onClose;
    Callback<int> onReplace;
    Callback<> onSell;
    Callback<> onBuy;
    // A weak link does not keep the dialog alive, so test it before each use.
    Weak<EquipmentLimitBreakUI> limitBreakUI;
};

} // namespace velmor
