/*
 * Builds the chart figures from a hero's table row, without a live hero. The four stats are summed
 * first, each with the bond's bonus if it is the one that the bond raises. Those totals then feed
 * the basic axes directly and the detail axes as weighted sums. The combination's bonus enters the
 * detail axes only, and unweighted.
 */
#include "state/rules/heroes/LinkChart.h"

#include "data/tables/heroes/HeroInfo.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/rules/heroes/HeroStats.h"

namespace velmor::DataHelper {

namespace {

/// The chart shows a hero as it stands after this many rebirths.
constexpr int ChartRebirths = 5;
constexpr float StrongSideLead = 30.0f;
constexpr float WeakSideLead = 20.0f;
constexpr float Lead = 30.0f;

/// The bonus that an attribute earns from a bond's effect, 0 for the others.
float Bonus(int effect, int value, int attribute)
{
    return effect == attribute ? static_cast<float>(value) : 0.0f;
}

ChartStat Stat(int base, float dev, float lead, float bond)
{
    // The growth is a hundred levels' worth, and five rebirths double it: a dev of 1.5 adds 300.
    return {static_cast<float>(base), HeroDevStat(dev, ChartRebirths) * 100, lead, bond};
}

} // namespace

LinkChart HeroLinkChart(const HeroInfo& info)
{
    using Att = HeroAttributes;
    const auto link = [&info](int attribute) { return Bonus(info.EffLienKet, info.EffLienKetValue, attribute); };
    const auto h = [&info](int attribute) { return Bonus(info.EffLienHop, info.EffLienHopValue, attribute); };
    LinkChart chart;
    // The comparison is strict here and for intelligence below, so a hero with both equal gets the
    // smaller lead on each.
    chart.Strength = Stat(info.Strength, info.DevStr, info.Intelligence < info.Strength ? StrongSideLead : WeakSideLead,
                          link(Att::STRENGTH));
    chart.Agility = Stat(info.Agility, info.DevAgi, Lead, link(Att::AGILITY));
    chart.Intelligence =
        Stat(info.Intelligence, info.DevIntel, info.Strength < info.Intelligence ? StrongSideLead : WeakSideLead,
             link(Att::INTELLIGENCE));
    chart.Soldiers = Stat(info.Soldiers, info.DevSoldiers, Lead, link(Att::SOLDIERS));

    const float s = chart.Strength.Total(), a = chart.Agility.Total(), i = chart.Intelligence.Total();
    // A strength of base 90, dev 1.5, lead 30 and no bond totals 420, and its axis shows 420 / 600
    // = 0.7.
    chart.Basic = {{{s, 0, 600}, {a, 0, 537}, {i, 0, 580}, {chart.Soldiers.Total(), 0, 508}}};
    // The bond's bonus is already inside the totals and is weighted with them: 10 on strength adds
    // 50 to the 5 * s axis.
    chart.Detail = {{{3 * a, h(Att::CHINH_XAC), 1524},
                     {5 * s, h(Att::CHIEN_PHAP), 3000},
                     {s + i, h(Att::GIAP_CHIEN), 995},
                     {5 * i, h(Att::MUU_LUOC), 3025},
                     {a, h(Att::NE_TRANH), 537},
                     {2 * s + i, h(Att::DEF_CHIEN_PHAP), 1532},
                     {3 * a + s + i, h(Att::HEAL), 2391},
                     {s + 2 * i, h(Att::DEF_MUU_LUOC), 1549}}};
    return chart;
}

} // namespace velmor::DataHelper
