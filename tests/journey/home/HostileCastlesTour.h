#pragma once

#include "BuildingJourney.h"
#include "journey/home/HostileCastleRecords.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <set>

namespace velmor {

constexpr int Huge = INT_MAX;
constexpr int StrangerId = 99'999;
constexpr int CapitalId = 1;
constexpr int64_t FarPast = -4'000'000'000LL;
constexpr int64_t FarFuture = 4'000'000'000LL;

/// Every dialog that the castle's screens open above themselves.
constexpr const char* CastleDialogs[] = {"MessageUI",
                                         "MessageActionUI",
                                         "ConfirmCashUI",
                                         "ConfirmCash2UI",
                                         "InfoUI",
                                         "ItemInfoUI",
                                         "BuyShopItemUI",
                                         "HeroListUI",
                                         "HeroDetailUI",
                                         "BuildingUI",
                                         "BuildingUpradeUI",
                                         "BuildingInfoDetailUI",
                                         "BuildingDeployWorkersUI",
                                         "BuildingExploreLandUI",
                                         "BuildingAssingHeroUI",
                                         "SkipTimeItemUI",
                                         "PhatChanUI",
                                         "SpyBenefitUI",
                                         "SpecialResourceBuildingUI",
                                         "ResearchCategoriesUI",
                                         "ResearchInfoDetailUI",
                                         "ResearchUpgradeDetailUI",
                                         "ResearchUpgradeProgressUI",
                                         "ResearchLevelDialog",
                                         "BarrackRecruitSoldierUI",
                                         "BarrackIncreaseMoraleUI",
                                         "BarrackJobDialog",
                                         "SetupAttackUI"};

/// The castle's screens fed records that lie outside the realm's tables. None may throw, log an error, hang or
/// draw outside its frame; the driver fails the test on any of that, at every step.
class HostileCastlesTour : public BuildingJourney {
protected:
    /// The sandbox syncs its own records again after each request it answers, so a tour pushes these again before
    /// each screen.
    void Push(const HostileCastleRecords& records)
    {
        pushed = records;
        Spoil();
    }

    void Spoil()
    {
        pushed.PushTo(server);
        ui.Wait(0.5);
    }

    static bool Closes(const Node& control)
    {
        const std::string kind = control.Describe();
        return kind.starts_with("'close' in TitleBar") || kind.starts_with("'buttonClose' in") ||
               kind.starts_with("'buttonBack' in") || kind.starts_with("'buttonFilter' in");
    }

    /// Whichever of the dialogs is shown and is not one of `open`.
    std::string NewDialog(const std::set<std::string>& open)
    {
        for (const char* name : CastleDialogs)
            if (!open.contains(name) && ui.Shows(name))
                return name;
        return {};
    }

    std::set<std::string> OpenDialogs()
    {
        std::set<std::string> open;
        for (const char* name : CastleDialogs)
            if (ui.Shows(name))
                open.insert(name);
        return open;
    }

    /// Taps each control that `keep` shows, and what each opens up to `depth` dialogs deep, closing what each opened.
    void TapAll(const std::string& keep, int depth = 2)
    {
        const Node screen = ui.WaitFor(keep);
        std::vector<std::pair<std::string, Vector2>> places;
        for (const Node& control : ui.Controls())
            if (!Closes(control))
                places.emplace_back(control.Describe(), control.ScreenRect().Center());
        const std::set<std::string> open = OpenDialogs();
        for (const auto& [kind, place] : places) {
            if (!screen || !screen.IsActiveInHierarchy())
                return;
            ui.WaitFor(keep);
            const std::vector<Node> now = ui.Controls();
            if (std::ranges::none_of(now, [&](const Node& control) {
                    return control.Describe() == kind && control.ScreenRect().Center() == place;
                }))
                continue;
            ui.TapAt(place);
            ui.Wait(0.5);
            ui.ExpectTidy(kind);
            if (!screen || !screen.IsActiveInHierarchy())
                return;
            const std::string opened = NewDialog(open);
            if (depth > 1 && !opened.empty())
                TapAll(opened, depth - 1);
            ui.CloseWithBack(CastleDialogs, keep);
        }
    }

    /// The castle screen with each of its controls, then every building with each of its own.
    /// `check` looks at the castle first. The capital, or the castle that the list names `listedAs`.
    void TourCastle(std::string_view shot, const std::function<void()>& check = {}, std::string_view listedAs = {})
    {
        ui.Tap(Format("HomeUI/castle{0}", CastleInfo::Get(Capital).Type));
        WaitForState(GameState::Castle);
        ui.Wait(0.5);
        if (!listedAs.empty())
            SelectListed(listedAs);
        ExpectNoNegative("CastleUI");
        if (check)
            check();
        ui.ExpectTidy("the castle");
        ui.Shot(Format("home/hostile/castle-{0}", shot));
        for (int type = 1; type <= BuildingTypeCount; ++type) {
            const std::string plot = Format("CastleBuildingsDetail/plot{0}", type);
            Spoil();
            if (!ui.Shows("CastleUI") || !ui.Takes(plot))
                continue;
            ui.Tap(plot);
            ui.Wait(0.5);
            if (ui.Shows("BuildingUI")) {
                ui.ExpectTidy(plot);
                ExpectNoNegative("BuildingUI");
                ui.Shot(Format("home/hostile/building-{0}-{1}", shot, type));
                TapAll("BuildingUI");
            }
            ui.CloseWithBack(CastleDialogs);
        }
        Spoil();
        TapAll("CastleUI", 1);
        ui.CloseWithBack(CastleDialogs);
    }

    void SelectListed(std::string_view name)
    {
        for (int row = 0; ui.Shows(Format("CastleSelectCell[{0}]", row)); ++row)
            if (ui.Read(Format("CastleSelectCell[{0}]/castleName", row)) == name) {
                ui.Tap(Format("CastleSelectCell[{0}]", row));
                ui.Wait(0.5);
                return;
            }
        ADD_FAILURE() << "the castle list names none " << name;
    }

    /// No count on the screen reads below zero; a reduction in percent may.
    void ExpectNoNegative(std::string_view screen)
    {
        EXPECT_THAT(ui.Read(screen), testing::Not(testing::ContainsRegex("(^|[ /])-[0-9][0-9,.]*[kM]?([ /]|$)")))
            << screen;
    }

    HostileCastleRecords pushed;
};

} // namespace velmor
