/*
 * Lists the downloaded packs when the tab is first shown and passes the chosen one to the store.
 * The packIds vector gives the order of the rows and nativePacks the pack for an id, so both are
 * filled from one reading. A purchase reports through callbacks owned by GameUI instead of this
 * tab, which is why they capture copies and never the tab itself.
 */
#include "features/shop/payment/PaymentTabNative.h"

#include "app/GameFlow.h"
#include "app/launch/WebContent.h"
#include "app/purchases/InAppPurchases.h"
#include "app/signin/FacebookAccount.h"
#include "data/text/TextData.h"
#include "features/shop/payment/PaymentPriceRow.h"
#include "state/PlayerSession.h"
#include "ui_common/GameUI.h"

namespace velmor {

VELMOR_CONTROLLER(PaymentTabNative);

namespace {

/// The purchase has been paid and announced whatever happens here, so a pack that cannot be priced is not logged.
void LogPurchase(const std::string& packId)
{
    GameFlow& flow = GameFlow::Instance();
    // Searches the raw list, so a pack that was left out of the sale can still supply its price.
    const std::string* pack = flow.Web().GetNativePacks().Find(LoggedPackId(packId));
    // An unknown id, a missing name and an unreadable price all end here without a log entry.
    if (const std::optional<float> price = pack ? PriceInUsd(NameOf(*pack)) : std::nullopt)
        flow.Facebook().LogPurchase(*price, "USD");
}

} // namespace

void PaymentTabNative::OnCreate()
{
    m_tableView.SetSource(*this, {.rowCount = [this] { return static_cast<int>(packIds.size()); },
                                  .fillRow =
                                      [this](int index) {
                                          PaymentPriceRow& row = m_tableView.Dequeue<PaymentPriceRow>();
                                          // This also stores the index in the row, which BuyPack
                                          // reads later.
                                          row.ShowPirce(index, nativePacks.At(packIds.at(index)));
                                          // Set replaces the handler of a row that is used again,
                                          // and the row's index is read only at the click.
                                          row.ButtonBuy.OnClick().Set(Owned([this, &row] { BuyPack(row); }));
                                      }});
}

void PaymentTabNative::OnSwitch(bool active)
{
    // The order of the test matters: a call with false must not mark the list as built.
    if (active && !std::exchange(isBuilt, true))
        BuildList();
}

void PaymentTabNative::BuildList()
{
    nativePacks = OrderedMap<std::string, NativePack>();
    packIds.clear();
    for (const NativePack& pack : ReadNativePacks(GameFlow::Instance().Web().GetNativePacks())) {
        // The keys of the downloaded list are unique, so no row appears twice.
        packIds.push_back(pack.Id);
        nativePacks.Set(pack.Id, pack);
    }
    m_tableView.ReloadData();
    objIAPNotice.SetActive(PlayerSession::Current().IsBanIAP);
}

void PaymentTabNative::BuyPack(const PaymentPriceRow& row)
{
    // Copied, since the callbacks need the id after the row may have changed or gone.
    const std::string packId = packIds.at(row.Index);
    GameUI& ui = GameUI::Instance();
    ui.ShowLoading(TextData::getClientText(Text::OpeningStore), false, true);
    // The outcome is the game's to show: it may come after the window has gone.
    const auto onSuccess = [packId, title = storeTitle] {
        GameUI& shown = GameUI::Instance();
        // The message waits until the loading screen is hidden, but the log entry below does not
        // depend on it.
        shown.HideLoading(shown.Owned(
            [title] { GameUI::Instance().ShowMessage(title, TextData::getClientText(Text::PurchaseComplete)); }));
        LogPurchase(packId);
    };
    const auto onError = [](const std::string& text) {
        GameUI& shown = GameUI::Instance();
        shown.HideLoading(
            shown.Owned([text] { GameUI::Instance().ShowMessage(TextData::getClientText(Text::Notice), text); }));
    };
    // Replaces the text about opening the store once verification starts; success or failure then
    // hides it.
    const auto onStartVerify = [] {
        GameUI::Instance().ShowLoading(TextData::getClientText(Text::VerifyingPurchase), false, false);
    };
    GameFlow::Instance().Purchases().BuyPack(packId, ui.Owned(onSuccess), ui.Owned(onError), ui.Owned(onStartVerify));
}

} // namespace velmor
