/*
 * Encodes mail boxes, gift packs and the relations element. The inbox and the letters share one
 * layout and differ only in their child key and source. GiftPackOf adds goods to fields that the
 * caller has begun, so the same code serves mails here and quest packs elsewhere.
 */
#include "data/ids/RewardKind.h"
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"

namespace velmor::sandbox {

namespace {

FBEncode MailBox(int childKey, const std::map<int, Mail>& box)
{
    std::vector<FBEncode> mails;
    for (const auto& [id, mail] : box) {
        // A removed mail stays in the box as a marker and is sent as a removal, with none of its
        // content.
        if (mail.Removed) {
            mails.push_back(MapElement(id, SyncMapHeader::REMOVE));
            continue;
        }
        // The mail's fields are passed in and the goods added to them, so a mail must not use keys
        // 10, 11, 12 or 14 itself.
        mails.push_back(GiftPackOf(mail.Gifts, MapElement(id)
                                                   .addLong(0, mail.SentAt)
                                                   .addLong(1, mail.GotAt)
                                                   .addLong(2, mail.ExpireAt)
                                                   .addInt(3, id)
                                                   .addString(5, mail.Title)
                                                   .addString(6, mail.Text)
                                                   .addBoolean(7, mail.IsNew)
                                                   .addString(8, mail.SenderId)
                                                   .addString(9, mail.Sender)));
    }
    return SyncElement(childKey).addArrayObject(0, mails);
}

} // namespace

FBEncode GiftPackOf(const Rewards& rewards, FBEncode fields)
{
    std::map<int, FBEncode::Entries<std::vector<int>>> cells;
    for (const std::vector<int>& reward : rewards) {
        // Goods are grouped by kind and numbered from 0 within each: two items and a gem become
        // items 0 and 1 and gem 0. A reward needs a kind, an id and an amount unless it is
        // equipment, which MakePiece builds; a shorter one throws.
        auto& ofKind = cells[reward.at(0)];
        const int index = static_cast<int>(ofKind.size());
        const bool isPiece = reward.front() == RewardKind::Equipment;
        ofKind.emplace_back(index, isPiece ? MakePiece(index, reward) : std::vector{reward.at(1), reward.at(2)});
    }
    // Indexing creates a missing kind, so all four keys are written even when empty. Rewards of
    // other kinds are grouped above but not sent.
    return fields.addMapArrayInt(10, cells[RewardKind::Resource])
        .addMapArrayInt(11, cells[RewardKind::Item])
        .addMapArrayInt(12, cells[RewardKind::Equipment])
        .addMapArrayInt(14, cells[RewardKind::Gem]);
}

FBEncode RelationsElement(const Role& role)
{
    const int coins = static_cast<int>(role.Amount(ResourceType::GuildCoin));
    FBEncode element = SyncElement(ClientModel::PROP_COMMUNICATION)
                           .addInt(1, role.GuildId)
                           .addArrayInt(2, role.Guild.Asked)
                           .addArrayInt(15, {role.Guild.Points, coins, 0, role.Guild.DonatedToday, 0})
                           .addMapInt(16, {role.Guild.BoughtToday.begin(), role.Guild.BoughtToday.end()});
    return AddRelations(element, role.Social);
}

FBEncode InboxElement(const Role& role)
{
    return MailBox(ClientModel::PROP_INBOX, role.Inbox);
}

FBEncode LettersElement(const Role& role)
{
    return MailBox(ClientModel::PROP_MSG, role.Letters);
}

} // namespace velmor::sandbox
