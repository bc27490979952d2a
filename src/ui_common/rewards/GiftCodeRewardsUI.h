#pragma once

#include "engine/Widgets.h"

namespace velmor {

class BattleRewardHeroExp;
class GiftPack;
class GiftResourceCell;
class InventoryCell;
class InventoryGemCell;
class InventoryItemCell;
class RecruitAnimEffect;
class RewardRow;

/// The pop-up that shows what the player has received. Screens reach it through `GameUI`.
class GiftCodeRewardsUI : public Controller {
public:
    // These three do nothing during a reveal.
    void SetGiftTile(std::string_view title) const;
    void ShowGiftRewards(const GiftPack& gift, bool isBounty);
    /// Adds to the rewards that are shown already.
    void ShowGiftRewards(const std::vector<std::vector<int>>& rewards);

    /// Reveals the rewards one by one. Only its button closes it then.
    void ShowGiftMulti(const GiftPack& gift);

    void HideGiftRewards();
    /// At once, also during a reveal.
    void Dismiss() { Enter(State::Hidden); }

private:
    enum class State { Hidden, Single, FadingOut, Revealing, Revealed };

    void OnUpdate() override;
    void Confirm();
    void Enter(State next);
    void StoreRewards();
    Routine FadeOut();
    Routine Reveal();
    void PlayBurst(const Node& cell);

    template <class Cell>
    decltype(auto) AddCell(Template<Cell>& kind);
    void AddRow(const RewardRow& row);
    void AddResources(const GiftPack& gift, bool isBounty);
    void AddGoods(const GiftPack& gift, bool optionCount);
    void AddHeroes(const GiftPack& gift);

    Label giftTitle{this, "giftTitle"};
    Node emptyNote{this, "emptyNote"};
    Button buttonConfirm{this, "buttonConfirm", &GiftCodeRewardsUI::Confirm};
    Button backdrop{this, "backdrop", &GiftCodeRewardsUI::HideGiftRewards};
    Template<GiftResourceCell> giftResource{this, "giftResource"};
    Template<InventoryItemCell> giftItem{this, "giftItem"};
    Template<InventoryGemCell> giftGem{this, "giftGem"};
    Template<InventoryCell> giftEquip{this, "giftEquip"};
    Template<Node> giftHero{this, "giftHero"};
    Template<BattleRewardHeroExp> heroExp{this, "heroExp"};
    Template<RecruitAnimEffect> multiEffects{this, "multiEffects"};

    State state = State::Hidden;
    /// In the order shown.
    std::vector<Node> cells;
};

} // namespace velmor
