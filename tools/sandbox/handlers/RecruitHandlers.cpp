/*
 * Brings in heroes by draws or by summoning, and sends a hero on patrol for summon tickets.
 * RecruitHero looks up the kind of draw, takes the payment, then calls Draw once or ten times,
 * collecting goods and hero records in two lists. Heroes join during the draws, while the goods
 * are granted together afterwards. Summoning and patrols keep their counters in the role's
 * Summons, and the tickets that a patrol brings pay for summoning.
 */
#include "base/Numbers.h"
#include "data/ids/ItemId.h"
#include "data/ids/RewardKind.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/JobInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/RecruitWorld.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/SummonPack.h"
#include "state/rules/castles/HeroJobs.h"
#include "state/rules/heroes/HeroCosts.h"
#include "state/rules/heroes/HeroStats.h"
#include "state/rules/heroes/SummonPrice.h"

namespace velmor::sandbox {

namespace {

constexpr int TenDraws = 10;
// Names the row of JobInfo and is also stored as the hero's job id.
constexpr int PatrolJob = 6;
constexpr int PatrolTurns = 30;
constexpr int PatrolLevel = 5;
constexpr int PatrolsPerDay = 10;
constexpr int PatrolTokens = 5;

// One way of drawing. Ten-draw rows have a FreeTicket of 0, as there is no free ticket for them.
struct RecruitKind {
    int Type;
    int FreeTicket;
    int Ticket;
    PriceId Price;
    bool Ten;
    /// Multiplies the goods that a draw gives.
    int Richness;
};

// Type is the number that the request sends. The single and ten-draw rows of a pair share their
// ticket and richness and differ in price.
constexpr RecruitKind Kinds[] = {
    {3, ItemId::FreeNormalTicket, ItemId::NormalTicket, PriceId::RecruitNormal, false, 1},
    {4, 0, ItemId::NormalTicket, PriceId::RecruitNormalTen, true, 1},
    {5, ItemId::FreeSpecialTicket, ItemId::SpecialTicket, PriceId::RecruitSpecial, false, 3},
    {6, 0, ItemId::SpecialTicket, PriceId::RecruitSpecialTen, true, 3},
};

// An unknown type throws, so callers can use the row without a check.
const RecruitKind& KindOf(int type)
{
    for (const RecruitKind& kind : Kinds) {
        if (kind.Type == type)
            return kind;
    }
    throw Refusal(Status::Invalid, "There is no such way of recruiting.");
}

/// Cash 0 pays with tickets, free ones first.
void PayForDraws(Call& call, const RecruitKind& kind, int cash)
{
    Role& role = call.Role;
    if (cash > 0) {
        // The amount must equal the current price, so a stale price is refused, not corrected.
        Require(cash == call.Client().GetPrice(kind.Price), "The price has changed.");
        return Pay(role, ResourceType::Cash, cash);
    }
    // The test on Ten has to come first: those rows hold no real ticket id here. Ten draws cost
    // ten ordinary tickets.
    if (!kind.Ten && role.Items[kind.FreeTicket] > 0)
        return PayItem(role, kind.FreeTicket, 1);
    PayItem(role, kind.Ticket, kind.Ten ? TenDraws : 1);
}

/// The hero that a draw brings: the weakest missing one, or with `rich` the strongest. 0 when every hero serves.
int MissingHero(const Role& role, bool rich)
{
    int found = 0;
    int foundSum = 0;
    for (const HeroInfo& hero : HeroInfo::All()) {
        const int sum = hero.Strength + hero.Intelligence + hero.Agility + hero.Soldiers;
        // The first missing hero is taken whatever the sum; later ones must beat it strictly, so
        // ties keep the earlier row. With sums of 200, 150 and 150 the weakest pick is the second
        // hero and the strongest the first.
        if (role.Heroes.contains(hero.id) || (found > 0 && (rich ? sum <= foundSum : sum >= foundSum)))
            continue;
        found = hero.id;
        foundSum = sum;
    }
    return found;
}

/// The draws go round: a hero, gold, food, an item. A hero draw when every hero serves brings nothing.
void Draw(Call& call, const RecruitKind& kind, Rewards& goods, std::vector<FBEncode>& heroes)
{
    Role& role = call.Role;
    const int richness = kind.Richness;
    // The count lives in the role, so the round goes on across requests and kinds. Ten draws
    // starting from a count of 2 give two heroes, two of gold, three of food and three items.
    switch (role.Draws++ % 4) {
    case 0:
        // The richer kinds bring the strongest missing hero, the others the weakest. The hero
        // joins here, before the next draw looks for a missing one.
        if (const int heroId = MissingHero(role, richness > 1))
            heroes.push_back(HeroElement(heroId, JoinHero(role, heroId)));
        return;
    case 1:
        // A special draw triples this: 60,000 gold in place of 20,000.
        goods.push_back({RewardKind::Resource, ResourceType::Gold, 20'000 * richness});
        return;
    case 2:
        goods.push_back({RewardKind::Resource, ResourceType::Food, 15'000 * richness});
        return;
    default:
        goods.push_back({RewardKind::Item, ItemId::HeroExpLarge, richness});
        return;
    }
}

void RecruitHero(Call& call)
{
    const int type = call.Int(0), cash = call.Int(1);
    const RecruitKind& kind = KindOf(type);
    // Payment comes before the first draw, so a refused payment leaves the round and the heroes
    // untouched.
    PayForDraws(call, kind, cash);
    Rewards goods;
    std::vector<FBEncode> heroes;
    for (int i = 0; i < (kind.Ten ? TenDraws : 1); ++i)
        Draw(call, kind, goods, heroes);
    Grant(call.Role, goods);
    // Heroes travel in field 15 of the gift pack, here and in SummonHero, beside the goods.
    call.Reply.addObject(0, GiftPackOf(goods, FBEncode().addArrayObject(15, heroes)));
}

void SummonHero(Call& call)
{
    const int heroId = call.Int(0), tickets = call.Int(1);
    Role& role = call.Role;
    const HeroInfo* hero = HeroInfo::Find(heroId);
    // The lookup can come back empty, so the pointer is tested before the kingdom is read.
    Require(hero && hero->Kingdom == role.Kingdom, "Only a hero of your own kingdom can be summoned.");
    Require(!role.Heroes.contains(heroId), "This hero already serves you.");
    int& summons = role.Summons[SummonPack::SUMMON_COUNT];
    // The rule is told whether this is the first summon, so the price must be worked out before
    // the count goes up.
    const int cost = DataHelper::SummonHeroPrice(*hero, summons == 0).Tickets();
    Require(tickets == cost, "The price has changed.");
    PayItem(role, ItemId::SummonTicket, cost);
    ++summons;
    call.Reply.addObject(0,
                         GiftPackOf({}, FBEncode().addArrayObject(15, {HeroElement(heroId, JoinHero(role, heroId))})));
}

void Patrol(Call& call)
{
    const int heroId = call.Int(0);
    Role& role = call.Role;
    // Both are references into the role, so the changes below are kept for the next patrol.
    int& today = role.Summons[SummonPack::PATROL_DAILY_COUNT];
    int& freeAt = role.Summons[SummonPack::PATROL_FREE_AT];
    // The count starts again on the day after the last patrol came back.
    if (Calendar::EndOf(Calendar::Day, freeAt) <= call.Now)
        today = 0;
    Require(role.Level >= PatrolLevel, "Patrols open at level 5.");
    Require(today < PatrolsPerDay, "No more patrols can leave today.");
    // The next patrol waits for the last one even if another hero would go.
    Require(freeAt <= call.Now, "The last patrol is still out.");
    Hero& hero = role.GetHero(heroId);
    Require(hero.Does.Id == 0, "This hero is busy.");

    Pay(role, ResourceType::Turn, PatrolTurns);
    // The gold depends on the ruler's level, not on the hero's.
    Pay(role, ResourceType::Gold, WarlordTitleInfo::Get(role.Level).NeedGoldWhenPatrol);
    const JobInfo& job = JobInfo::Get(PatrolJob);
    const int64_t endsAt = call.Now + DataHelper::HeroWorkingTime(job.NeedSeconds, call.Client());
    hero.Does = {PatrolJob, endsAt, 0};
    hero.Exp += DataHelper::HeroJobExp(job.Exp, call.Client());
    // Taking the larger value means that the new experience can raise the level but never lower
    // it.
    hero.Level = std::max(hero.Level, DataHelper::HeroLevelFromExp(hero.Exp));
    RefreshHeroes(role);
    ++today;
    // This time does two jobs: it holds back the next patrol, and its day decides when the daily
    // count starts again.
    freeAt = static_cast<int>(endsAt);

    const Rewards tokens{{RewardKind::Item, ItemId::SummonTicket, PatrolTokens}};
    // The tickets are handed over as the patrol leaves, not when it returns.
    Grant(role, tokens);
    call.Reply.addObject(0, GiftPackOf(tokens));
}

} // namespace

HandlerTable RecruitHandlers()
{
    return {
        {Command::RecruitHero, RecruitHero},
        {Command::SummonHero, SummonHero},
        {Command::Patrol, Patrol},
    };
}

} // namespace velmor::sandbox
