/*
 * Runs the dialog of one building. `Show` stores the castle, the building and the delegate, draws
 * everything and plays a sound; `Clean` drops all three when the dialog is removed, and a null
 * castle then marks it as closed. While it is open, `OnUIRefresh` redraws everything when the
 * castle's version changes, and otherwise just the timer when the server's time moves on. The
 * delegate supplies the effect, land and worker figures and opens the dialogs for details,
 * workers, land, upgrade and hero.
 */
#include "features/home/buildings/BuildingUI.h"

#include "app/GameFlow.h"
#include "app/sound/SoundScheduler.h"
#include "base/Numbers.h"
#include "data/tables/buildings/BuildingHelpInfo.h"
#include "data/tables/heroes/FuncInfo.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Random.h"
#include "features/home/buildings/BuildingStaff.h"
#include "features/home/buildings/BuildingText.h"
#include "features/home/buildings/speed_up/UpgradeSpeedUp.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/castles/Construction.h"
#include "ui_common/GameUI.h"
#include "ui_common/UIHelper.h"
#include "ui_common/heroes/HeroAssignDetail.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

using StringHelper::FormatNumber;

constexpr float HelpWidth = 1000;
/// Smaller effects keep their decimals.
constexpr float ShortenedFrom = 1000;

} // namespace

VELMOR_CONTROLLER(BuildingUI);

BuildingUI::BuildingUI() : heroExecute(this, "heroExecute") {}

// The delegate is kept as a plain pointer, so it has to live until the dialog closes. The castle
// must have a building of this type, since `Building()` does not check for null.
void BuildingUI::Show(Ref<CastleModel> castle, BuildingType type, const IBuildingUIDelegate& source)
{
    // The argument is moved from, so the lines below have to go through `CastleData`.
    CastleData = std::move(castle);
    buildingData = CastleData->GetBuilding(type);
    dataSource = &source;

    const FuncInfo* func = FindBuildingFunc(type);
    funcName.SetText(func ? func->Name : "");
    SetTitle(UIHelper::BuildingName(type));
    buildingImage.SetSprite(UIHelper::GetBuildingImage(type));
    Refresh();
    PlaySound();
    if (type == BuildingType::Workshop)
        GameFlow::Instance().CheckPlayContextTutorial(ContextTutorial::Workshop);
    else if (type == BuildingType::Farm)
        GameFlow::Instance().CheckPlayContextTutorial(ContextTutorial::Farm);
}

void BuildingUI::Clean()
{
    CastleData = nullptr;
    buildingData = nullptr;
    dataSource = nullptr;
}

void BuildingUI::OnUIRefresh()
{
    if (!CastleData)
        return;
    // The castle's version and not only the building's: land and popularity change the effect too.
    if (versionCastle.Changed(CastleData->Version()))
        Refresh();
    else if (second.Changed(GameFlow::Instance().Client().ServerNow()))
        RefreshTimer();
}

void BuildingUI::Refresh()
{
    if (!CastleData)
        return;
    // Records the version, so that a redraw asked for from elsewhere is not repeated by the next
    // `OnUIRefresh`.
    versionCastle.Changed(CastleData->Version());
    const bool known = Building().HasKnownLevel();
    buildingLevel.SetText(
        Format(TextFormat::Level, known ? ToString(Building().Level()) : std::string(UIHelper::UnknownMark)));
    objLevelMax.SetActive(Building().Level() == MaxBuildingLevel);
    landBuilding.SetText(FormatNumber(dataSource->BuildingLands(*CastleData, Building().Type())));
    RefreshEffect();
    RefreshWorkers();
    RefresHero();
    RefreshTimer();
}

// An effect of 0 is coloured as a shortage. A value of 999.5 goes through `ToString` and keeps its
// decimals, while 1000 and more pass through `ToLong` and lose them.
void BuildingUI::RefreshEffect() const
{
    const float value = dataSource->EffectIncVal(*CastleData, Building().Type());
    const std::string text =
        Format(effectValFormatStr, value >= ShortenedFrom ? FormatNumber(ToLong(value)) : ToString(value));
    effectIncVal.SetText(value == 0 ? UIHelper::Colored(text, TextColor::ShortRgb) : text);
}

void BuildingUI::RefreshWorkers() const
{
    // A negative count shows as 0, yet the comparison below uses the raw count: -5 real workers
    // against 20 read as a coloured 0.
    std::string working = FormatNumber(std::max<int64_t>(0, Building().RealWorkers()));
    if (Building().RealWorkers() < Building().Workers())
        working = UIHelper::Colored(working, TextColor::ShortRgb);
    // The figure after the slash comes from the delegate; `Workers()` only decides the colour.
    workers.SetText(
        Format("{0}/{1}", working, FormatNumber(dataSource->BuildingWorkers(*CastleData, Building().Type()))));
}

void BuildingUI::RefresHero() const
{
    // A vacant post still updates both parts, with a null hero and a proficiency of 0.
    const Ref<HeroModel> hero = StaffHero(*CastleData, Building().Type(), GameFlow::Instance().Client());
    heroExecute->ShowHero(hero);
    heroExecute->SetProficiency(hero ? hero->Func().Proficiency() : 0);
}

// A negative `remaining` means that no upgrade is running. With 300 free seconds, 301 left offers
// the ordinary skip and 300 the free one; at exactly 0 the timer still shows, but neither skip
// button does.
void BuildingUI::RefreshTimer() const
{
    const ClientModel& client = GameFlow::Instance().Client();
    const int remaining = Building().UpgradeTimer(client.ServerNow());
    const std::int64_t free = DataHelper::FreeSkipSeconds(client);
    groupTimer.SetActive(remaining >= 0);
    // A level that the tables lack has no next level to offer.
    buttonUpgrade.SetActive(remaining < 0 && Building().Level() < MaxBuildingLevel && Building().HasKnownLevel());
    buttonSkip.SetActive(remaining > free);
    buttonFreeSkip.SetActive(remaining > 0 && remaining <= free);
    if (remaining >= 0)
        timer.SetText(UIHelper::RunningTimerSkip(remaining));
}

void BuildingUI::PlaySound() const
{
    const std::vector<AudioClip> sounds = VelmorAssets::GetBuildingSounds(Building().Type());
    if (sounds.empty())
        return;
    // The upper bound has to be exclusive, or `at` could be asked for an index one past the end.
    const int pick = Services::Current().Random().Range(0, static_cast<int>(sounds.size()));
    GameFlow::Instance().Sound().PlayCastleSfx(sounds.at(pick));
}

void BuildingUI::ShowInfoDetail()
{
    dataSource->ShowInfoDetail(CastleData, Building().Type(), *this);
}

void BuildingUI::ShowDeployWorkers()
{
    dataSource->ShowDeployWorkers(CastleData, Building().Type(), *this);
}

void BuildingUI::ShowExploreLand()
{
    dataSource->ShowExploreLand(CastleData, Building().Type(), *this);
}

void BuildingUI::ShowUpgradeBuilding()
{
    dataSource->ShowUpgradeBuilding(CastleData, Building().Type(), *this);
}

void BuildingUI::ChangeHero()
{
    dataSource->ShowAssignHero(CastleData, Building().Type(), *this);
}

void BuildingUI::FreeSkip()
{
    // Redraws on success and failure alike. If the dialog has closed before the reply comes,
    // `Refresh` finds no castle and returns at once.
    GameFlow::Instance().NET_SkipUpgradeBuilding(CastleData->Id(), Building().Id(), 0,
                                                 Owned([this](bool) { Refresh(); }));
}

void BuildingUI::SkipUpgrade()
{
    OpenUpgradeSpeedUp(*this, CastleData->Id(), buildingData);
}

void BuildingUI::ShowBuildingHelp()
{
    const BuildingType type = Building().Type();
    GameUI::Instance().ShowInfo(UIHelper::BuildingName(type),
                                TextData::getGuideText(BuildingHelpInfo::Get(type).HelpInfo), TextAlignment::Left,
                                HelpWidth);
}

} // namespace velmor
