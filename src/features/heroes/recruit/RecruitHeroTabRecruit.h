#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/UIGroup.h"
#include "state/models/player/PriceModel.h"

namespace velmor {

class GiftPack;
class InventoryCell;
class InventoryGemCell;
class InventoryItemCell;
class RecruitAnimEffect;
struct RecruitResponse;

/// Draws heroes and goods, one at a time with a reveal on the kind's stage, or ten at a time.
class RecruitHeroTabRecruit final : public UIGroup {
public:
    RecruitHeroTabRecruit();

    void Refresh();
    /// At each release of the dialog: the next opening draws afresh.
    void Clean();

private:
    /// What tells the normal kind from the special one.
    struct KindInfo {
        int FreeTicket;
        int Ticket;
        PriceId PriceOne;
        PriceId PriceTen;
        int TypeOne;
        int TypeTen;
    };

    /// The widgets of one kind: its card's buttons, and its stage over the dimming overlay.
    struct Kind {
        Kind(RecruitHeroTabRecruit* tab, const KindInfo& info, std::string_view card, std::string_view name);

        const KindInfo& Info;
        Label x1Free, x1Cash, x10Cash, x1Inventory, x10Inventory;
        Node x1CashHolder, x10CashHolder, x1InventoryHolder, x10InventoryHolder;
        Image x1Item, x10Item;
        Button buttonX1, buttonX10;
        Button giftAvatar;
        Image giftAvatarPicture;
        Label giftGold, giftFood;
        Node giftGoldHolder, giftFoodHolder;
        Template<InventoryItemCell> giftItem;
        Template<InventoryGemCell> giftGem;
        Template<InventoryCell> giftEquip;
        Node transEffect, overlay;
        Template<RecruitAnimEffect> effect;
        /// The hero of the last single draw; 0 when it was no hero.
        int heroId = 0;
    };

    void OnCreate() override;
    void OnSwitch(bool active) override;
    void OnUpdate() override;

    void Draw(Kind& kind, bool ten);
    void RefreshKind(const Kind& kind) const;
    void HideRewards(Kind& kind) const;
    void ShowGift(const Ref<GiftPack>& gift, Kind& kind);
    Routine ShowRewardEffect(Node reward, Kind& kind);
    Routine FadeOverlay(const Node& overlay, float from, float to);
    void EndRewardEffect();
    void LockClose(bool locked) const;
    void ShowHero(const Kind& kind) const;

    static const KindInfo NormalInfo;
    static const KindInfo SpecialInfo;

    Kind normal;
    Kind special;
    ChangeWatch versionInventory;
    RoutineHandle reveal;
    bool playingEffectx1 = false;
    bool effectEnded = false;
};

} // namespace velmor
