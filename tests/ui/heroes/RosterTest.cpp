/*
 * Adds heroes to the client model through encoded sync messages, shows them in the hero list for
 * choosing, and checks the order, the choices reported and the skill column. Heroes have to be
 * added before the list is shown for choice, as the tests do.
 */
#include "data/lookups/Calendar.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/text/TextData.h"
#include "engine/Widgets.h"
#include "features/heroes/HeroListUI.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "support/ui/CommonUi.h"

#include <gmock/gmock.h>

using namespace velmor;
using testing::ElementsAre;

namespace {

struct Traits {
    int Power = 0;
    int Level = 1;
    // A negative value means the hero's own skill from its table entry, while 0 is sent as it is
    // and means no skill. That is why 0 cannot be the default.
    int Skill = -1;
};

/// In the sample realm heroes 1 to 3 are rare, and 4 to 7 common.
class Roster : public CommonUi {
protected:
    void AddHero(int id, const Traits& traits)
    {
        const HeroInfo& info = HeroInfo::Get(id);
        const auto now = static_cast<int>(player.Client().ServerNow());
        // The positions are those the hero model reads. Whatever the traits leave open comes from
        // the hero's table entry, so sorting depends on few chosen values.
        const FBEncode hero = MapElement(id)
                                  .addInt(0, id)
                                  .addInt(1, 100)
                                  .addInt(2, DataHelper::findCurYear(now) - 30)
                                  .addLong(3, HeroExpInfo::Get(traits.Level).Exp + 100)
                                  .addInt(4, traits.Level)
                                  .addArrayInt(6, {traits.Skill < 0 ? info.Skill : traits.Skill, 0, 1, 1})
                                  .addInt(20, traits.Power)
                                  .addArrayInt(21, {0, info.Strength, info.Agility, info.Intelligence, 100});
        player.Client().NetSync(MsgDecode(SyncElement(ClientModel::PROP_HEROES).addArrayObject(0, {hero})));
    }

    /// 0 stands for the empty cell.
    std::vector<int> Listed() const
    {
        std::vector<int> ids;
        for (const Ref<HeroModel>& hero : list.SortedHeroes())
            ids.push_back(hero ? hero->Id() : 0);
        return ids;
    }

    void ShowForChoice(bool emptyFirst)
    {
        list.Show(FILTER_POWER, {},
                  Owned([this](const Ref<HeroModel>& hero) { chosen.push_back(hero ? hero->Id() : 0); }), {},
                  emptyFirst);
        // Gives the list time to settle before a test taps or reads it.
        ui.Wait(0.5);
    }

    HeroListUI& list = ui.Open("HeroListUI").Get<HeroListUI>();
    std::vector<int> chosen;
};

TEST_F(Roster, AResortKeepsOneEmptyCellFirstAndItChoosesNobody)
{
    AddHero(4, {.Power = 900, .Level = 50});
    AddHero(1, {.Power = 100, .Level = 5});
    AddHero(5, {.Power = 300, .Level = 9});
    ShowForChoice(true);
    // Hero 1 has the least power, 100, but is rare and so precedes 4 with 900 and 5 with 300.
    // Sorting by level ignores rarity: 50, 9, 5 gives 4, 5, 1.
    EXPECT_THAT(Listed(), ElementsAre(0, 1, 4, 5)) << "rarity before power";
    Dropdown(ui.Find("HeroListUI/filter")).SetIndex(FILTER_LEVEL);
    EXPECT_THAT(Listed(), ElementsAre(0, 4, 5, 1));
    // A further sort would reveal an empty cell that is added again each time or sorted in among
    // the heroes.
    Dropdown(ui.Find("HeroListUI/filter")).SetIndex(FILTER_POWER);
    EXPECT_THAT(Listed(), ElementsAre(0, 1, 4, 5));
    ui.Step();
    ui.Tap("HeroListUI/HeroListCell[0]");
    ui.Tap("HeroListUI/HeroListCell[1]");
    // The empty cell does call the handler, with a null hero that is recorded as 0.
    EXPECT_THAT(chosen, ElementsAre(0, 1));
}

TEST_F(Roster, AHeroWithoutASkillReadsNoneWithoutAnIcon)
{
    AddHero(4, {.Skill = 0});
    ShowForChoice(false);
    ui.Tap("HeroListUI/toggleSkill");
    EXPECT_EQ(ui.Read("HeroListUI/HeroListCell/skillName"), TextData::getClientText(Text::None));
    EXPECT_FALSE(ui.Shows("HeroListUI/HeroListCell/skillIcon"));
    EXPECT_FALSE(ui.Shows("HeroListUI/HeroListCell/skillLevel"));
}

} // namespace
