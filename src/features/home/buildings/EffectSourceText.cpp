/*
 * Words the origin of an effect's parts: a level, a hero, a VIP level or a research.
 */
#include "features/home/buildings/EffectSourceText.h"

#include "base/Format.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"

namespace velmor::EffectSourceText {

std::string Level(int level)
{
    return UIHelper::Colored(Format(TextFormat::LevelNote, level), TextColor::Note);
}

// A vacant post gets the text for none, and a hero who is not readable gets a mark in place of a
// name.
std::string Holder(const Ref<HeroModel>& hero)
{
    if (!hero)
        return UIHelper::FuncHeroNone();
    return hero->IsReadable() ? UIHelper::HeroName(hero->HeroInfo()) : std::string(UIHelper::UnknownMark);
}

std::string Vip(const ClientModel& client)
{
    const int level = client.GameModel().VipInfo().Level();
    return level > 0 ? Level(level) : UIHelper::FuncHeroNone();
}

// A position of 0 or less never reaches the client and counts as level 0, which gives empty text
// here, unlike in `Vip`.
std::string Research(int posId, const ClientModel& client)
{
    const int level = posId > 0 ? client.ResearchLevel(posId) : 0;
    return level > 0 ? Format("{0} {1}", ResearchPosInfo::Get(posId).Name, Level(level)) : "";
}

} // namespace velmor::EffectSourceText
