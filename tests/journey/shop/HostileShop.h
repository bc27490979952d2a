#pragma once

#include "data/ids/RewardKind.h"
#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/JackpotWorld.h"
#include "sandbox/world/MarketWorld.h"
#include "sandbox/world/Role.h"
#include "sandbox/world/SaleOffEventWorld.h"
#include "state/models/ClientModel.h"
#include "support/TestSandbox.h"

#include <map>
#include <optional>
#include <vector>

namespace velmor {

/// Shop records as a server that ignores its own tables could sync them: the sandbox would refuse to make them, so
/// they are encoded here as its sync encodes the activity, the VIP standing, the prices and the role's own listings,
/// and pushed as the role's own push. Only what is set is sent; the rest stays as the client has it.
struct HostileShop {
    struct SaleOffGroup {
        int64_t RefreshAt = 0;
        std::vector<int> Offers;
        std::vector<int> Bought;
        /// The hourly group's alone: its discounts and its own prices, by position.
        std::vector<int> Discounts;
        std::vector<int> Prices;
    };
    /// A reward row for each slot, the prize's last.
    using Wheel = sandbox::JackpotWheel;

    /// 0 hourly, 1 daily, 2 weekly.
    std::map<int, SaleOffGroup> SaleOffs;
    /// 0 and 1 the resource bundles, 2 and 3 the upgrade bundles.
    std::map<int, sandbox::SaleOffBundle> Bundles;
    int64_t BundlesRestockAt = 0;
    std::map<int, sandbox::SaleOffSet> Sets;
    /// When the free chest can be taken again.
    std::optional<int64_t> ChestAt;
    std::optional<Wheel> Jackpot;
    std::optional<sandbox::MiniJackpotWheel> MiniJackpot;
    /// Level, experience in all, end of the VIP time.
    std::optional<std::vector<int>> Vip;
    /// By `PriceId`.
    std::map<int, int> Prices;
    std::map<int, sandbox::Listing> OwnListings;

    static constexpr int SaleOffKeys[] = {20, 21, 22};
    static constexpr int BundleKeys[] = {39, 40, 41, 42};

    void PushTo(TestSandbox& server) const
    {
        std::vector<FBEncode> elements;
        FBEncode activity = SyncElement(ClientModel::PROP_ACTIVITY);
        bool anyActivity = false;
        for (const auto& [group, offers] : SaleOffs) {
            FBEncode element =
                FBEncode().addLong(0, offers.RefreshAt).addArrayInt(2, offers.Bought).addArrayInt(3, offers.Offers);
            if (group == 0)
                element.addArrayInt(4, offers.Discounts).addArrayInt(5, offers.Prices);
            activity.addObject(SaleOffKeys[group], element);
            anyActivity = true;
        }
        for (const auto& [position, bundle] : Bundles) {
            activity.addObject(BundleKeys[position], sandbox::SaleOffBundleElement(bundle, BundlesRestockAt));
            anyActivity = true;
        }
        if (!Sets.empty()) {
            std::vector<FBEncode> sets;
            for (const auto& [id, set] : Sets)
                sets.push_back(sandbox::SaleOffSetElement(id, set));
            activity.addArrayObject(44, sets);
            anyActivity = true;
        }
        if (ChestAt) {
            activity.addLong(43, *ChestAt);
            anyActivity = true;
        }
        if (Jackpot) {
            std::vector<FBEncode> slots;
            for (std::size_t slot = 0; slot < Jackpot->Slots.size(); ++slot)
                slots.push_back(WheelPack(Jackpot->Slots[slot], static_cast<int>(slot) + 1));
            activity.addObject(sandbox::JackpotKey, sandbox::JackpotElement(*Jackpot, slots));
            anyActivity = true;
        }
        if (MiniJackpot) {
            const sandbox::MiniJackpotWheel& mini = *MiniJackpot;
            activity.addObject(sandbox::MiniJackpotKey, sandbox::MiniJackpotElement(mini));
            FBEncode::Entries<std::vector<int>> rewards;
            for (std::size_t slot = 0; slot < mini.Slots.size(); ++slot)
                rewards.emplace_back(static_cast<int>(slot), mini.Slots[slot]);
            activity.addMapArrayInt(sandbox::MiniJackpotRewardsKey, rewards);
            anyActivity = true;
        }
        if (anyActivity)
            elements.push_back(std::move(activity));
        if (Vip)
            elements.push_back(SyncElement(ClientModel::PROP_GAME).addArrayInt(37, *Vip));
        if (!Prices.empty())
            elements.push_back(SyncElement(ClientModel::PROP_PRICES)
                                   .addMapInt(0, FBEncode::Entries<int>(Prices.begin(), Prices.end())));
        if (!OwnListings.empty()) {
            std::vector<FBEncode> own;
            for (const auto& [id, listing] : OwnListings)
                // Attributes are the server's to work out; an empty record is what a careless one sends.
                own.push_back(sandbox::ListingFields(MapElement(id), id, listing, {}));
            elements.push_back(SyncElement(ClientModel::PROP_TRADE).addArrayObject(0, own));
        }
        server.Push(Command::RoleLoad, FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, elements));
    }

    /// A wheel's slot; a hero is written by id alone, whether or not the realm knows it.
    static FBEncode WheelPack(const std::vector<int>& reward, int giftId)
    {
        FBEncode fields = FBEncode().addInt(3, giftId);
        if (reward.empty())
            return sandbox::GiftPackOf({}, fields);
        if (reward.front() != RewardKind::Hero)
            return sandbox::GiftPackOf({reward}, fields);
        return sandbox::GiftPackOf({}, fields)
            .addArrayObject(15, {MapElement(reward.at(1)).addInt(0, reward.at(1)).addInt(4, 1)});
    }
};

} // namespace velmor
