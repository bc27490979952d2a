#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace velmor {

class GuildMember;
class GuildWarBattleDataSource;
class GuildWarLogsDataSource;
class GuildWarMapModel;
class GuildWarShopDataSource;
class LMCLog;
class LMCLogDataSource;
template <class T>
class SyncMapModel;

/// Each war screen keeps the last list of each side and the version the server gave with it, so that a later pull
/// is answered without a list when nothing changed.
struct WarTopCache {
    std::map<int, int> Versions;
    std::map<int, std::vector<Ref<GuildMember>>> Lists;
};

/// The war's log, newest first, as it stands now. The window closes by itself once `opener` is gone, since the
/// sources are the opener's; `onClose` comes after it has closed.
void OpenWarLogs(const Owner& opener, int battleId, GuildWarLogsDataSource& source, const LMCLogDataSource& logSource,
                 const SyncMapModel<LMCLog>& logs, bool hideTileId, Callback<> onClose = {});

/// The war items, bought with resources or cash. Each war has its own layout of goods: the tile map's wars sell
/// from "UI/GuildWarShopUI", the siege from "UI/CoLoaWarShopUI".
void OpenWarShop(const Owner& opener, GuildWarShopDataSource& source, Callback<> onClose = {},
                 const std::string& layout = "UI/GuildWarShopUI");

/// Pulls the player's side first and opens only when that succeeds. `cache` belongs to the opener and is kept in
/// step with what the server sends.
void OpenWarTops(const Owner& opener, bool playerIsTeamA, int battleId, Ref<GuildWarMapModel> battleData,
                 GuildWarBattleDataSource& source, WarTopCache& cache, Callback<> onClose = {});

} // namespace velmor
