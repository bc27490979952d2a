/*
 * Times the first appearance of the game's screens, with a new AtHome for each benchmark function
 * call. Openings() builds a table that says how to reach a screen, which control to tap and which
 * element proves it is there; the initializer of `registered` turns the rows into benchmarks that
 * run FirstOpening. The hero detail and the helmet's binding windows are opened by a direct call
 * or need a special state, so they have functions of their own. In all of them the way to the
 * screen is walked and the screen beneath drawn before the timed loop, where TimeToShow measures
 * and Report passes the result on. One iteration is the rule, since a second pass in the same game
 * would no longer be a first opening.
 */
#include "AtHome.h"
#include "app/states/GameStates.h"
#include "base/Format.h"
#include "data/ids/BuildingType.h"
#include "data/ids/EquipmentType.h"
#include "features/equipment/seals/OpenSealView.h"
#include "features/equipment/special/OpenSpecialUpgrade.h"
#include "features/heroes/detail/OpenHeroDetail.h"
#include "features/home/buildings/BuildingKind.h"
#include "features/social/chat/ChatUI.h"
#include "sandbox/world/HeroLearning.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/Equipment.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/equipment/EquipmentUpgrades.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <tuple>

namespace velmor {
namespace {

// The building type doubles as the plot number in the control's path, so type 2 gives
// "CastleBuildingsDetail/plot2". Rows for a single building and the loop over all buildings both
// rely on this.
std::string Plot(int type)
{
    return Format("CastleBuildingsDetail/plot{0}", type);
}

/// The hero detail screen on the warlord, who has a tactic and a bare slot.
void ShowHeroDetail(AtHome& home, HeroDetailTab tab)
{
    const int heroId = home.Client().UserHeroes().WarlordId();
    // The edit changes the server's role, not the client's hero. With {1, 0, 0} the first tactic
    // slot is filled, which the ChienPhapDetailUI row taps as HeroTacticSlot[0], and the second is
    // bare, which the HeroLearnBinhPhapUI row taps as HeroTacticSlot[1].
    home.server.Edit([heroId](sandbox::Role& role) { sandbox::LearningHero(role, heroId).ChienPhap = {1, 0, 0}; });
    // The pause stands between the server's edit and GetHero below, so that the client has time to
    // take the change in before the hero is handed to the screen.
    home.ui.Wait(0.5);
    OpenHeroDetail({.List = {home.Client().GetHero(heroId)}, .Tab = tab});
    // Skill is the one tab with a marker of its own; any other value waits for a control of the
    // Hero tab. Another tab passed in here needs its own marker, or the wait is for something that
    // tab may not show.
    home.ui.WaitFor(tab == HeroDetailTab::Skill ? "HeroDetailTabSkill/objChangeSkill" : "HeroDetailTabHero/objIncExp");
    home.ui.Wait(1);
}

/// The seal view on the warlord's seal, or on the first seal of the bag at its quality's level cap.
void ShowSealView(AtHome& home, bool worn)
{
    // The worn seal is reached through the hero detail, so that screen lies under the seal view.
    // The bag's seal is opened by a direct call from home, with nothing tapped.
    if (worn) {
        ShowHeroDetail(home, HeroDetailTab::Hero);
        home.ui.Tap("HeroDetailUI/slotSeal");
    } else {
        // The search takes the first piece that is not empty, is a seal and stands exactly at the
        // level cap for it. The rows for quality upgrade and fusion depend on such a seal being in
        // the bag: if none matches, the loop ends with nothing opened and the wait below has no
        // view to find.
        for (const auto& [id, piece] : home.Client().Inventory().Equipments())
            if (!piece->IsEmpty() && piece->IsSeal() && piece->Level() == DataHelper::SealLevelMax(*piece)) {
                // Leaving the loop here keeps a second matching seal from opening another view on
                // top of the first.
                OpenSealView(piece, nullptr, false);
                break;
            }
    }
    // Both branches end at the same marker, so the callers can tap a button of the seal view
    // whichever way it was opened.
    home.ui.WaitFor("SealViewUI/titleName");
    home.ui.Wait(1);
}

/// The sell tab's first piece, in its window, for a player who may sell.
void OpenPieceToSell(AtHome& home)
{
    // The level is set before the shop is opened, so that the sell tab is already shown to a
    // player of level 12.
    home.Edit([](sandbox::Role& role) { role.Level = 12; });
    home.ui.Tap("HomeMenu/buttonShop");
    home.ui.Tap("ShopUI/toggleSellToMarket");
    // The index counts from zero, so this is the first cell, and the bag must hold a piece that
    // opens the equipment window. The tap on buttonSell itself is left to the timed part.
    home.ui.Tap("tabMerhant/gridInventory/InventoryCell[0]");
    home.ui.WaitFor("EquipmentDetailUI/buttonSell");
    home.ui.Wait(1);
}

// A guild id of 0 stands for no guild. This has to run before the guild scene is entered, because
// the scene chooses what to show from the player's guild. It serves as a whole preparation for the
// guild board row, whose timed tap is the one that enters the scene.
void WithoutGuild(AtHome& home)
{
    home.Edit([](sandbox::Role& role) { role.GuildId = 0; });
}

/// The guild scene, open on whichever tab the player's guild calls for.
void AtGuild(AtHome& home)
{
    // The tap changes the game state and not just a dialog, so the state is awaited before the
    // pause. Callers may tap controls of GuildSceneUI as soon as this returns.
    home.ui.Tap("HomeMenu/buttonGuild");
    home.WaitForState(GameState::Guild);
    home.ui.Wait(1);
}

// The rank is changed first and the scene entered after it, so that the scene opens for a
// president and offers the button that edits the announcement.
void AtGuildAsPresident(AtHome& home)
{
    home.Edit([](sandbox::Role& role) { role.Guild.Func = GuildModel::FuncPresident; });
    AtGuild(home);
}

// Gives ShowHeroDetail the shape of a preparation, which takes the home alone, so that table rows
// can name it without a lambda.
void ShowSkillsTab(AtHome& home)
{
    ShowHeroDetail(home, HeroDetailTab::Skill);
}

// A row holds, in this order, the benchmark's name, the taps that lead to the screen, the control
// whose tap is timed, the element that ends the timing, whether to start in the castle, and a
// preparation. For NotiSettingsUI, buttonSystem is tapped untimed, then the time runs from the tap
// on buttonNotiSettings until NotiSettingsUI/textTitle shows. The name is only a label:
// "ResourcesDetailUI/gold" and "ResourcesDetailUI/soldiers" tell two openings of one dialog apart,
// and FactoryEquipAssignHeroUI ends on an element of BuildingAssingHeroUI.
std::vector<ScreenOpening> Openings()
{
    // These are building type numbers, the same ones the loop at the end casts to BuildingType.
    // Plot(Academy), for example, becomes "CastleBuildingsDetail/plot7", so a renumbering of the
    // types has to be carried over here.
    constexpr int Farm = 2, Barracks = 6, Academy = 7, SpyCenter = 9, ShieldFactory = 10;
    std::vector<ScreenOpening> all = {
        {"TurnDetailUI", {}, "HomeUI/turnBar", "TurnDetailUI/textTitle"},
        {"ResourcesDetailUI/gold", {}, "HomeUI/goldBar", "ResourcesDetailUI/table"},
        {"ResourcesDetailUI/soldiers", {}, "HomeUI/soldierBar", "ResourcesDetailUI/textTitle"},
        {"SystemUI", {}, "HomeUI/buttonSystem", "SystemUI/buttonLogOut"},
        {"NotiSettingsUI", {"HomeUI/buttonSystem"}, "SystemUI/buttonNotiSettings", "NotiSettingsUI/textTitle"},
        {"SeasonInfoUI", {}, "HomeUI/buttonSeason", "SeasonInfoUI/textTitle"},
        {"GameGuideUI", {}, "HomeUI/buttonGuide", "GameGuideUI/textTitle"},
        {"SkipTimeItemUI", {}, "HomeUI/ResearchSlot[0]/btnSkip", "SkipTimeItemUI/textTitle"},
        {"CastleUI", {}, "HomeUI/castle1", "CastleBuildingsDetail/plot1"},
        {"PhatChanUI", {}, "CastleBuildingsDetail/btnPhatChan", "PhatChanUI/buttonConfirm", true},
        {"BuildingUpradeUI", {Plot(Farm)}, "BuildingUI/buttonUpgrade", "BuildingUpradeUI/textTitle", true},
        {"BuildingInfoDetailUI", {Plot(Farm)}, "BuildingUI/buttonDetails", "BuildingInfoDetailUI/textTitle", true},
        {"BuildingDeployWorkersUI",
         {Plot(Farm)},
         "BuildingUI/buttonWorkers",
         "BuildingDeployWorkersUI/textTitle",
         true},
        {"BuildingExploreLandUI", {Plot(Farm)}, "BuildingUI/buttonLand", "BuildingExploreLandUI/textTitle", true},
        {"BuildingAssingHeroUI", {Plot(Farm)}, "BuildingUI/buttonChangeHero", "BuildingAssingHeroUI/textTitle", true},
        {"FactoryEquipAssignHeroUI",
         {Plot(ShieldFactory)},
         "BuildingUI/buttonChangeHero",
         "BuildingAssingHeroUI/textTitle",
         true},
        {"BarrackRecruitSoldierUI",
         {Plot(Barracks)},
         "BarrackUI/BarrackSoldierCell[0]/buttonRecruit",
         "BarrackRecruitSoldierUI/amount",
         true},
        {"BarrackIncreaseMoraleUI",
         {Plot(Barracks), "BarrackUI/toggleLuyenbinh"},
         "BarrackUI/buttonTrain",
         "BarrackIncreaseMoraleUI/amount",
         true},
        {"ResearchCategoriesUI", {Plot(Academy)}, "ResearchUI/buttonArmy", "ResearchCategoriesUI/tabArmy", true},
        {"ResearchUpgradeDetailUI",
         {Plot(Academy), "ResearchUI/buttonArmy"},
         "tabArmy/'Navy Training'",
         "ResearchUpgradeDetailUI/buttonResearch",
         true},
        {"ResearchUpgradeProgressUI",
         {Plot(Academy)},
         "ResearchUI/ResearchSlot[0]/researchName",
         "ResearchUpgradeProgressUI/btnSkip",
         true},
        {"ResearchInfoDetailUI",
         {Plot(Academy)},
         "ResearchUI/buttonTimeDetail",
         "ResearchInfoDetailUI/textTitle",
         true},
        {"SpyBenefitUI", {Plot(SpyCenter)}, "buttonBenefits", "SpyBenefitUI/table", true},
        {"HeroListUI", {}, "HomeUI/buttonHeroes", "HeroListUI/HeroListCell"},
        {"HeroIncLoyalUI",
         {},
         "HeroListUI/HeroListCell[0]/objLoyalInc",
         "HeroIncLoyalUI/textTitle",
         false,
         [](AtHome& home) {
             // This is a preparation and not a list of taps because a pause is needed between the
             // two taps, and the list of taps has no room for one.
             home.ui.Tap("HomeUI/buttonHeroes");
             home.ui.Wait(1);
             home.ui.Tap("HeroListUI/toggleStats");
         }},
        {"GeneralTitleUI", {}, "HomeUI/buttonTitles", "GeneralTitleUI/buttonWarlord"},
        {"GeneralTitleDetailUI",
         {},
         "GeneralTitleUI/buttonDetail",
         "GeneralTitleDetailUI/textTitle",
         false,
         [](AtHome& home) {
             home.ui.Tap("HomeUI/buttonTitles");
             home.ui.Wait(1);
         }},
        {"HeroAddSkillExpUI", {}, "HeroDetailTabSkill/objIncSkillExp", "HeroAddSkillExpUI/table", false, ShowSkillsTab},
        {"HeroChangeSkillUI",
         {},
         "HeroDetailTabSkill/objChangeSkill",
         "HeroChangeSkillUI/textTitle",
         false,
         ShowSkillsTab},
        {"HeroLearnBinhPhapUI", {}, "HeroTacticSlot[1]/tapArea", "HeroLearnBinhPhapUI/table", false, ShowSkillsTab},
        {"ChienPhapDetailUI", {}, "HeroTacticSlot[0]/tapArea", "ChienPhapDetailUI/textTitle", false, ShowSkillsTab},
        {"HeroAddExpUI",
         {},
         "HeroDetailTabHero/objIncExp",
         "HeroAddExpUI/table",
         false,
         [](AtHome& home) { ShowHeroDetail(home, HeroDetailTab::Hero); }},
        {"AutoChangeHeroSkillUI",
         {},
         "HeroChangeSkillUI/buttonAuto",
         "AutoChangeHeroSkillUI/textTitle",
         false,
         [](AtHome& home) {
             // Two screens have to be open before the timed tap: the skill tab, then the skill
             // change dialog on it. Waiting for buttonAuto makes sure that the control to be timed
             // exists.
             ShowSkillsTab(home);
             home.ui.Tap("HeroDetailTabSkill/objChangeSkill");
             home.ui.WaitFor("HeroChangeSkillUI/buttonAuto");
             home.ui.Wait(1);
         }},
        {"HeroDetailTabSkill",
         {},
         "HeroDetailUI/tabSkill",
         "HeroDetailTabSkill/skillName",
         false,
         [](AtHome& home) { ShowHeroDetail(home, HeroDetailTab::Hero); }},
        {"HeroDetailTabLienKet",
         {},
         "HeroDetailUI/tabLienKet",
         "HeroDetailTabLienKet/tieusu",
         false,
         [](AtHome& home) { ShowHeroDetail(home, HeroDetailTab::Hero); }},
        {"RecruitHeroUI", {}, "HomeUI/buttonRecruit", "RecruitHeroUI/textTitle"},
        {"ShopUI", {}, "HomeMenu/buttonShop", "ShopUI/SaleoffItemCell"},
        {"ShopItemsTab", {"HomeMenu/buttonShop"}, "ShopUI/toggleSpecial", "tabSpecial/ShopItemRow"},
        {"BuyShopItemUI",
         {"HomeMenu/buttonShop", "ShopUI/toggleSpecial"},
         "tabSpecial/ShopItemRow[0]/buttonBuy",
         "BuyShopItemUI/buttonBuy"},
        {"ConfirmBuySaleOffUI",
         {"HomeMenu/buttonShop"},
         "groupTimeLimit/SaleoffItemCell[0]",
         "ConfirmBuySaleOffUI/buttonBuy"},
        {"ShopTabMarket", {"HomeMenu/buttonShop"}, "ShopUI/toggleMarket", "tabMarket/MarketItemRow"},
        {"ShopTabMerchant", {"HomeMenu/buttonShop"}, "ShopUI/toggleSellToMarket", "tabMerhant/MerchantItemRow"},
        {"MarketHelpUI",
         {"HomeMenu/buttonShop", "ShopUI/toggleSellToMarket"},
         "tabMerhant/buttonHelp",
         "MarketHelpUI/textTitle"},
        {"ConfirmSellToMarketUI",
         {},
         "EquipmentDetailUI/buttonSell",
         "ConfirmSellToMarketUI/inputPrice",
         false,
         OpenPieceToSell},
        {"VipUI", {}, "HomePlayerCard/buttonVip", "VipUI/selectedVipLevel"},
        {"PaymentUI", {}, "HomeUI/cashBar", "PaymentUI/PaymentPriceRow"},
        {"VipAddTimeUI", {"HomePlayerCard/buttonVip"}, "VipUI/buttonAddTime", "VipAddTimeUI/VipAddTimeCell"},
        {"VipAddExpUI", {"HomePlayerCard/buttonVip"}, "VipUI/objBtnAddExp", "VipAddExpUI/VipAddTimeCell"},
        {"JackpotUI", {}, "HomeOffers/objJackpot", "JackpotUI/luckyx10Price"},
        {"MiniJackpotUI", {}, "HomeOffers/objEventMiniJackpot", "MiniJackpotUI/currentTickets"},
        {"EventsUI", {}, "HomeOffers/iconChestSaleOff", "EventsUI/setNameText"},
        {"EventsUI/paid", {}, "HomeMenu/buttonEvents", "tabPaidEvents/EventRewardRow"},
        {"EventsUI/events", {"HomeMenu/buttonEvents"}, "EventsUI/toggleEvents", "tabEvents/EventRewardRow"},
        {"EventsUI/special",
         {"HomeMenu/buttonEvents"},
         "EventsUI/toggleSpecialPaidEvents",
         "tabSpecialPaidEvents/EventRewardRow"},
        {"MonthlyPurchaseChestInfoUI",
         {"HomeMenu/buttonEvents", "tabPaidEvents/'Monthly Chest'"},
         "tabPaidEvents/EventTabPaidRewardMonth/buttonChestInfo",
         "MonthlyPurchaseChestInfoUI/textTitle"},
        {"SaleOffChestInfoUI",
         {"HomeOffers/iconChestSaleOff"},
         "RewardTabSaleOff/buttonChestInfo",
         "SaleOffChestInfoUI/textTitle"},
        {"EventPaymentMilestonesUI", {}, "HomeOffers/objEventPayMilestones", "EventPaymentMilestonesUI/EventRewardRow"},
        {"EventSealEnhanceUI", {}, "HomeEventIcons/eventIcon35", "tabMain/EventSealQuestRow"},
        {"EventSealTabShop",
         {"HomeEventIcons/eventIcon35"},
         "EventSealEnhanceUI/toggleShop",
         "tabShop/EventSealShopRow"},
        {"Tet2018UI", {}, "HomeEventIcons/eventIcon30", "Tet2018UI/eventTime"},
        {"Tet2018TabReward", {"HomeEventIcons/eventIcon30"}, "Tet2018UI/toggleRewards", "tabReward/numFlowerPetals"},
        {"TetFlowerTimeLineGiftUI",
         {"HomeEventIcons/eventIcon30", "Tet2018UI/toggleRewards"},
         "tabReward/gift1/button",
         "TetFlowerTimeLineGiftUI/buttonReceive"},
        {"RecruitHeroUI/summon", {"HomeUI/buttonRecruit"}, "RecruitHeroUI/toggleSummon", "tabSummon/heroName"},
        {"RecruitHeroUI/explore", {"HomeUI/buttonRecruit"}, "RecruitHeroUI/toggleExplore", "tabExplore/buttonPatrol"},
        {"PatrolAssignHeroUI",
         {"HomeUI/buttonRecruit", "RecruitHeroUI/toggleExplore"},
         "tabExplore/buttonPatrol",
         "PatrolAssignHeroUI/buttonConfirm"},
        {"QuestUI", {}, "HomeMenu/buttonQuests", "tabNewBie/MainQuestCell"},
        {"QuestTabMain", {"HomeMenu/buttonQuests"}, "QuestUI/toggleMain", "tabMain/MainQuestCell"},
        {"QuestTabDaily", {"HomeMenu/buttonQuests"}, "QuestUI/toggleDaily", "tabDaily/DailyQuestCell"},
        {"QuestTabGoal", {"HomeMenu/buttonQuests"}, "QuestUI/toggleAchievement", "tabGoal/GoalQuestCell"},
        {"QuestTabTimeLimit", {"HomeMenu/buttonQuests"}, "QuestUI/toggleTimeLimit", "tabTimeLimit/TimeLimitQuestCell"},
        {"QuestTabTimeLimit/guild", {"HomeMenu/buttonQuests"}, "QuestUI/toggleGuild", "tabGuild/TimeLimitQuestCell"},
        {"DailyRewardBonusUI",
         {"HomeMenu/buttonQuests", "QuestUI/toggleDaily"},
         "tabDaily/buttonReward1",
         "DailyRewardBonusUI/button"},
        {"QuestAssignHeroUI",
         {"HomeMenu/buttonQuests", "QuestUI/toggleTimeLimit"},
         "tabTimeLimit/TimeLimitQuestCell[0]/objDoQuest",
         "QuestAssignHeroUI/buttonConfirm"},
        {"GuildSceneUI", {}, "HomeMenu/buttonGuild", "GuildSceneUI/president"},
        {"GuildSceneUI/board", {}, "HomeMenu/buttonGuild", "GuildSceneUI/GuildRow", false, WithoutGuild},
        {"GuildMemberListUI", {}, "GuildSceneUI/buttonMembers", "GuildMemberListUI/GuildMemberRow", false, AtGuild},
        {"GuildApproveRequestsUI",
         {},
         "GuildSceneUI/buttonRequests",
         "GuildApproveRequestsUI/GuildRequestRow",
         false,
         AtGuild},
        {"GuildLogUI", {}, "GuildSceneUI/buttonLogs", "GuildLogUI/content", false, AtGuild},
        {"ListGuildUI", {}, "GuildSceneUI/buttonGuildList", "ListGuildUI/GuildRow", false, AtGuild},
        {"GuildEditAnnouncementUI",
         {},
         "GuildSceneUI/buttonEditAnnouncement",
         "GuildEditAnnouncementUI/inputContent",
         false,
         AtGuildAsPresident},
        {"CreateGuildUI",
         {},
         "GuildSceneUI/buttonCreate",
         "CreateGuildUI/inputName",
         false,
         [](AtHome& home) {
             // The order matters: once the player has no guild, entering the scene leads to the
             // button that creates one.
             WithoutGuild(home);
             AtGuild(home);
         }},
        {"ActivityUI", {}, "HomeMenu/buttonActivity", "ActivityUI/buttonNext"},
        {"GuildDonateUI", {}, "GuildSceneUI/buttonContribute", "GuildDonateUI/guildPoints", false, AtGuild},
        {"GuildMembersDonateUI",
         {},
         "GuildDonateUI/buttonRank",
         "GuildMembersDonateUI/GuildMemberDonateCell",
         false,
         [](AtHome& home) {
             // The donation dialog is opened untimed, and the wait for buttonRank means that the
             // timed tap finds its control and measures the ranking alone.
             AtGuild(home);
             home.ui.Tap("GuildSceneUI/buttonContribute");
             home.ui.WaitFor("GuildDonateUI/buttonRank");
         }},
        {"LMResearchUI", {}, "GuildSceneUI/buttonResearch", "LMResearchUI/LMResearchCell", false, AtGuild},
        {"LMShopUI", {}, "GuildSceneUI/buttonShop", "LMShopUI/ArenaShopCell", false, AtGuild},
    };
    // For dialogs that open from within the chat. The connection comes first, so that the time it
    // takes is spent here and the chat is opened only when it is connected.
    const auto inChat = [](AtHome& home) {
        home.ui.WaitUntil([] { return IsChatConnected(); }, "the chat");
        home.ui.Tap("HomeChatPreview");
        home.ui.WaitFor("ChatUI/textTitle");
        home.ui.Wait(1);
    };
    // These rows need neither the castle nor a preparation, so four values are enough and the
    // other two members keep their defaults.
    for (const auto& [name, way, control, shown] :
         std::vector<std::tuple<std::string, std::vector<std::string>, std::string, std::string>>{
             {"FriendsUI", {}, "HomeMenu/buttonFriends", "FriendsUI/FriendRow"},
             {"InviteStudentUI", {"HomeMenu/buttonFriends"}, "FriendsUI/buttonAdd", "AddNewChatPrivateUI/inputUserId"},
             {"StudentHelpUI", {"HomeMenu/buttonFriends"}, "FriendsUI/buttonHelp", "FriendHelpUI/textTitle"}})
        all.push_back({name, way, control, shown});
    // The chat itself is timed here, so inChat would not do: it opens the chat as part of the
    // preparation. This one waits for the connection and leaves the tap on HomeChatPreview to the
    // measurement.
    all.push_back({"ChatUI", {}, "HomeChatPreview", "ChatUI/ChatLine", false, [](AtHome& home) {
                       home.ui.WaitUntil([] { return IsChatConnected(); }, "the chat");
                   }});
    all.push_back({"BlacklistUI", {}, "ChatUI/buttonBlacklist", "BlacklistUI/textTitle", false, inChat});
    all.push_back(
        {"AddNewChatPrivateUI", {}, "ChatUI/ChatActionRow[0]", "AddNewChatPrivateUI/inputUserId", false, inChat});
    // The two lambdas fix the flag of ShowSealView, so that the rows below choose between the seal
    // on the warlord and the one in the bag.
    const auto worn = [](AtHome& home) { ShowSealView(home, true); };
    const auto inBag = [](AtHome& home) { ShowSealView(home, false); };
    // The rows share an empty way and a start outside the castle, which are filled in when they
    // are appended. SealViewUI stops its preparation at the hero detail because the seal view is
    // what it times; the others start with that view open. The last two take the bag's seal at its
    // level cap, the others the worn one.
    for (const auto& [name, control, shown, prepare] :
         std::vector<std::tuple<std::string, std::string, std::string, std::function<void(AtHome&)>>>{
             {"SealViewUI", "HeroDetailUI/slotSeal", "SealViewUI/titleName",
              [](AtHome& home) { ShowHeroDetail(home, HeroDetailTab::Hero); }},
             {"SealUpgradeLevelUI", "SealViewUI/objBtnUpgradeLevel", "SealUpgradeLevelUI/m_tableView", worn},
             {"SealEnchantUI", "SealViewUI/objBtnEnhance", "SealEnchantUI/successRate", worn},
             {"SealChangeKingdomUI", "SealViewUI/objBtnChangeKingdom", "SealChangeKingdomUI/textCost", worn},
             {"SealChangeExtraUI", "SealViewUI/objBtnChangeExtra", "SealChangeExtraUI/costCash", worn},
             {"SealUpgradeQualityUI", "SealViewUI/objBtnUpgradeQuality", "SealUpgradeQualityUI/textCostGold", inBag},
             {"SealFusionUI", "SealViewUI/objBtnFusion", "SealFusionUI/numMaterials", inBag}})
        all.push_back({name, {}, control, shown, false, prepare});
    // Types count from 1 up to and including BuildingTypeCount, so 0 is left out. The buildings
    // share the marker BuildingUI/buttonClose, and only the name, taken from the building's kind,
    // tells the benchmarks apart.
    for (int type = 1; type <= BuildingTypeCount; ++type)
        all.push_back({Format("{0}UI", BuildingKind::Of(static_cast<BuildingType>(type)).Name),
                       {},
                       Plot(type),
                       "BuildingUI/buttonClose",
                       true});
    return all;
}

// Compiling and creating the layout, filling it, and the frames until it shows, then one drawing. Each starts a new
// game, so that nothing of the dialog is compiled yet; the compiled QML that Qt caches on disk is kept (run with
// QML_DISABLE_DISK_CACHE=1 for a device's very first launch). Target: 50 ms.
void FirstOpening(benchmark::State& state, const ScreenOpening& opening)
{
    AtHome home;
    // The castle comes before the taps, since the plots that many of them begin with are found
    // there.
    if (opening.InCastle)
        home.EnterCastle();
    // The taps follow one another without a pause. A way that needs a wait or an edit of the role
    // belongs in the preparation.
    for (const std::string& step : opening.Way)
        home.ui.Tap(step);
    // Rows without a preparation leave the function empty, and calling an empty std::function
    // would throw.
    if (opening.Prepare)
        opening.Prepare(home);
    // As the window would have: the screen under the dialog is drawn already, so its pictures are ready.
    home.ui.Wait(1);
    home.ui.Render();
    // The loop body runs once, as the registration asks for one iteration. A second pass would tap
    // the control while its dialog is still open.
    for (auto _ : state) {
        const AtHome::Showing showing = home.TimeToShow(opening.Control, opening.Shown);
        Report(state, showing);
    }
}

/// The hero detail, as the roster opens it on the player's heroes.
void FirstOpeningOfHeroDetail(benchmark::State& state)
{
    AtHome home;
    home.ui.Wait(1);
    home.ui.Render();
    // The list is gathered ahead of the loop, so that walking the roster is not part of the
    // measured time.
    HeroDetailOpening::Heroes heroes;
    for (const auto& [id, hero] : home.Client().UserHeroes().Heroes())
        heroes.push_back(hero);
    for (auto _ : state) {
        // No control is tapped; the call itself starts the measurement. Index 2 picks a place in
        // the whole roster, so the player needs enough heroes to fill it.
        const AtHome::Showing showing =
            home.TimeToShow([&heroes] { OpenHeroDetail({.List = heroes, .Index = 2}); }, "HeroDetailUI/textTitle");
        Report(state, showing);
    }
}

// The helmet is looked up anew at each call, so it is the one the client holds after any edit of
// the role. The client must know the warlord, because the hero is dereferenced at once.
Ref<Equipment> WarlordHelmet(AtHome& home)
{
    return home.Client().GetHero(home.Client().UserHeroes().WarlordId())->GetEquipment(EquipmentType::Helmet);
}

/// The hero binding of the warlord's helmet, as the piece window opens it; then its level-up and its hero picker.
void FirstOpeningOfSpecialUpgrade(benchmark::State& state, int screen)
{
    AtHome home;
    // `screen` selects the case: 0 for the binding window, 1 for its level-up, 2 for its hero
    // picker. Only the level-up needs a helmet that is bound already, so only that case edits the
    // role.
    if (screen == 1)
        home.Edit([](sandbox::Role& role) {
            // The reference matters: the writes below must land in the role's own piece, not in a
            // copy.
            sandbox::Piece& helmet = role.Heroes[role.Warlord].Worn[EquipmentType::Helmet];
            // The helmet is bound to the same hero that OpenSpecialUpgrade is given further down.
            helmet[Equipment::PER_HERO_ID] = role.Warlord;
            helmet[Equipment::PER_EFFECT_ID] = 1;
            helmet[Equipment::PER_EFFECT_VALUE] = 3;
        });
    const int warlord = home.Client().UserHeroes().WarlordId();
    // In case 0 the window is what gets timed, so it must not be open yet. The other two cases
    // start from it.
    if (screen > 0) {
        OpenSpecialUpgrade(WarlordHelmet(home), warlord);
        home.ui.WaitFor("EquipmentSpecialUpgradeUI/textTitle");
    }
    home.ui.Wait(1);
    home.ui.Render();
    for (auto _ : state) {
        // Case 0 is measured from a call, the others from a tap on a button of the open window.
        // Any number besides 0 and 1 ends in the hero picker.
        const AtHome::Showing showing =
            screen == 0 ? home.TimeToShow([&] { OpenSpecialUpgrade(WarlordHelmet(home), warlord); },
                                          "EquipmentSpecialUpgradeUI/textTitle")
            : screen == 1
                ? home.TimeToShow("EquipmentSpecialUpgradeUI/btnLevelUp", "EquipmentSpecialLevelUpUI/textTitle")
                : home.TimeToShow("EquipmentSpecialUpgradeUI/buttonSelectHero", "HeroListUI/HeroListCell");
        Report(state, showing);
    }
}

// The last argument of the capture is the screen number, and Name replaces the generated name, so
// that one filter on "FirstOpening/" selects these together with the rows of the table. With
// UseManualTime the library reports the time set for the iteration and not that of the loop body.
BENCHMARK_CAPTURE(FirstOpeningOfSpecialUpgrade, Upgrade, 0)
    ->Name("FirstOpening/EquipmentSpecialUpgradeUI")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpeningOfSpecialUpgrade, LevelUp, 1)
    ->Name("FirstOpening/EquipmentSpecialLevelUpUI")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Named apart from the HeroListUI row, which waits for the same kind of cell but opens the list
// from the home screen.
BENCHMARK_CAPTURE(FirstOpeningOfSpecialUpgrade, HeroPicker, 2)
    ->Name("FirstOpening/HeroListUI2")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(FirstOpeningOfHeroDetail)
    ->Name("FirstOpening/HeroDetailUI")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The variable exists for its initializer, which runs during static initialization, so the
// benchmarks are known before the library starts running them. Each registration keeps its own
// copy of the row and of the name, so it does not matter that the vector and the joined string are
// gone afterwards.
const bool registered = [] {
    for (const ScreenOpening& opening : Openings())
        benchmark::RegisterBenchmark(("FirstOpening/" + opening.Name).c_str(), FirstOpening, opening)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace velmor
