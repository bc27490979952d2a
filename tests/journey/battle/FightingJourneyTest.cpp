/*
 * Drives the battle screen: the list of rivals and its paging, the panel with the newest report,
 * the search, and the profile from which a rival is scouted or attacked. Tests change the
 * sandbox's role or battle records, act through the interface, and then compare the screen with
 * the client's models and with the last request the server received. Rivals are picked from the
 * sandbox's own records by rule or by position. Checks that use the player's level or guild come
 * after EnterHome, as they read the client's models. A parameterised suite covers the rules that
 * enable or block an attack, and a last test covers the shield.
 */
#include "BattleJourney.h"
#include "data/text/TextData.h"
#include "engine/widgets/Image.h"
#include "features/battle/attack/FightingOpponentCell.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/battle/CombatReport.h"

namespace velmor {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::Not;
using testing::SizeIs;

class FightingJourney : public BattleJourney {
protected:
    // Gives the latest request, so after a tap the new page must be waited for first; otherwise
    // this may still be the request before it.
    MsgDecode LastPageAsked() { return server.Received(Command::FetchOpponents).back(); }
};

TEST_F(FightingJourney, ListsTheRivalsAroundThePlayerWithTheNewestReportAndTheDefenceBadge)
{
    EnterHome();
    const FightingUI& screen = EnterBattle();
    const MsgDecode asked = LastPageAsked();
    EXPECT_EQ(asked.getString(0), Client().IndexModel().UserId());
    // The request names a user as its anchor: field 4 is how many to list before that user, field
    // 5 how many after, and field 3 whether the anchor itself is listed. Around the player it asks
    // for a full page on both sides.
    EXPECT_EQ(asked.getInt(4), PageSize());
    EXPECT_EQ(asked.getInt(5), PageSize());
    EXPECT_TRUE(asked.getBoolean(3)) << "the player itself is kept";

    ASSERT_THAT(screen.Listed(), Not(testing::IsEmpty()));
    EXPECT_THAT(ListedIds(screen), Contains(Client().IndexModel().UserId()));
    // Four cells make a row and a partly filled row counts, so the division rounds up: 8 entries
    // give 11 / 4 = 2 rows, 9 give 12 / 4 = 3.
    const auto rows = (screen.Listed().size() + 3) / 4;
    EXPECT_EQ(TableView(ui.Find("FightingUI/table")).RowCount(), static_cast<int>(rows));
    const Ref<IndexModel>& first = screen.Listed().front();
    EXPECT_EQ(ui.Read("FightingOpponentCell[0]/opponentName"),
              Format("{0} ({1})", first->RoleId(), DataHelper::GloryLevel(first->Glory())));

    // The newest of the stored past is a scout.
    EXPECT_TRUE(ui.Shows("reportTypeScout"));
    EXPECT_FALSE(ui.Shows("reportTypeAtk") || ui.Shows("reportTypeDef"));
    EXPECT_TRUE(ui.Shows("objNotifyForces")) << "two of five bases stand";
    ui.ShotWhenStill("battle/fighting");

    TapToOpen("FightingUI/buttonHistory", "FightingReportsUI");
    TapToLeave("FightingReportsUI");

    TapToLeave("FightingUI");
    WaitForState(GameState::Home);
}

TEST_F(FightingJourney, ScoutsARivalAndReadsTheReport)
{
    EnterHome();
    // Attackable compares with the client's level, guild and clock, so the search for a rival has
    // to wait until the home is entered.
    const sandbox::Rival rival = FindRival([this](const sandbox::Rival& candidate) { return Attackable(candidate); });
    EnterBattle();
    OpenProfile(rival.Public.UserId);
    // A locked feature would keep the report from opening, so the test stops here with a clearer
    // cause.
    ASSERT_FALSE(Client().IsGameFeatureLocked(GameFeature::Scouting));
    EXPECT_FALSE(ui.Shows("OpponentInfoUI/objLockSpy"));
    TapToOpen("OpponentInfoUI/objBtnSpy", "ScoutEnemyReportUI");
    EXPECT_EQ(server.Received(Command::Scout).back().getString(0), rival.Public.UserId);
    ui.Shot("battle/scouted");
}

TEST_F(FightingJourney, ANewerFightTakesThePanelWithTheAttackersNameAsTyped)
{
    EnterHome();
    EnterBattle();
    const int64_t now = Client().ServerNow();
    Edit([&](sandbox::Role& role) {
        sandbox::BattleRecords& records = role.Battles.Edit();
        for (const auto& [id, fight] : records.Fights) {
            // Only a fight in which the player was the defender will do, since the panel is
            // expected to report a defence.
            if (fight.Defender.UserId != role.UserId)
                continue;
            // A copy keeps the stored fight as it was. It gets the next free id and a time five
            // seconds ahead of now, which makes it the newest of the records.
            sandbox::Fight newer = fight;
            newer.Id = ++records.LastId;
            newer.At = now + 5;
            newer.Attacker.Name = "<b>Mal</b>ice";
            newer.AttackerWon = true;
            records.Fights[newer.Id] = newer;
            // The map has just been changed, so the loop ends here and does not walk on over it.
            break;
        }
    });
    ui.WaitUntil([&] { return ui.Shows("FightingUI/reportTypeDef"); }, "the defence to be the newest");
    EXPECT_FALSE(ui.Shows("reportTypeScout"));
    EXPECT_EQ(ui.Read("reportText"), "<b>Mal</b>ice attacked your castle")
        << "a name that a player typed is shown as typed";
    ui.Shot("battle/fighting-defended");
}

TEST_F(FightingJourney, AGuildNameIsShownAsTyped)
{
    EnterHome();
    FightingUI& screen = EnterBattle();
    // Copied, because the list is loaded anew below and its entries may be replaced.
    const std::string first = screen.Listed().front()->UserId();
    Edit([&](sandbox::Role& role) {
        for (sandbox::Rival& rival : role.Battles.Edit().Rivals) {
            if (rival.Public.UserId == first) {
                rival.Public.GuildId = 9;
                rival.Public.GuildName = "<i>Ink</i>";
                rival.GuildType = 1;
            }
        }
    });
    // The edit alone changes the sandbox's records; asking for the player's page again brings the
    // new guild name into the list.
    ui.Tap("FightingUI/buttonFocusMe");
    ui.WaitUntil([&] { return screen.Listed().front()->GuildName() == "<i>Ink</i>"; }, "the page anew");
    EXPECT_EQ(ui.Read("FightingOpponentCell[0]/guildName"), "《<i>Ink</i>》");
}

TEST_F(FightingJourney, ThePlayerFliesTheSameGuildBannerAsAGuildMate)
{
    EnterHome();
    EnterBattle();
    std::set<std::string> banners;
    int members = 0;
    const std::string ownGuild = Format("《{0}》", Client().IndexModel().GuildName());
    for (size_t cell = 0; cell < ui.FindAll("FightingOpponentCell").size(); ++cell) {
        const std::string path = Format("FightingOpponentCell[{0}]", cell);
        // A cell may show no guild name at all, so that is checked before the text is read.
        if (!ui.Shows(path + "/guildName") || ui.Read(path + "/guildName") != ownGuild)
            continue;
        ++members;
        // The set keeps each sprite name once, so two members with the same banner leave one entry
        // and a differing banner would add a second.
        banners.insert(Image(ui.Find(path + "/guildIcon")).GetSprite().name);
    }
    // With a single member the set would hold one banner whatever was drawn, so at least two are
    // needed for the check to mean anything.
    ASSERT_GE(members, 2) << "the player and a guild-mate are on the page";
    EXPECT_EQ(banners.size(), 1u);
}

TEST_F(FightingJourney, AProfileShowsTheIdAsSent)
{
    // An opening tag without its end: if it were taken as markup, it would vanish from the text
    // and enlarge the rest of the line.
    constexpr const char* Id = "<size=200>Bob";
    EnterHome();
    EnterBattle();
    // at() throws if the sandbox has fewer than four rivals, so a shorter list fails the test at
    // once.
    Edit([&](sandbox::Role& role) { role.Battles.Edit().Rivals.at(3).Public.UserId = Id; });
    OpenProfile(Id);
    EXPECT_THAT(ui.Read("OpponentInfoUI/opponentName"), testing::EndsWith(Format("({0})", Id)));
}

TEST_F(FightingJourney, AProfileShowsAGuildRankOnlyForARivalInAGuild)
{
    EnterHome();
    EnterBattle();
    Edit([&](sandbox::Role& role) {
        std::vector<sandbox::Rival>& rivals = role.Battles.Edit().Rivals;
        rivals.at(3).Public.GuildId = 0;
        rivals.at(4).Public.GuildId = 9;
    });
    for (const auto& [index, inGuild] : {std::pair{3, false}, {4, true}}) {
        // The records are read again after the edit. The id is the same, but the profile opened by
        // it now carries the changed guild.
        OpenProfile(Records().Rivals.at(index).Public.UserId);
        EXPECT_EQ(ui.Shows("OpponentInfoUI/guildFunc"), inGuild) << index;
        EXPECT_EQ(ui.Shows("OpponentInfoUI/guildName"), inGuild) << index;
        TapToLeave("OpponentInfoUI");
        // The search dialog lies under the profile and goes after it. It has to be gone before the
        // next round opens it again.
        ui.WaitUntilGone("FindOpponentUI");
    }
}

TEST_F(FightingJourney, PagesOnWithoutRepeatingARivalAndComesBackToThePlayer)
{
    SetLanguage(UILanguage::VN);
    EnterHome();
    FightingUI& screen = EnterBattle();
    // Copies of the ids, not references into the list, since each page replaces what the screen
    // lists.
    const std::vector<std::string> around = ListedIds(screen);

    ui.Tap("FightingUI/buttonNext");
    // The list changes only once the new page has arrived, so the wait is for ids that differ from
    // the old ones.
    ui.WaitUntil([&] { return ListedIds(screen) != around; }, "the next page");
    MsgDecode asked = LastPageAsked();
    // Going on anchors at the last entry, with none before it and without the entry itself, so the
    // last rival is not listed twice.
    EXPECT_EQ(asked.getString(0), around.back()) << "from the last one listed";
    EXPECT_EQ(asked.getInt(4), 0);
    EXPECT_FALSE(asked.getBoolean(3));
    std::vector<std::string> next = ListedIds(screen);
    EXPECT_THAT(next, SizeIs(PageSize()));
    // A set drops duplicates, so equal sizes mean that no id occurs twice on the page.
    EXPECT_EQ(std::set(next.begin(), next.end()).size(), next.size());

    ui.Tap("FightingUI/buttonPrev");
    ui.WaitUntil([&] { return ListedIds(screen) != next; }, "the page before");
    asked = LastPageAsked();
    // Going back is the mirror image: the anchor is the first entry, with a full page before it
    // and none after.
    EXPECT_EQ(asked.getString(0), next.front()) << "from the first one listed";
    EXPECT_EQ(asked.getInt(4), PageSize());
    EXPECT_EQ(asked.getInt(5), 0);
    const std::vector<std::string> before = ListedIds(screen);
    EXPECT_THAT(before, SizeIs(PageSize()));
    EXPECT_EQ(std::set(before.begin(), before.end()).size(), before.size());
    ui.Shot("battle/fighting-paged-vi");

    ui.Tap("FightingUI/buttonFocusMe");
    // Compares the whole list in order, so the page must be exactly the one the screen opened
    // with.
    ui.WaitUntil([&] { return ListedIds(screen) == around; }, "the player's own page");
    EXPECT_TRUE(LastPageAsked().getBoolean(3));
}

TEST_F(FightingJourney, SearchesByIdButNotForThePlayersOwn)
{
    EnterHome();
    EnterBattle();
    TapToOpen("FightingUI/buttonSearch", "FindOpponentUI");
    ui.Type("FindOpponentUI/inputUserId", Client().IndexModel().UserId());
    TapToOpen("FindOpponentUI/buttonConfirm", "MessageUI");
    EXPECT_TRUE(ui.ShowsText(TextData::getClientText(Text::OwnUserId)));
    // The client turns the player's own id down by itself, so no request may have reached the
    // server.
    EXPECT_THAT(server.Received(Command::FetchOpponentInfo), SizeIs(0));
    TapToLeave("MessageUI", "buttonConfirm");

    const sandbox::Rival rival = Records().Rivals.at(3);
    ui.Type("FindOpponentUI/inputUserId", rival.Public.UserId);
    TapToOpen("FindOpponentUI/buttonConfirm", "OpponentInfoUI");
    EXPECT_EQ(server.Received(Command::FetchOpponentInfo).back().getString(0), rival.Public.UserId);
    EXPECT_THAT(ui.Read("OpponentInfoUI/opponentName"), testing::HasSubstr(rival.Public.UserId));
    ui.Shot("battle/search");

    // Asking for friendship.
    TapToOpen("OpponentInfoUI/objAddFriend", "MessageUI");
    EXPECT_TRUE(ui.ShowsText(TextData::getClientText(Text::FriendRequestSent)));
    const MsgDecode asked = server.Received(Command::FriendRequest).back();
    EXPECT_EQ(asked.getString(0), rival.Public.UserId);
    EXPECT_EQ(asked.getInt(1), 1);
    TapToLeave("MessageUI", "buttonConfirm");

    TapToLeave("OpponentInfoUI");
    ui.WaitUntilGone("FindOpponentUI");
}

// One rule of the profile. PlayerLevel 0 keeps the level the role already has. Wanted picks the
// rival and is given the player's level and guild id. Notice is the path of the notice that must
// show, and MayFight says whether both the attack and the scouting button can be pressed.
struct ProfileCase {
    const char* Name;
    int PlayerLevel;
    std::function<bool(const sandbox::Rival&, int mine, int guild)> Wanted;
    const char* Notice;
    bool MayFight;
};

class ProfileRules : public FightingJourney, public testing::WithParamInterface<ProfileCase> {};

TEST_P(ProfileRules, EnableTheAttackOnlyWhereTheRulesAllow)
{
    const ProfileCase& rule = GetParam();
    EnterHome();
    // The level is changed before it is read below, so that Wanted and the profile work with the
    // same value.
    if (rule.PlayerLevel > 0)
        Edit([&](sandbox::Role& role) { role.Level = rule.PlayerLevel; });
    const int mine = Client().GameModel().Level();
    const int guild = Client().CommunicationData().GuildId();
    const sandbox::Rival rival =
        FindRival([&](const sandbox::Rival& candidate) { return rule.Wanted(candidate, mine, guild); });
    EnterBattle();
    OpenProfile(rival.Public.UserId);

    // Exactly the notice named by the case may show. The comparison goes through string_view to
    // compare the text and not the two pointers.
    for (const char* notice : {"objRequireGloryLevel", "objRequireGloryLevel2", "objSameGuild"})
        EXPECT_EQ(ui.Shows(notice), std::string_view(notice) == rule.Notice) << notice;
    EXPECT_EQ(Button(ui.Find("objBtnAtk")).IsInteractable(), rule.MayFight);
    EXPECT_EQ(Button(ui.Find("objBtnSpy")).IsInteractable(), rule.MayFight);
    EXPECT_EQ(ui.Read("costSpy"), "3");
    EXPECT_EQ(ui.Read("costAttack"), "10");
    ui.Shot(Format("battle/profile-{0}", rule.Name));
}

INSTANTIATE_TEST_SUITE_P(Battle, ProfileRules,
                         testing::Values(ProfileCase{"LowLevel", 2,
                                                     [](const sandbox::Rival&, int, int) { return true; },
                                                     "objRequireGloryLevel2", false},
                                         ProfileCase{"SameGuild", 0,
                                                     [](const sandbox::Rival& rival, int, int guild) {
                                                         // Without the first condition, a player outside a
                                                         // guild, with id 0, would match every rival who is
                                                         // in none.
                                                         return guild > 0 && rival.Public.GuildId == guild;
                                                     },
                                                     "objSameGuild", false},
                                         ProfileCase{"OutOfRange", 0,
                                                     [](const sandbox::Rival& rival, int mine, int) {
                                                         const int theirs = DataHelper::GloryLevel(rival.Public.Glory);
                                                         // A rival may be on the player's level or one above.
                                                         // For a player on level 7 that allows 7 and 8, so 6
                                                         // and 9 are out of range.
                                                         return theirs != mine && theirs != mine + 1;
                                                     },
                                                     "objRequireGloryLevel", false},
                                         ProfileCase{"InRange", 0,
                                                     [](const sandbox::Rival& rival, int mine, int guild) {
                                                         const int theirs = DataHelper::GloryLevel(rival.Public.Glory);
                                                         return (theirs == mine || theirs == mine + 1) &&
                                                                rival.Public.GuildId != guild;
                                                     },
                                                     "", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FightingJourney, AShieldedRivalCannotBeAttackedUntilTheShieldEnds)
{
    EnterHome();
    const int guild = Client().CommunicationData().GuildId();
    const int mine = Client().GameModel().Level();
    const sandbox::Rival rival = FindRival([&](const sandbox::Rival& candidate) {
        const int theirs = DataHelper::GloryLevel(candidate.Public.Glory);
        // The rival passes the level and guild rules, so the shield is the one thing left that can
        // stop the attack.
        return candidate.ShieldEndsAt > Client().ServerNow() && (theirs == mine || theirs == mine + 1) &&
               candidate.Public.GuildId != guild;
    });
    EnterBattle();
    OpenProfile(rival.Public.UserId);
    EXPECT_TRUE(ui.Shows("OpponentInfoUI/objShield"));
    // The shield is answered on the tap: the attack button opens a message instead of the attack
    // setup.
    TapToOpen("OpponentInfoUI/objBtnAtk", "MessageUI");
    EXPECT_TRUE(ui.ShowsText(TextData::getClientText(Text::TargetShielded)));
    ui.Shot("battle/profile-shielded");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows("SetupAttackUI"));
}

} // namespace
} // namespace velmor
