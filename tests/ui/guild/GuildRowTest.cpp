/*
 * Fills one guild row from a ranking element and reads back its texts and sprites. The element
 * gets its values by decoding an encoded message, so the row is tested on data that has been
 * through the codec.
 */
#include "ui_common/guild/GuildRow.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/net/codec/FBEncode.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/ModelPool.h"
#include "state/models/arena/ArenaTopElement.h"
#include "support/ui/CommonUi.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

class GuildRanking : public CommonUi {
protected:
    /// A guild of a siege ranking, as its element carries it: the banner as the warlord, glory as the kingdom,
    /// members as the power.
    static Ref<ArenaTopElement> Ranked(const std::string& name, int icon, int glory, int members)
    {
        const Ref<ArenaTopElement> element(MakeModel<ArenaTopElement>());
        // The numbers are the field positions the element reads, so they must match its own
        // layout.
        element->Sync(MsgDecode(FBEncode().addString(2, name).addInt(3, icon).addInt(4, glory).addInt(5, members)));
        return element;
    }

    const Node row = ui.GetScene().Instantiate("GuildRow", gameUI.RootUI);
};

TEST_F(GuildRanking, EachPlaceHasItsColourAndPlateAndTheFourthOnShareTheLast)
{
    struct Case {
        int index;
        const char* rank;
        const char* plate;
    };
    for (const Case& place : {Case{0, "<color=#FFD409FF>1</color>", "guild-rank/1"},
                              {1, "<color=#18D6FBFF>2</color>", "guild-rank/2"},
                              {2, "<color=#D6D6D8FF>3</color>", "guild-rank/3"},
                              {3, "<color=#E8D18EFF>4</color>", "guild-rank/4"},
                              {59, "<color=#E8D18EFF>60</color>", "guild-rank/4"}}) {
        SCOPED_TRACE(place.index);
        // The index counts from 0 and the rank shown from 1. The plate stops at the fourth: index
        // 59 shows rank 60 on plate 4.
        row.Get<GuildRow>().ShowTop(place.index, *Ranked("<b>Iron</b> Lotus", 12, 1'234'567, -3));
        EXPECT_EQ(Label(row.FindNode("rank")).GetText(), place.rank);
        EXPECT_EQ(Image(row.FindNode("rankBg")).GetSprite().name, place.plate);
    }
    // Each pass used the same guild, so these can be checked once on the row as the last pass left
    // it. The member count of -3 must read as 0.
    EXPECT_EQ(ui.Read("GuildRow/guildName"), "《<b>Iron</b> Lotus》") << "a name as it was sent";
    EXPECT_EQ(ui.Read("GuildRow/glory"), "1,234,567");
    EXPECT_EQ(ui.Read("GuildRow/members"), "0");
    EXPECT_EQ(Image(row.FindNode("guildIcon.picture")).GetSprite().name, "guild/12");
}

} // namespace
} // namespace velmor
