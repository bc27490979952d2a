/*
 * Opens the war's log, shop and ranking windows for an opener that supplies their data. Each
 * window receives the opener's lifetime beside the references it is given, so that it can tell
 * when they end. Logs and shop open at once; the ranking first pulls the player's side, and its
 * window opens from the reply.
 */
#include "features/war/OpenWarPanels.h"

#include "features/war/panels/GuildWarLogsUI.h"
#include "features/war/panels/GuildWarShopUI.h"
#include "features/war/panels/GuildWarTopUI.h"
#include "features/war/source/GuildWarBattleDataSource.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/requests/war/WarResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

void OpenWarLogs(const Owner& opener, int battleId, GuildWarLogsDataSource& source, const LMCLogDataSource& logSource,
                 const SyncMapModel<LMCLog>& logs, bool hideTileId, Callback<> onClose)
{
    OpenDialog<GuildWarLogsUI>(
        "UI/GuildWarLogsUI",
        opener.Owned([&opener, battleId, &source, &logSource, &logs, hideTileId](GuildWarLogsUI& window) {
            window.ShowLogs(battleId, source, logSource, logs, hideTileId, opener.GetLifetime());
        }),
        std::move(onClose));
}

void OpenWarShop(const Owner& opener, GuildWarShopDataSource& source, Callback<> onClose, const std::string& layout)
{
    OpenDialog<GuildWarShopUI>(
        layout, opener.Owned([&opener, &source](GuildWarShopUI& shop) { shop.Show(source, opener.GetLifetime()); }),
        std::move(onClose));
}

void OpenWarTops(const Owner& opener, bool playerIsTeamA, int battleId, Ref<GuildWarMapModel> battleData,
                 GuildWarBattleDataSource& source, WarTopCache& cache, Callback<> onClose)
{
    const int mySide = playerIsTeamA ? battleData->TeamA() : battleData->TeamB();
    const int enemySide = playerIsTeamA ? battleData->TeamB() : battleData->TeamA();
    // A side seen for the first time starts at version 0, while one already cached keeps its
    // number, so reopening the window asks only for what is newer.
    cache.Versions.try_emplace(mySide, 0);
    cache.Versions.try_emplace(enemySide, 0);
    // The callback for closing travels with the window, so a failed pull opens nothing and does
    // not call it.
    source.PullTop(
        battleId, mySide, cache.Versions[mySide],
        opener.Owned([&opener, playerIsTeamA, battleId, battleData, &source, &cache, mySide,
                      onClose](const LmcPullTopResponse& reply) {
            // Without a first list there is nothing to open.
            if (!reply.Success())
                return;
            // The cache must be filled before the window opens, because Show draws the player's
            // side from it and does not pull that side itself on first opening.
            KeepTopReply(cache, mySide, reply);
            OpenDialog<GuildWarTopUI>(
                "UI/GuildWarTopUI",
                opener.Owned([&opener, playerIsTeamA, battleId, battleData, &source, &cache](GuildWarTopUI& window) {
                    window.Show(playerIsTeamA, battleId, battleData, source, opener.GetLifetime(), cache);
                }),
                onClose);
        }));
}

} // namespace velmor
