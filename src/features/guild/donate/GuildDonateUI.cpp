/*
 * Shows the guild points held and gained today, and lets the player donate through the items
 * placed in the dialog. Each LMDonateItem looks up its own donateId in the donation table and
 * draws its bonus and cost, while GuildDonateUI hands it the player's cash and gold. Refresh
 * redraws everything; it runs on opening, after a successful donation, and when OnUIRefresh sees a
 * new version of the guild points.
 */
#include "features/guild/donate/GuildDonateUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/guild/LMDonationInfo.h"
#include "data/text/TextData.h"
#include "features/guild/GuildText.h"
#include "features/guild/donate/GuildMembersDonateUI.h"
#include "state/models/ClientModel.h"
#include "state/models/social/CommunicationModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/rewards/GiftResourceCell.h"

namespace velmor {
namespace {

constexpr float HelpWidth = 850;

using TextData::getClientText;

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

} // namespace

VELMOR_CONTROLLER(LMDonateItem);
VELMOR_CONTROLLER(GuildDonateUI);

LMDonateItem::LMDonateItem() : cost(this, "cost") {}

void LMDonateItem::Show(std::int64_t cash, std::int64_t gold) const
{
    const LMDonationInfo* donation = LMDonationInfo::Find(donateId);
    // An id without a table entry hides the whole item; Donate ignores such an id too.
    GetNode().SetActive(donation != nullptr);
    if (!donation)
        return;
    bonus.SetText(Format("+{0}", UIHelper::GuildFigure(donation->DiemLM)));
    // Cash comes first: gold is shown only when NeedCash is below 1. An entry with 20 cash and 500
    // gold shows 20 cash.
    if (donation->NeedCash < 1)
        cost->ShowCost(static_cast<int>(ResourceType::Gold), donation->NeedGold, gold);
    else
        cost->ShowCost(static_cast<int>(ResourceType::Cash), donation->NeedCash, cash);
}

void GuildDonateUI::OnCreate()
{
    for (LMDonateItem& item : donateItems)
        item.ButtonDonate.OnClick().Add(Owned([this, &item] { Donate(item); }));
}

void GuildDonateUI::Show()
{
    versionDonate.Reset();
    Refresh();
}

void GuildDonateUI::OnUIRefresh()
{
    const CommunicationModel& social = Client().CommunicationData();
    // The player may lose the guild while the dialog is open; it then closes before the points are
    // looked at.
    if (!social.HasGuild())
        return Close();
    if (versionDonate.Changed(social.GuildPoints().Version()))
        Refresh();
}

void GuildDonateUI::Refresh()
{
    const DiemLienMinh& donateData = Client().CommunicationData().GuildPoints();
    // Called for its effect on the watch: the version drawn here counts as seen, so the next
    // OnUIRefresh does not draw it again.
    versionDonate.Changed(donateData.Version());
    guildPoints.SetText(
        Format("{0} {1}", getClientText(Text::GuildPointsHeld), UIHelper::GuildFigure(donateData.Points())));
    // Adds two sources: 30 points from donations and 12 from activity read as 42. Widening the
    // first term makes the sum 64-bit.
    todayPoints.SetText(
        Format("{0} {1}", getClientText(Text::GuildPointsToday),
               UIHelper::GuildFigure(std::int64_t{donateData.DailyDontate()} + donateData.ActivityPoints())));
    const std::int64_t cash = Client().GameModel().Cash(), gold = Client().RealGold();
    for (const LMDonateItem& item : donateItems)
        item.Show(cash, gold);
}

void GuildDonateUI::Donate(const LMDonateItem& item)
{
    if (!LMDonationInfo::Find(item.donateId))
        return;
    // Success redraws at once, so the costs are set against the cash and gold left; failure leaves
    // the figures alone.
    GameFlow::Instance().NET_LMDonate(item.donateId, Owned([this](bool success) {
                                          if (success)
                                              Refresh();
                                      }));
}

void GuildDonateUI::ShowRank()
{
    OpenDialog<GuildMembersDonateUI>("UI/GuildMembersDonateUI",
                                     Owned([](GuildMembersDonateUI& ranking) { ranking.Show(); }));
}

void GuildDonateUI::ShowHelp()
{
    GameUI::Instance().ShowMessage(getClientText(Text::GuideTitle), getClientText(Text::GuildDonateHelp),
                                   TextAlignment::Left, HelpWidth);
}

} // namespace velmor
