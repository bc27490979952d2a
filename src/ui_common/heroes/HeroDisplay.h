#pragma once

#include "base/Color.h"
#include "state/rules/heroes/HeroBonuses.h"
#include "ui_common/heroes/HeroSortCode.h"

#include <string>
#include <string_view>

namespace velmor {

class HeroModel;
class Label;
struct HeroInfo;

} // namespace velmor

/// How heroes read on screen. The strings are rich text.
namespace velmor::UIHelper {

/// The name, put into `format`, in the colour of its rarity.
std::string HeroName(const HeroInfo& heroInfo, std::string_view format = "{0}");
/// Stands for the name where nobody holds a post.
std::string FuncHeroNone();

// The top grade and the top title are drawn in a gradient.
void SetHeroName(const Label& label, const HeroInfo& heroInfo, std::string_view format = "{0}");
/// With the hero's title before the name; a hero whom the tables do not know is named by the unknown mark.
void SetHeroName(const Label& label, const HeroModel& hero, bool newLine);
void SetHeroTitle(const Label& label, int titleId);

Color LoyalColor(int loyal);
std::string HeroAge(int age);
int HeroStatValue(HeroSortCode statType, const HeroModel& hero);
void SetHeroStat(HeroSortCode statType, const HeroModel& hero, const Label& statText);
/// The server's `stat` as the hero's own `statBase` plus a bonus; red where age has changed it.
std::string HeroStats(int statBase, int stat, int effAge);

void SetHeroSkill(const Label& label, const HeroModel& hero);
/// "Name (Lv.3)", and with levels that items add, those in colour: "Name (Lv.3+2)".
std::string SkillNameAndLevel(std::string_view name, int level, int bonus);
std::string HeroSkillEffect(const HeroModel& hero);
void SetHeroLienKetEffect(const Label& label, const HeroInfo& heroInfo, bool active);
void SetHeroLienHopEffect(const Label& label, const HeroInfo& heroInfo, bool active);

} // namespace velmor::UIHelper
