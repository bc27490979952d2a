/*
 * Drives broadcasts, which scroll through the top bar, and quick notices, which stack as separate
 * lines, through the running UI. A test pushes messages, lets UI time pass and reads nodes back by
 * name. The waits within a test add up, so changing one shifts the checks after it.
 */
#include "state/requests/chat/ChatService.h"
#include "ui/widgets/WidgetFixture.h"
#include "ui_common/notices/SystemNotiMessageUI.h"

using namespace velmor;

namespace {

using Notices = WidgetFixture;

TEST_F(Notices, BroadcastsFollowEachOtherWithoutAFade)
{
    probe.SetActive(false);
    TopBarQueue& queue = PlayerSession::Current().Chat().TopBar();
    queue.PushNotification("The <color=red>siege</color> begins", TopBarNotificationData::COLOR_RED, 2);
    queue.PushNotification("Peace", TopBarNotificationData::COLOR_WHITE, 1);
    ui.Wait(4);
    ui.Shot("widgets/broadcast");
    const Node bar = ui.Find("groupBroadcast");
    const Label runner(ui.Find("messageRunner"));
    EXPECT_NEAR(runner.Offset().x, -480, 10);

    // Two passes for the siege and one for peace make 3; the first is already under way here.
    int passes = 1;
    float offset = runner.Offset().x;
    ui.WaitUntil(
        [&] {
            // The text moves left, so a rising offset means a new pass has begun. A fade between
            // messages would end the wait early and leave the count short.
            passes += std::exchange(offset, runner.Offset().x) < runner.Offset().x;
            return bar.Opacity() < 1;
        },
        "the bar to fade", 40);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(runner.GetText(), "Peace");
    // The text's right edge has left the bar, so the last pass was finished before the fade.
    EXPECT_LT(runner.ScreenRect().origin.x + runner.Size().x, runner.Parent().ScreenRect().origin.x);
    ui.Wait(1);
    EXPECT_EQ(bar.Opacity(), 0);
}

TEST_F(Notices, ABroadcastStaysInsideItsBarWhateverSizeItAsksFor)
{
    probe.SetActive(false);
    PlayerSession::Current().Chat().TopBar().PushNotification("<size=200>Siege</size> at <size=300%>dawn</size>",
                                                              TopBarNotificationData::COLOR_RED, 1);
    ui.Wait(2.5);
    ui.Shot("widgets/broadcast-large");
    const Label runner(ui.Find("messageRunner"));
    EXPECT_LE(runner.PreferredSize().y, runner.Parent().Size().y);
    EXPECT_TRUE(ui.ShowsText("Siege at dawn"));
}

TEST_F(Notices, QuickNoticesStackAndEachFadesInItsOwnTime)
{
    probe.SetActive(false);
    SystemNotiMessageUI::Instance()->PlayNotiMessage("Research complete");
    ui.Wait(1);
    SystemNotiMessageUI::Instance()->PlayNotiMessage("Upgrade complete: Farm");
    ui.Step();
    const std::vector<Node> lines = ui.FindAll("SystemNotiMessageUI/message");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GT(lines[0].Parent().Position().y - lines[1].Parent().Position().y, lines[0].Parent().Size().y);
    ui.Shot("widgets/quick-notice");
    // The first notice is now about 2.45 seconds old and gone, the second only 1.45; the next wait
    // takes that one to 2.55.
    ui.Wait(1.45);
    EXPECT_FALSE(ui.ShowsText("Research complete"));
    EXPECT_TRUE(ui.ShowsText("Upgrade complete"));
    ui.Wait(1.1);
    EXPECT_FALSE(ui.ShowsText("Upgrade complete"));
}

TEST_F(Notices, AFloodOfQuickNoticesIsShownAFewAtATime)
{
    probe.SetActive(false);
    for (const char* building : {"Farm", "Workshop", "Houses", "Barracks", "Academy"})
        SystemNotiMessageUI::Instance()->PlayNotiMessage(building);
    ui.Wait(1);
    ui.Shot("widgets/quick-notices");
    // Farm and Barracks are the first and fourth of five, so the fifth has to wait its turn.
    EXPECT_TRUE(ui.ShowsText("Farm") && ui.ShowsText("Barracks"));
    EXPECT_FALSE(ui.ShowsText("Academy"));
    ui.Wait(2);
    EXPECT_EQ(ui.Read("SystemNotiMessageUI/message"), "Academy");
}

} // namespace
