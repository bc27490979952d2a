/*
 * Opens the shop, the ranking and the log of a guild war on each display the suite is instantiated
 * with, checks each panel's layout and takes its picture. The war is not played: one hand-encoded
 * message is synced into a map model, and the ranking and log take their data from it. The player
 * must be home before the battle data source is built, since it is made from the flow's player.
 * The panels then open one after another, and the shop and ranking are left before the next opens.
 */
#include "base/Format.h"
#include "features/war/OpenWarPanels.h"
#include "features/war/source/LMCBattleDataSource.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/SyncMapModel.h"
#include "journey/war/PanelsOf.h"
#include "sandbox/world/StartingKingdom.h"
#include "state/models/war/GuildWarMapModel.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"
#include "ui_common/war/LMCLogText.h"

namespace velmor {
namespace {

constexpr int Room = 5;
constexpr int EnemyGuild = 77;

/// The war's shop, ranking and log, in both languages and on each shape, tidy and pictured.
class WarPanelsShapes : public Journey, public testing::WithParamInterface<Display> {
protected:
    void Shoot(std::string_view screen)
    {
        ui.ExpectTidy(screen);
        ui.ShotWhenStill(Format("war/{0}-{1}", screen, GetParam().Name));
    }
};

// Encodes one log entry with the id in both the sync header and field 0. The id also varies other
// fields so that rows differ: id 3 gives 3 % 7 + 1 = 4 in field 3, 28 in field 7 and 13 in field
// 13.
FBEncode Log(int id, int pos, int atkGuild, int atkText, int defText)
{
    return FBEncode()
        .addInt(SyncMapHeader::PROP_HEADER_ID, id)
        .addInt(SyncMapHeader::PROP_HEADER_SYNC_STATE, SyncMapHeader::ADD)
        .addInt(0, id)
        .addInt(1, pos)
        .addInt(2, atkGuild)
        .addInt(3, id % 7 + 1)
        .addString(4, "Tovald Ashgrove")
        .addInt(5, 4)
        .addString(6, "Sable Reaver")
        .addInt(7, 25 + id)
        .addInt(9, 66)
        .addInt(10, atkText)
        .addInt(11, defText)
        .addInt(13, 10 + id);
}

TEST_P(WarPanelsShapes, EveryPanelFitsItsShape)
{
    ShowOn(GetParam());
    EnterHome();
    LMCBattleDataSource war(Flow().Player());
    PanelsOf panels(war);
    auto map = MakeRef<GuildWarMapModel>();
    map->Sync(
        MsgDecode(FBEncode()
                      .addInt(0, sandbox::SandboxGuildId)
                      .addInt(1, EnemyGuild)
                      .addInt(11, 2)
                      .addInt(12, 6)
                      .addArrayObject(7, {Log(1, 40, EnemyGuild, 1, 4), Log(2, 15, sandbox::SandboxGuildId, 1, 4),
                                          Log(3, 90, sandbox::SandboxGuildId, 5, 6), Log(4, 0, EnemyGuild, 2, 3)})));

    OpenWarShop(*this, panels);
    ui.WaitFor("GuildWarShopUI/good4");
    Shoot("shop");
    // However long a good's text, its price buttons stand level with the others'.
    const float buyAt = ui.Find("GuildWarShopUI/good1/buttonBuy").ScreenRect().origin.y;
    for (const char* good : {"good2", "good3", "good4"})
        EXPECT_EQ(ui.Find(Format("GuildWarShopUI/{0}/buttonBuy", good)).ScreenRect().origin.y, buyAt) << good;
    TapToOpen("GuildWarShopUI/good1/buttonCash", "BuyShopItemUI");
    Shoot("shop-buy");
    TapToLeave("BuyShopItemUI");
    TapToLeave("GuildWarShopUI");

    WarTopCache cache;
    OpenWarTops(*this, true, Room, map, war, cache);
    ui.WaitFor("GuildWarTopUI/GuildWarTopRow[0]");
    Shoot("tops");
    ui.Tap("GuildWarTopUI/toggleEnemyGuild");
    // Shoot checks the layout before it waits for a still picture, so the switch of lists gets its
    // time here.
    ui.Wait(0.5);
    Shoot("tops-enemy");
    TapToLeave("GuildWarTopUI");

    OpenWarLogs(*this, Room, panels, AllianceWarLogWording::Instance(), map->Logs(), false);
    // Rows count from 0, so this is the last of the four logs synced above.
    ui.WaitFor("GuildWarLogsUI/GuildWarLogRow[3]");
    Shoot("logs");
}

INSTANTIATE_TEST_SUITE_P(Displays, WarPanelsShapes, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
