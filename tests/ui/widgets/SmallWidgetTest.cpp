/*
 * Checks small shared widgets inside one showcase layout, instantiated anew for each test. One
 * test feeds them values and compares what they draw; the other follows a text field through taps
 * and the ends of keyboard input, which arrive through a static call and not through the field.
 */
#include "data/tables/heroes/HeroInfo.h"
#include "state/models/ClientModel.h"
#include "support/ui/CommonUi.h"
#include "ui_common/heroes/HeroAvatarActiveStatus.h"
#include "ui_common/heroes/RecruitAnimEffect.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/notices/SystemNotiMessageUI.h"
#include "ui_common/widgets/InputWSA.h"
#include "ui_common/widgets/RunningReadyItemTimer.h"
#include "ui_common/widgets/RunningTimerGroup.h"

#include <gmock/gmock.h>

using namespace velmor;

namespace {

class SmallWidgets : public CommonUi {
protected:
    template <class T>
    T& Part(std::string_view id) const
    {
        return showcase.FindNode(id).Get<T>();
    }

    const Node showcase = ui.GetScene().Instantiate("WidgetShowcase", gameUI.RootUI);
};

TEST_F(SmallWidgets, DrawWhatTheyAreGiven)
{
    const std::int64_t now = player.Client().ServerNow();
    // The arguments are start, cooldown and ready time. After 30 seconds, 10 were ready and 20
    // cooling, which leaves 40 of 60; after 3 seconds, 7 of 10 ready seconds are left.
    Part<RunningReadyItemTimer>("cooling").ShowTimer(now - 30, 60, 10);
    Part<RunningReadyItemTimer>("ready").ShowTimer(now - 3, 60, 10);
    Part<RunningTimerGroup>("countdown").ShowTimer(now + 4000);
    Part<InventoryItemCell>("speedUp").ShowItem(22, 3, false);
    Part<InventoryItemCell>("manySpeedUps").ShowItem(24, 1200, false);
    Part<HeroAvatarActiveStatus>("bonded").SetHero(HeroInfo::Get(1), true, true);
    Part<HeroAvatarActiveStatus>("missing").SetHero(HeroInfo::Get(2), false, false);
    SystemNotiMessageUI::Instance()->PlayNotiMessage("The Farm has reached level 5");
    Part<RecruitAnimEffect>("bursting").Show({}, {});
    ui.Wait(0.3);
    // Started 0.3 seconds after the other, so that one shot catches the effect at two stages, 0.55
    // and 0.25 seconds in.
    Part<RecruitAnimEffect>("gathering").Show({}, {});
    ui.Wait(0.25);
    ui.Shot("widgets/small");

    EXPECT_NEAR(Image(ui.Find("cooling/cooldownProgress")).FillAmount(), 40 / 60.0, 0.02);
    EXPECT_NEAR(Slider(ui.Find("ready/readyProgress")).Value(), 0.7, 0.1);
    EXPECT_EQ(Image(ui.Find("knownItem")).GetSprite().name, "Atlas-UI/item22");
    EXPECT_EQ(Image(ui.Find("unknownItem")).GetSprite().name, "Atlas-UI/item9999");
}

TEST_F(SmallWidgets, AFieldOfAKeyboardServiceMasksItsTextAndStaysShutJustAfterASubmit)
{
    InputWSA& field = Part<InputWSA>("password");
    std::vector<std::string> events;
    field.OnValueChanged.Add(Owned([&](const std::string& text) { events.push_back("changed " + text); }));
    field.OnSubmit.Add(Owned([&](const std::string& text) { events.push_back("submitted " + text); }));

    // No field is open yet, so this text must reach none.
    InputWSA::InputEnd("for nobody", true);
    EXPECT_EQ(ui.Read("password"), "Password");
    ui.Tap("password");
    InputWSA::InputEnd("ế😀", false);
    // Two visible characters give three stars because the emoji counts as two UTF-16 units.
    EXPECT_EQ(ui.Read("password"), "***");
    ui.Tap("password");
    InputWSA::InputEnd("ế😀", true);
    // The same text ended twice gives one change, and only the end flagged true submits.
    EXPECT_THAT(events, testing::ElementsAre("changed ế😀", "submitted ế😀"));

    // A tap right after the submit must not open the field again; one second later it may.
    ui.Tap("password");
    EXPECT_FALSE(InputWSA::CurrentInput());
    ui.Wait(1);
    ui.Tap("password");
    EXPECT_EQ(InputWSA::CurrentInput().Get(), &field);
}

} // namespace
