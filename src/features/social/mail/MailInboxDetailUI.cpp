/*
 * Shows a single mail with its texts and goods, and offers the buttons that fit its state.
 * ShowMail keeps the mail and the caller's two callbacks, which the receive and delete buttons run
 * later. Reply opens the composer, addressed to the mail's sender.
 */
#include "features/social/mail/MailInboxDetailUI.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "features/social/mail/MailSendMessageUI.h"
#include "features/social/mail/MailTexts.h"
#include "state/models/rewards/GiftPack.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/rewards/RewardRow.h"

namespace velmor {

VELMOR_CONTROLLER(MailInboxDetailUI);

// The mail must not be null, as it is read at once.
void MailInboxDetailUI::ShowMail(Ref<GiftPack> shown, Callback<> receive, Callback<> remove)
{
    onReceive = std::move(receive);
    onDelete = std::move(remove);
    gift = std::move(shown);
    // Decides whether the sender's own name or the system's is shown, and whether a reply is
    // offered.
    const bool hasSender = MailTexts::IsFromPlayer(*gift);
    const bool isEmpty = gift->IsEmptyGift();
    // A time above zero records that the goods were collected.
    const bool taken = gift->GotAt() > 0;

    title.SetText(MailTexts::Title(*gift));
    sender.SetText(hasSender
                       ? MailTexts::Sender(*gift)
                       : TextData::getClientText(Text::MailFrom, TextData::getClientText(Text::MailSystemSender)));
    date.SetText(MailTexts::Date(*gift));
    content.SetText(MailTexts::Body(*gift));
    objRewards.SetActive(!isEmpty);
    // Goods not yet taken would be lost with the mail.
    objDelete.SetActive(isEmpty || hasSender || taken);
    // With goods and a GotAt of 0 the button shows; once GotAt is set, or if there are no goods,
    // it is hidden.
    objReceive.SetActive(!isEmpty && !taken);
    objReply.SetActive(hasSender);
    if (isEmpty)
        return;
    // Cells are only added here and none are cleared, so this counts on a window that holds no
    // goods yet. Equipment is listed in full, while gems, items and resources first have to pass
    // IsReceived.
    for (const auto& [key, equipment] : gift->Equipments())
        equipmentSample.Add().Show(equipment, false, 0);
    for (const auto& [key, gem] : gift->Gems())
        if (IsReceived(gem->GemId(), gem->Quantity()))
            gemSample.Add().ShowGem(gem->GemId(), gem->Quantity(), false);
    for (const auto& [key, item] : gift->Items())
        if (IsReceived(item->Type(), item->Quantity()))
            itemSample.Add().ShowItem(item->Type(), item->Quantity(), false);
    for (const auto& [key, resource] : gift->Resources())
        if (IsReceived(resource->Type(), resource->Quantity()))
            resourceSample.Add().Show(resource->Type(), resource->Quantity(), false);
}

void MailInboxDetailUI::Receive()
{
    // The window does not close itself here or in Delete; what follows is left to the callback.
    onReceive();
}

void MailInboxDetailUI::Delete()
{
    onDelete();
}

void MailInboxDetailUI::Reply()
{
    // The composer's setup holds its own reference to the mail, independent of the member.
    const Ref<GiftPack> answered = gift;
    OpenDialog<MailSendMessageUI>(
        "UI/MailSendMessageUI", Owned([answered](MailSendMessageUI& compose) {
            // Copied into the send callback, so the target stays fixed while the letter is being
            // written.
            const std::string receiverId = answered->SenderId();
            compose.ShowReply(answered->Title(), receiverId, answered->Sender(),
                              compose.Owned([&compose, receiverId](const std::string& title, const std::string&,
                                                                   const std::string& body) {
                                  // The typed receiver is not the target: the letter answers its sender.
                                  SendMailAndClose(compose, receiverId, title, body);
                              }));
        }));
}

} // namespace velmor
