#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/PlacedPart.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIGroup.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/widgets/GrayscaleButton.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velmor {

class EquipmentSetSaleOffModel;
class GiftPack;

/// The equipment sets on offer, highest priority first, one toggle each; the chosen set's two packs with their
/// pieces, prices and purchases, and the countdown to the end of its discount and then of its offer.
class SaleOffTabEquipmentSet final : public UIGroup, public IRefreshUIListener {
public:
    /// The set that each toggle stands for, by position; other ids are not shown.
    static constexpr std::array<int, 8> setIds{1, 2, 3, 4, 5, 6, 7, 8};

    void Refresh();
    void OnRefreshUI(UIController& controller) override;
    /// The next showing starts again on the highest-priority set.
    void CleanUp();

    /// Offered, in the order shown: not disabled, with a toggle, by priority then id.
    static std::vector<Ref<EquipmentSetSaleOffModel>> SetsOnOffer();

private:
    /// The labels, cells and button of pack 1 or 2.
    struct PackView {
        PackView(Controller* tab, int pack, int room);

        /// One cell for each piece, as many as the row has room for.
        Template<InventoryCell> equips;
        int room;
        Label originalCash;
        Label saleOffCash;
        Node saleOffBadge;
        Label saleOffPercent;
        Label numBought;
        GrayscaleButton buttonBuy;
    };
    struct PackOffer {
        const GiftPack& Rewards;
        int OriginalCash;
        int SaleOffCash;
        int NumBought;
        int NumCanBought;
    };

    void OnCreate() override;
    void OnSwitch(bool active) override;
    void OnTabChanged(int position, bool on);
    void ShowPack(int pack, const PackOffer& offer);
    void RefreshTimer();
    void BuySet(int setIdx);
    void ShowOverviewEquipSet1(int idx) const { ShowOverviewEquipSet(0, idx); }
    void ShowOverviewEquipSet2(int idx) const { ShowOverviewEquipSet(1, idx); }
    void ShowOverviewEquipSet(int pack, int idx) const;
    /// The toggle of a set that is shown, made now when it is not yet.
    Toggle ToggleOf(int setId);
    Ref<EquipmentSetSaleOffModel> ShownSet() const;

    Node listToggles{this, "listToggles"};
    PartTemplate setToggle{this, "setToggle"};
    /// By position, as `setIds`.
    std::vector<PlacedPart<Toggle>> toggles;
    Node content{this, "content"};
    Node emptyNote{this, "emptyNote"};
    Label setNameText{this, "setNameText"};
    Label setDescText{this, "setDescText"};
    Label setNoteText{this, "setNoteText"};
    Label set1NameText{this, "set1NameText"};
    Label set1DescText{this, "set1DescText"};
    Label set2NameText{this, "set2NameText"};
    std::array<PackView, 2> packs{{{this, 1, 4}, {this, 2, 6}}};
    Node groupTimer{this, "groupTimer"};
    Label refreshTimer{this, "refreshTimer"};

    std::vector<Ref<EquipmentSetSaleOffModel>> saleOffModels;
    /// The id of the set shown, 0 before the first showing. An id, since the list is sorted again at each redraw.
    int selectedSetId = 0;
    ChangeWatch versionSaleOff;
    bool runningTimer = false;
    std::int64_t prevSec = 0;
};

} // namespace velmor
