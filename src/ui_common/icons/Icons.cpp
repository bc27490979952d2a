/*
 * Turns design ids into sprites by building a picture name and looking it up in an atlas, a bundle
 * or the game's own resources. The atlas getters never start a load themselves, so `LoadUISprites`
 * has to finish before they can give pictures. Large hero portraits are the exception to immediate
 * lookup: they load on request, arrive through a callback and are unloaded by the caller.
 */
#include "ui_common/icons/Icons.h"

#include "base/Format.h"
#include "data/tables/items/ItemInfo.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/resources/AssetBundles.h"
#include "engine/resources/Resources.h"

namespace velmor::UIHelper {
namespace {

AssetBundles& Bundles()
{
    return Services::Current().Bundles();
}

struct Atlas {
    const char* bundle;
    const char* name;

    // Until the atlas is loaded this gives an empty sprite, so a widget filled too early has to be
    // filled again.
    Sprite Get(std::string_view spriteFormat, FormatArgument key) const
    {
        const auto atlas = Bundles().GetAtlas(bundle, name);
        return atlas ? atlas->GetSprite(Format(spriteFormat, key)) : Sprite();
    }
};

constexpr Atlas EquipmentAtlas{"equipments", "Atlas-Equipments"};
constexpr Atlas UIAtlas{"atlas", "Atlas-UI"};
constexpr int UnknownItemPicture = 9999;

Sprite Background(std::string_view nameFormat, int type)
{
    return Bundles().GetPicture("background", Format(nameFormat, type));
}

/// The last heroes of the table share two pictures.
int HeroPicture(int heroId)
{
    constexpr int LastWithOwnPicture = 137;
    constexpr int Boss = 153;
    constexpr int LastWithCommonPicture = 154;
    constexpr int CommonPicture = 2000;

    if (heroId <= LastWithOwnPicture)
        return heroId;
    // Of the ids above 137, 153 and those from 155 on give 153, while 138 to 152 and 154 give
    // 2000.
    return heroId == Boss || heroId > LastWithCommonPicture ? Boss : CommonPicture;
}

std::string HeroBundle(int heroId)
{
    return Format("hero{0}", HeroPicture(heroId));
}

} // namespace

Routine LoadUISprites()
{
    // The callbacks refer to `pending`, which lives in this routine's frame, so they are bound to
    // an owner that lives there too.
    const Owner waiting;
    int pending = 0;
    for (const Atlas& atlas : {EquipmentAtlas, UIAtlas}) {
        if (Bundles().GetAtlas(atlas.bundle, atlas.name))
            continue;
        ++pending;
        Bundles().LoadAtlas(atlas.bundle, atlas.name, waiting.Owned([&pending, atlas](Ref<const SpriteAtlas> loaded) {
            if (!loaded)
                Log::Warning(Format("The bundle {0} gave no {1}", atlas.bundle, atlas.name));
            // Counted down after a failure as well, or the loop below would wait forever.
            --pending;
        }));
    }
    while (pending > 0)
        co_await NextFrame();
}

Sprite GetEquipmentIcon(int id)
{
    return EquipmentAtlas.Get("{0}", id);
}

Sprite GetEquipmentBorder(int quality)
{
    return EquipmentAtlas.Get("border{0}", quality);
}

Sprite GetSealBorder(int quality)
{
    return EquipmentAtlas.Get("seal{0}", quality);
}

Sprite GetGemIcon(int id)
{
    return UIAtlas.Get("gem{0}", id);
}

Sprite GetChienPhapIcon(int chphapId)
{
    return UIAtlas.Get("cp{0}", chphapId);
}

Sprite GetSkillIcon(int skillId)
{
    return UIAtlas.Get("s{0}", skillId);
}

Sprite GetResearchIcon(std::string_view name)
{
    return UIAtlas.Get("icon_N_{0}", name);
}

Sprite GetItemIcon(int id)
{
    const ItemInfo* item = ItemInfo::Find(id);
    // An id without a record ends at the placeholder too; `GemIcon` relies on that when it passes
    // -1.
    if (item && (item->Visible > 0 || item->Usable > 0))
        if (Sprite icon = UIAtlas.Get("item{0}", id))
            return icon;
    return UIAtlas.Get("item{0}", UnknownItemPicture);
}

Sprite GetCastleBackground(int type)
{
    return Background("bg{0}", type);
}

Sprite GetCastleBackground2(int type)
{
    return Background("bg2{0}", type);
}

Sprite GetCastleBonusResourceBackground(int type)
{
    return Background("bonus{0}", type);
}

Sprite GetHeroIcon(int heroId)
{
    return Services::Current().Resources().FindSprite(Format("avatar/{0}", HeroPicture(heroId)));
}

void GetHeroImage(int heroId, Callback<const Sprite&> onLoaded)
{
    // Bundle and picture share one number: hero 140 loads picture "2000" from bundle "hero2000".
    Bundles().LoadPicture(HeroBundle(heroId), ToString(HeroPicture(heroId)), std::move(onLoaded));
}

void UnloadHeroImage(int heroId)
{
    // Heroes with a common picture share its bundle, so unloading it for hero 140 also unloads it
    // for hero 141.
    Bundles().Unload(HeroBundle(heroId));
}

Sprite GetEquipmentQuality(int quality)
{
    return VelmorAssets::GetEquipQualityIcon(quality);
}

Sprite GetTimeLimitQuestGiftIcon(int delayType)
{
    constexpr int Common = 3, Epic = 5;
    // An unknown kind is not moved to the nearest one: 7 gives 3, not 5.
    return VelmorAssets::GetDelayQuestIcon(delayType >= Common && delayType <= Epic ? delayType : Common);
}

} // namespace velmor::UIHelper
