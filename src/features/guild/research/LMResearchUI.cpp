/*
 * Runs the guild research window, where holding a row's button pours the player's points into one
 * line of research. The window owns the guild reference and the point and coin totals; each cell
 * keeps only its row number and type and asks the window for the rest. A hold passes through
 * StartUseItem, then RefreshUsed as points are spent on screen, then EndUseItem, which sends one
 * request. Between start and reply isUpgrading holds back the redraws that a change of the guild
 * would cause.
 */
#include "features/guild/research/LMResearchUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/guild/LMResearchInfo.h"
#include "data/text/TextData.h"
#include "features/guild/GuildText.h"
#include "features/guild/research/ResearchText.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/guild/GuildState.h"
#include "state/rules/guild/GuildResearch.h"

#include <algorithm>
#include <numeric>

namespace velmor {
namespace {

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

} // namespace

VELMOR_CONTROLLER(LMResearchCell);
VELMOR_CONTROLLER(LMResearchUI);

LMResearchCell::LMResearchCell() : fastUseItemUI(this) {}

void LMResearchCell::Show(int index, int type, int levelShown)
{
    Index = index;
    researchType = type;
    fastUseItemUI->SetDelegate(*this);
    fastUseItemUI->Attach(buttonAction, GetNode());
    const LMResearchInfo* row = LMResearchInfo::Find(DataHelper::FindLMRId(type, levelShown));
    researchName.SetText(row ? TextData::getClientText(row->Name) : std::string());
    // Experience is a running total, so the bar takes both ends relative to the level's own
    // threshold. With a total of 250, a level starting at 200 and the next at 300, it gets 50 of
    // 100. At the top level next stays 0, the difference is not positive, and the bar is drawn
    // full.
    const int base = ExpOfLevel(levelShown);
    const int next = levelShown < LevelMax() ? ExpOfLevel(levelShown + 1) : 0;
    RefreshShowLevelExp(levelShown, ExpSum() - base, next - base);
}

// Draws the row for Show and for a running hold alike, so level and experience come in as
// arguments and may be ahead of the guild's model.
void LMResearchCell::RefreshShowLevelExp(int lv, std::int64_t expVal, int expUp)
{
    const bool below = lv < LevelMax();
    level.SetText(Format("{0}", lv));
    progressText.SetActive(below);
    if (expUp >= 1) {
        progress.SetValue(static_cast<double>(expVal) / expUp);
        progressText.SetText(Format("{0}/{1}", UIHelper::GuildFigure(expVal), UIHelper::GuildFigure(expUp)));
    } else {
        progress.SetValue(1);
    }
    effect.SetText(UIHelper::GuildResearchEffect(researchType, lv));
    nextEffect.SetActive(below);
    // The effect of lv + 1 is asked for only below the maximum.
    if (below)
        nextEffect.SetText(Format("{0} {1}", TextData::getClientText(Text::NextLevel),
                                  UIHelper::GuildNextResearchEffect(researchType, lv + 1)));
    buttonAction.SetInteractable(below);
}

void LMResearchUI::OnCreate()
{
    researchIds.resize(DataHelper::GuildResearchTypes);
    // Types count from 1 while rows count from 0, so row 0 is type 1.
    std::iota(researchIds.begin(), researchIds.end(), 1);
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(researchIds.size()); },
                            .fillRow = [this](int row) { FillRow(row); }});
}

void LMResearchUI::Show()
{
    Refresh();
}

void LMResearchUI::OnUIRefresh()
{
    if (!Client().CommunicationData().HasGuild())
        return Close();
    const Ref<GuildModel>& current = PlayerSession::Current().Guild().GuildData;
    // While a hold runs the preview is the screen's own; the model catches up once the reply is in.
    if (!isUpgrading &&
        (current != guildData || (current && versionResearch.Changed(current->ResearchExp().Version()))))
        Refresh();
}

void LMResearchUI::Refresh()
{
    guildData = PlayerSession::Current().Guild().GuildData;
    // The old version may belong to another guild model, so it is forgotten first. Changed is then
    // called only to note the version being drawn; OnUIRefresh compares later ones with it.
    versionResearch.Reset();
    if (guildData)
        versionResearch.Changed(guildData->ResearchExp().Version());
    const DiemLienMinh& own = Client().CommunicationData().GuildPoints();
    availablePoints = own.Points();
    availableCoints = Client().GetResourceAvailable(static_cast<int>(ResourceType::GuildCoin));
    RefreshPoints();
    table.ReloadData();
}

void LMResearchUI::RefreshPoints()
{
    points.SetText(UIHelper::GuildFigure(availablePoints));
    coins.SetText(UIHelper::GuildFigure(availableCoints));
}

void LMResearchUI::FillRow(int row)
{
    LMResearchCell& cell = table.Dequeue<LMResearchCell>();
    cell.researchItemDelegate = this;
    cell.Show(row, TypeOf(row), Level(row));
}

int LMResearchUI::Level(int index)
{
    // The tables end at the top level; a level beyond them from the server is shown as that.
    const int level = guildData ? guildData->ResearchLevels().Get(TypeOf(index)) : 0;
    return std::clamp(level, 0, DataHelper::MaxGuildResearchLevel);
}

int LMResearchUI::LevelMax(int index)
{
    const int levelMax = guildData ? DataHelper::GuildResearchLevelMax(*guildData, TypeOf(index)) : 0;
    return std::clamp(levelMax, 0, DataHelper::MaxGuildResearchLevel);
}

std::int64_t LMResearchUI::ExpSum(int index)
{
    return guildData ? guildData->ResearchExp().Get(TypeOf(index)) : 0;
}

int LMResearchUI::ExpOfLevel(int level, int index)
{
    return DataHelper::FindLMRExp(TypeOf(index), level);
}

int LMResearchUI::StartUseItem(int index)
{
    // A hold that could pour nothing would send nothing, and leave the window deaf to research changes.
    if (availablePoints <= 0 || Level(index) >= LevelMax(index))
        return 0;
    isUpgrading = true;
    return 1;
}

// Each point spent earns a guild coin on screen before the server answers: 100 points and 20 coins
// become 95 and 25 after 5 are poured. GetPoints reads the lowered figure too.
void LMResearchUI::RefreshUsed(int amount)
{
    availablePoints -= amount;
    availableCoints += amount;
    RefreshPoints();
}

void LMResearchUI::EndUseItem(int amount, int index)
{
    // A hold that poured nothing sends nothing, and the window follows the guild again.
    if (amount <= 0) {
        isUpgrading = false;
        return;
    }
    // The flag drops only with the reply. After a failure Refresh puts back the real points and
    // levels; after a success the next OnUIRefresh redraws once the research version has moved.
    GameFlow::Instance().NET_LMResearch(TypeOf(index), amount, Owned([this](bool success) {
                                            isUpgrading = false;
                                            if (!success)
                                                Refresh();
                                        }));
}

} // namespace velmor
