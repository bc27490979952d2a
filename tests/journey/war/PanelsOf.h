/*
 * Lets one object serve the shop, the log and the notice banner in tests, by forwarding each call
 * to a war data source. It keeps no state of its own, so the panels read whatever the source holds
 * at that moment.
 */
#pragma once

#include "features/war/source/GuildWarBattleDataSource.h"
#include "ui_common/war/BattleNotifyMsgDataSource.h"
#include "ui_common/war/GuildWarLogsDataSource.h"
#include "ui_common/war/GuildWarShopDataSource.h"

namespace velmor {

/// What a war screen does for its panels: it hands the war data source's values and requests on.
class PanelsOf final : public GuildWarShopDataSource, public GuildWarLogsDataSource, public BattleNotifyMsgDataSource {
public:
    // Keeps only a reference, so the data source has to outlive this object.
    explicit PanelsOf(GuildWarBattleDataSource& war) : war(war) {}

    const SyncMapPrimitive<int>& ResBoughtItems() const override { return war.ResBoughtItems(); }
    const SyncMapPrimitive<int>& CashBoughtItems() const override { return war.CashBoughtItems(); }
    const SyncMapPrimitive<int>& DelayItems() const override { return war.DelayItems(); }
    const SyncMapPrimitive<int>& Items() const override { return war.Items(); }
    int CongHuan() const override { return war.CongHuan(); }
    void BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse) override
    {
        // The callback arrives by value and is moved on, so it must not be used here afterwards.
        war.BuyItem(shopId, quantity, cash, std::move(onResponse));
    }
    void PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse) override
    {
        war.PullScript(scriptId, roomId, std::move(onResponse));
    }
    int TeamId() const override { return war.TeamId(); }
    // The message comes back through msg, filled by the data source.
    int PopBattleNotifyMsg(std::string& msg) override { return war.PopBattleNotifyMsg(msg); }

private:
    GuildWarBattleDataSource& war;
};

} // namespace velmor
