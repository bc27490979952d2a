#include "app/GameFlow.h"
#include "features/equipment/window/EquipmentViewUI.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "features/events/window/OpenEvents.h"
#include "features/heroes/HeroListUI.h"
#include "features/heroes/detail/HeroDetailUI.h"
#include "features/heroes/detail/OpenHeroDetail.h"
#include "features/heroes/recruit/OpenRecruitHero.h"
#include "features/home/buildings/OpenBuilding.h"
#include "features/home/profile/SystemUI.h"
#include "features/home/resources/OpenResourcesDetail.h"
#include "features/shop/OpenShop.h"
#include "features/shop/jackpot/OpenJackpot.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "support/ui/Journey.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/dialogs/OpenDialog.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace velmor {
namespace {

/// A player at home, once the arrival has died down.
class Home final : public Journey {
public:
    Home()
    {
        EnterHome();
        ui.Wait(10);
        ui.Render();
    }

    using Journey::Client;
    using Journey::ui;

private:
    void TestBody() override {}
};

HeroDetailOpening::Heroes OwnHeroes(Home& home)
{
    HeroDetailOpening::Heroes heroes;
    for (const auto& [id, hero] : home.Client().UserHeroes().Heroes())
        heroes.push_back(hero);
    return heroes;
}

/// The equipment window on the bag's first piece, as the bag opens it.
void OpenPieceOfTheBag(const ClientModel& client)
{
    const Ref<Equipment> piece = client.Inventory().Equipments().Dictionary().Values().at(0);
    OpenEquipmentView(GameUI::Instance().Owned(
        [piece](EquipmentViewUI& window) { window.ShowEquipment(piece, nullptr, {}, 0, false, {}, {}, false); }));
}

struct Opening {
    const char* dialog;
    void (*open)(Home&);
    /// A screen of its own, as the roster is, rather than a dialog: the game releases it.
    bool screen = false;
};

/// As the dock's Heroes button opens the roster, once its fade has covered the home.
void OpenRoster(Home&)
{
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<HeroListUI>("UI/HeroListUI",
                                                    ui.Owned([](HeroListUI& list) { list.Show(FILTER_POWER, {}); }));
}

const Opening Openings[] = {
    {"BuildingUI", [](Home& home) { OpenBuilding(home.Client().GetCastle(1), BuildingType::Farm); }},
    {"ResourcesDetailUI", [](Home&) { OpenResourcesDetail(ResourcesTab::Food); }},
    {"SystemUI", [](Home&) { OpenDialog<SystemUI>("UI/SystemUI"); }},
    {"MessageUI", [](Home&) { GameUI::Instance().ShowMessage("Title", "A message of two lines,\nno more."); }},
    {"RecruitHeroUI", [](Home&) { OpenRecruitHero(); }},
    {"HeroDetailUI", [](Home& home) { OpenHeroDetail({.List = OwnHeroes(home), .Index = 2}); }},
    {"EquipmentViewUI", [](Home& home) { OpenPieceOfTheBag(home.Client()); }},
    {"HeroListUI", OpenRoster, true},
    {"ShopUI", [](Home&) { OpenShop(); }},
    {"EventsUI", [](Home&) { OpenSaleOffEvents(); }},
    {"MiniJackpotUI", [](Home&) { OpenMiniJackpot(); }},
    {"TutorialTestUI", [](Home&) { GameFlow::Instance().ShowTutorialTest(); }},
};

using Milliseconds = std::chrono::duration<double, std::milli>;

struct FrameTime {
    Milliseconds whole;
    Milliseconds drawing;
};

/// From the request to the drawn frame that shows the dialog; the dialog then slides in, frame by frame.
FrameTime OpenInOneFrame(Home& home, const Opening& opening, benchmark::State& state)
{
    const auto start = std::chrono::steady_clock::now();
    opening.open(home);
    home.ui.Step();
    const auto stepped = std::chrono::steady_clock::now();
    home.ui.Render();
    const auto end = std::chrono::steady_clock::now();
    if (!home.ui.Shows(opening.dialog))
        state.SkipWithError("The dialog did not open within one frame");
    return {end - start, end - stepped};
}

/// The time of each iteration, and the share of drawing in it.
void Report(benchmark::State& state, const FrameTime& frame, Milliseconds& drawing)
{
    state.SetIterationTime(std::chrono::duration<double>(frame.whole).count());
    drawing += frame.drawing;
    state.counters["draw_ms"] = benchmark::Counter(drawing.count(), benchmark::Counter::kAvgIterations);
}

void Close(Home& home, const Opening& opening)
{
    const Node shown = home.ui.Find(opening.dialog);
    if (opening.screen)
        GameUI::Instance().ReleaseUI(&shown.Get<UIController>(), false);
    else
        shown.Get<DialogController>().Release();
    home.ui.Wait(0.5);
    home.ui.Render();
}

// Opening a dialog that is open already, and closed again, in the same home. Those whose layout keeps their instance
// (buildings, resources) are taken from the cache; the others are made again from their compiled layout.
// Target: within one frame, 16 ms.
void ReopenDialog(benchmark::State& state)
{
    const Opening& opening = Openings[state.range(0)];
    Home home;
    opening.open(home);
    home.ui.Wait(1);
    Close(home, opening);
    Milliseconds drawing{};
    for (auto _ : state) {
        Report(state, OpenInOneFrame(home, opening, state), drawing);
        Close(home, opening);
    }
    state.SetLabel(opening.dialog);
}

BENCHMARK(ReopenDialog)
    ->DenseRange(0, std::size(Openings) - 1)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first opening in a process: its layout is compiled, then made.
void FirstOpeningOfADialog(benchmark::State& state)
{
    const Opening& opening = Openings[state.range(0)];
    Milliseconds drawing{};
    for (auto _ : state) {
        Home home;
        Report(state, OpenInOneFrame(home, opening, state), drawing);
    }
    state.SetLabel(opening.dialog);
}

BENCHMARK(FirstOpeningOfADialog)
    ->DenseRange(0, std::size(Openings) - 1)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Paging the hero detail between two heroes whose portraits are in the cache: from the tap's call to the drawn frame.
// Target: within one frame, 16 ms.
void PageHeroDetail(benchmark::State& state)
{
    Home home;
    OpenHeroDetail({.List = OwnHeroes(home), .Index = 0});
    home.ui.WaitFor("HeroDetailUI/textTitle");
    HeroDetailUI& detail = home.ui.Find("HeroDetailUI").Get<HeroDetailUI>();
    for (const int index : {1, 0}) {
        detail.ShowHeroDetail(index);
        home.ui.Wait(1);
    }
    Milliseconds drawing{};
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        const auto start = std::chrono::steady_clock::now();
        detail.ShowHeroDetail(index);
        home.ui.Step();
        const auto stepped = std::chrono::steady_clock::now();
        home.ui.Render();
        const auto end = std::chrono::steady_clock::now();
        Report(state, {end - start, end - stepped}, drawing);
    }
}

BENCHMARK(PageHeroDetail)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
