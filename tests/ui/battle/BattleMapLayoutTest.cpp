#include "data/text/LocalizeHelper.h"
#include "features/battle/forces/FightingMap.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// A map's layout is named by its number alone, so its folder tells it from the battle layouts of the same number.
TEST(BattleMapLayout, IsFoundByTheMapsPathInEveryLanguage)
{
    TestServices services;
    UiDriver ui{services.Clock()};
    const Node root = ui.Open("UIRoot");
    for (const int language : {0, 1}) {
        const std::string path = LocalizeHelper::GetBattleMap(7, language);
        const Node map = ui.GetScene().Instantiate(path, root);
        EXPECT_TRUE(map.Find<FightingMap>()) << path;
        map.Destroy();
    }
    EXPECT_ANY_THROW(ui.GetScene().Instantiate("Maps/77", root)) << "no such map";
}

} // namespace
} // namespace velmor
