/*
 * Turns hero data into coloured text for labels and cells. Functions that return a string carry
 * their colours as markup inside it, while those that take a label also set the label's own look,
 * which is the only way to get the gradient. Ids that the tables may lack are looked up with Find
 * and read as the unknown mark in names, titles and skill names. Stat values are kept apart from
 * their wording, so that sorting can use the plain numbers.
 */
#include "ui_common/heroes/HeroDisplay.h"

#include "base/Numbers.h"
#include "data/tables/heroes/AttibuteInfo.h"
#include "data/tables/heroes/CPDifficultInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "data/text/TextData.h"
#include "engine/widgets/Label.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/heroes/HeroCosts.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"

namespace velmor::UIHelper {
namespace {

constexpr Color White{1, 1, 1};
constexpr Color Red{1, 0, 0};
constexpr Color Orange = Color::Rgb(0xFFA500);
constexpr Color Yellow{1, 0.92f, 0.016f};
constexpr Color Green{0, 1, 0};

// Only the grades with a look of their own are listed; a hero of another rarity gets the ordinary
// name colour.
enum Rarity { RareHero = 1, TopGradeHero = 2 };
// Matched against the skill table's EffectType and numbered on from 1, so a new entry in the
// middle would shift those after it.
enum SkillEffectType { EasierTactic = 1, StrongerTactic, StrongerAttack, PlainPercent };

constexpr int OldestAgeShown = 90;
constexpr int UnagedPercent = 100;
constexpr float PlainAttackFactor = 1.2f;

void Write(const Label& label, std::string_view text, bool topGrade = false)
{
    // The look is set on both branches, as the label may have shown a hero of the other kind
    // before.
    if (topGrade)
        label.SetGradient(Yellow, Red);
    else
        label.SetColor(White);
    label.SetText(text);
}

std::string TitleName(int titleId)
{
    // A title that the tables lack reads as unknown.
    const GeneralTitleInfo* title = GeneralTitleInfo::Find(titleId);
    const std::string name = title ? title->Name : std::string(UIHelper::UnknownMark);
    // The top title is left without colour markup because its callers have Write draw it in the
    // gradient.
    return titleId == TopGeneralTitle ? name : Colored(name, TextColor::Title);
}

void SetBondEffect(const Label& label, int attributeId, int value, bool active)
{
    Write(label, Colored(Format("{0}: +{1}", AttibuteInfo::Get(attributeId).Name, value),
                         active ? TextColor::Enough : TextColor::Inactive));
}

/// Empty for a skill whose effect has no figure.
std::string SkillFigure(const SkillOfHeroInfo& skill, int level)
{
    // The effect grows with the level, and the first three kinds are shown as a share of what they
    // change. Stats 0.125 at level 2 gives 0.25; against a difficulty factor of 0.5 that reads
    // "-50%". PlainPercent is already in percent and is printed unscaled.
    const float amount = skill.Stats * static_cast<float>(level);
    const auto percentOf = [amount](float whole) { return ToInt(amount * 100 / whole); };
    switch (skill.EffectType) {
    case EasierTactic:
        return Format("-{0}%",
                      percentOf(CPDifficultInfo::Get(ChienPhapInfo::Get(skill.BonusChienPhap).Difficult).Factor));
    case StrongerTactic:
        return Format("+{0}%", percentOf(ChienPhapInfo::Get(skill.BonusChienPhap).DmgFactor));
    case StrongerAttack:
        return Format("+{0}%", percentOf(PlainAttackFactor));
    case PlainPercent:
        return Format("+{0}%", amount);
    default:
        return {};
    }
}

} // namespace

std::string HeroName(const HeroInfo& heroInfo, std::string_view format)
{
    // The colour goes around the formatted text, so words that `format` adds take it too.
    return Colored(Format(format, heroInfo.Name),
                   heroInfo.Rare == RareHero ? TextColor::RareHero : TextColor::HeroName);
}

std::string FuncHeroNone()
{
    return TextData::getClientText(Text::None);
}

void SetHeroName(const Label& label, const HeroInfo& heroInfo, std::string_view format)
{
    const bool topGrade = heroInfo.Rare == TopGradeHero;
    // A top-grade name is formatted without HeroName's markup, leaving its colour to the gradient.
    Write(label, topGrade ? Format(format, heroInfo.Name) : HeroName(heroInfo, format), topGrade);
}

void SetHeroName(const Label& label, const HeroModel& hero, bool newLine)
{
    // Without a title the separator is dropped too, so the name does not start with a space or a
    // line break.
    const std::string title = hero.Title() > 0 ? TitleName(hero.Title()) + (newLine ? "\n" : " ") : "";
    const std::string name = hero.IsReadable() ? HeroName(hero.HeroInfo()) : std::string(UnknownMark);
    // The gradient follows the title here and not the rarity: a top-grade hero without the top
    // title gets the ordinary name colour.
    Write(label, title + name, hero.Title() == TopGeneralTitle);
}

void SetHeroTitle(const Label& label, int titleId)
{
    Write(label, TitleName(titleId), titleId == TopGeneralTitle);
}

Color LoyalColor(int loyal)
{
    struct Key {
        float at;
        Color color;
    };
    // The positions must rise strictly: the search below walks them in order, and two equal ones
    // would make the divisor of `share` zero.
    constexpr Key Keys[] = {{0.5f, Red}, {0.72f, Orange}, {0.91f, White}, {1, Green}};

    const float t = Ratio(loyal, DataHelper::MaxLoyalty);
    std::size_t next = 1;
    // Stops at the first key not below t, and at the last key for a t above 1. A t of 0.61 stays
    // between 0.5 and 0.72, which makes `share` one half: a colour midway from red to orange.
    while (next + 1 < std::size(Keys) && t > Keys[next].at)
        ++next;
    const Key& from = Keys[next - 1];
    const Key& to = Keys[next];
    const float share = (t - from.at) / (to.at - from.at);
    return {Lerp(from.color.r, to.color.r, share), Lerp(from.color.g, to.color.g, share),
            Lerp(from.color.b, to.color.b, share)};
}

std::string HeroAge(int age)
{
    // 90 still reads "90"; from 91 on it is "90+" in the warning colour.
    return age <= OldestAgeShown ? ToString(age) : Colored(Format("{0}+", OldestAgeShown), TextColor::Unmet);
}

int HeroStatValue(HeroSortCode statType, const HeroModel& hero)
{
    switch (statType) {
    case FILTER_POWER:
        return hero.Power();
    case FILTER_LEVEL:
        return hero.Level();
    case FILTER_AGE:
        // Depends on the server's clock, so two calls for the same hero can differ.
        return hero.Age(PlayerSession::Current().Client().ServerNow());
    case FILTER_SUM:
        return hero.Strength() + hero.Intelligence();
    case FILTER_INT:
        return hero.Intelligence();
    case FILTER_STR:
        return hero.Strength();
    case FILTER_AGI:
        return hero.Agility();
    case FILTER_SOLDIER:
        return hero.Soliders();
    }
    // Reached only by a code outside the cases above.
    return 0;
}

void SetHeroStat(HeroSortCode statType, const HeroModel& hero, const Label& statText)
{
    const int value = HeroStatValue(statType, hero);
    statText.SetText(statType == FILTER_AGE ? HeroAge(value) : ToString(value));
}

// With a base of 80, a stat of 95 and an age effect of 100, it gives 80 followed by a coloured
// +15. At an effect of 90 the 80 turns red and the bonus keeps its colour; at 110 the whole 95 is
// written in red, without a split.
std::string HeroStats(int statBase, int stat, int effAge)
{
    const auto aged = [effAge](const std::string& text) {
        return effAge == UnagedPercent ? text : Colored(text, TextColor::Red);
    };
    // A base of 0 means that the hero's own share is not known; subtracting it would pass the
    // whole stat off as a bonus.
    const int bonus = statBase == 0 ? 0 : stat - statBase;
    if (bonus < 1 || effAge > UnagedPercent)
        return aged(ToString(stat));
    return aged(StringHelper::FormatNumberDecimal(statBase)) +
           Colored("+" + StringHelper::FormatNumberDecimal(bonus), TextColor::Enough);
}

void SetHeroSkill(const Label& label, const HeroModel& hero)
{
    const PackKyNang& skill = hero.KyNang();
    // Id 0 is a hero without a skill and reads as none, unlike an id that the tables lack, which
    // gets the unknown mark.
    if (skill.Id() == 0) {
        Write(label, TextData::getClientText(Text::None));
        return;
    }
    const SkillOfHeroInfo* info = SkillOfHeroInfo::Find(skill.Id());
    if (!info) {
        Write(label, UIHelper::UnknownMark);
        return;
    }
    // The levels above the skill's own are shown apart: a total of 5 over a level of 3 gives a
    // bonus of 2.
    const int bonus = skill.TotalLevel() - skill.Level();
    Write(label, SkillNameAndLevel(info->Name, skill.Level(), bonus));
}

std::string SkillNameAndLevel(std::string_view name, int level, int bonus)
{
    if (bonus < 1)
        return Format(TextFormat::NameAndLevel, name, level);
    return Format(TextFormat::NameAndLevel, name,
                  Format("{0}{1}", level, Colored(Format("+{0}", bonus), TextColor::Gain)));
}

// For a hero whose skill the tables hold, as there is no branch for a missing one. The figure uses
// the total level, so added levels count in it; an effect without a figure leaves the description
// alone, with no colon.
std::string HeroSkillEffect(const HeroModel& hero)
{
    const SkillOfHeroInfo& skill = SkillOfHeroInfo::Get(hero.KyNang().Id());
    const std::string figure = SkillFigure(skill, hero.KyNang().TotalLevel());
    return figure.empty() ? skill.EffectDescription
                          : skill.EffectDescription + ": " + Colored(figure, TextColor::Enough);
}

void SetHeroLienKetEffect(const Label& label, const HeroInfo& heroInfo, bool active)
{
    SetBondEffect(label, heroInfo.EffLienKet, heroInfo.EffLienKetValue, active);
}

void SetHeroLienHopEffect(const Label& label, const HeroInfo& heroInfo, bool active)
{
    SetBondEffect(label, heroInfo.EffLienHop, heroInfo.EffLienHopValue, active);
}

} // namespace velmor::UIHelper
