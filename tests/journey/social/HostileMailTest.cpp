/*
 * Pushes mail records with absent, extreme or markup-laden fields into a player's two boxes and
 * checks that the mailbox still counts, draws and opens them. SpoiltMail keeps unset fields out of
 * its encoding, SpoiltBox pairs a set of such mails with the count expected on screen, and the
 * fixture turns them into a sync message the client did not ask for. The parameterized test first
 * empties the boxes of new roles, so that the pushed mails alone make up the count, then walks the
 * first rows of both tabs. A second test uses the ordinary starting mail and removes one while it
 * is open.
 */
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "state/models/ClientModel.h"
#include "state/models/social/InboxModel.h"
#include "support/ui/Journey.h"

#include <climits>

namespace velmor {
namespace {

// The bar inside the link tag matters as much as the tags, because a bar in a title also sets off
// the reply count. The last tag is left unclosed on purpose of the text itself: nothing ends it
// before the string does.
constexpr const char* Markup = R"(<color=red>x</color> <link="9|x">y</link> <sprite=3> <b>z)";

/// A mail as a server that checks nothing could sync it. Only what is set is written.
struct SpoiltMail {
    // Must differ between the mails of one box, since the id also keys the record.
    int Id = 1;
    // An empty optional and a zero are different cases: CreateAt = 0 is written as 0, while an
    // unset CreateAt leaves field 0 out of the record. The designated initializers below must
    // follow this order of declaration.
    std::optional<int64_t> CreateAt, GotAt, ExpireAt;
    std::optional<std::string> Title, Text, Sender, SenderId;
    std::optional<bool> IsNew;
    sandbox::Rewards Goods;

    // Builds the record field by field and hands it to GiftPackOf together with the goods. The
    // numbers are the keys on the wire, so a changed number sends the value as another field.
    FBEncode Encoded() const
    {
        // The id goes in twice, to MapElement and as field 3, and is the one value that is written
        // without a check.
        FBEncode fields = MapElement(Id).addInt(3, Id);
        if (CreateAt)
            fields.addLong(0, *CreateAt);
        if (GotAt)
            fields.addLong(1, *GotAt);
        if (ExpireAt)
            fields.addLong(2, *ExpireAt);
        if (Title)
            fields.addString(5, *Title);
        if (Text)
            fields.addString(6, *Text);
        if (IsNew)
            fields.addBoolean(7, *IsNew);
        if (SenderId)
            fields.addString(8, *SenderId);
        if (Sender)
            fields.addString(9, *Sender);
        // Goods are passed on even when the list is empty, so a mail without goods takes the same
        // path as one with them.
        return sandbox::GiftPackOf(Goods, fields);
    }
};

struct SpoiltBox {
    // Also becomes part of the screenshot names, so it has to be distinct and fit for a file name.
    const char* Name;
    std::vector<SpoiltMail> Mails;
    /// What the count reads once the tab shows them.
    const char* Count;
};

// GoogleTest finds this through the namespace of SpoiltBox, so it has to stay beside the type. A
// failing case then prints its name and not the raw bytes of the struct.
void PrintTo(const SpoiltBox& box, std::ostream* out)
{
    *out << box.Name;
}

// Numbers the mails from 1 to count; a count of 0 gives an empty box. Even ids are unread and odd
// ones carry an explicit false, so Many(4) has mails 2 and 4 unread.
std::vector<SpoiltMail> Many(int count)
{
    std::vector<SpoiltMail> mails;
    for (int id = 1; id <= count; ++id)
        mails.push_back({.Id = id, .CreateAt = id, .Title = Format("Mail {0}", id), .IsNew = id % 2 == 0});
    return mails;
}

// Takes a piece of text and not a char, because one letter may be several bytes: "Ằ" is three in
// UTF-8, so 50 of them make 150 bytes but 50 characters.
std::string Repeated(std::string_view piece, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += piece;
    return repeated;
}

// Serves both TEST_P and TEST_F. GetParam has a value only in the parameterized tests, so
// TapThroughRows, which reads it, must not be called from a TEST_F.
class HostileMail : public Journey, public testing::WithParamInterface<SpoiltBox> {
protected:
    // The box is one of the ClientModel property numbers. The mails become field 0 of one sync
    // element, sent under RoleLoad with no request before it.
    void Push(int box, const std::vector<SpoiltMail>& mails)
    {
        std::vector<FBEncode> records;
        for (const SpoiltMail& mail : mails)
            records.push_back(mail.Encoded());
        server.Push(Command::RoleLoad, FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA,
                                                                 {SyncElement(box).addArrayObject(0, records)}));
    }

    // Does nothing but wait when no message is up, so it may follow any tap, refused or not.
    void DismissRefusal()
    {
        if (ui.Shows("MessageUI"))
            TapToLeave("MessageUI", "buttonConfirm");
        ui.Wait(0.5);
    }

    /// Opens the first rows and every button that their detail offers, then closes what opened.
    void TapThroughRows(std::string_view tab)
    {
        // Four rows are enough to reach every mail of the small cases and keep the 5,000 mail case
        // short. The first missing row ends the walk.
        for (int row = 0; row < 4; ++row) {
            const std::string cell = Format("MailBoxUI/{0}/MailCell[{1}]", tab, row);
            if (!ui.Shows(cell))
                break;
            ui.Tap(cell + "/buttonOpen");
            ui.Wait(1);
            // The server knows none of these mails: its refusal comes first, and the mail opens all the same.
            DismissRefusal();
            if (row == 0)
                ui.Shot(Format("social/hostile/mail-{0}-{1}", GetParam().Name, tab));
            ui.ExpectTidy(cell);
            if (ui.Shows("MailInboxDetailUI/objRewards")) {
                EXPECT_THAT(ui.Read("MailInboxDetailUI/objRewards"), testing::Not(testing::HasSubstr("-")))
                    << "no good is counted below 1";
            }
            // Which buttons show depends on the mail, so absent ones are passed over. Receiving
            // comes before deleting, since a mail still holding goods does not offer its deletion.
            for (const char* button : {"objReceive", "objDelete", "objReply"}) {
                const std::string path = Format("MailInboxDetailUI/{0}", button);
                if (!ui.Shows(path))
                    continue;
                ui.Tap(path);
                ui.Wait(1);
                ui.ExpectTidy(path);
                DismissRefusal();
                if (ui.Shows("MailSendMessageUI"))
                    TapToLeave("MailSendMessageUI");
                // A tap may have closed the detail, and the remaining buttons went with it.
                if (!ui.Shows("MailInboxDetailUI"))
                    break;
            }
            // The detail has to be gone before the next row is tapped.
            if (ui.Shows("MailInboxDetailUI"))
                TapToLeave("MailInboxDetailUI");
        }
    }
};

// Whatever the boxes hold, the mailbox opens, counts, draws every row in its box and opens each mail.
TEST_P(HostileMail, TheMailboxStaysWholeAndFallsForNothing)
{
    // Applies to roles founded afterwards, so it has to come before EnterHome. Without it the
    // starting mails would be added to the expected counts.
    server.EditNewRoles([](sandbox::Role& role) {
        role.Inbox.clear();
        role.Letters.clear();
    });
    EnterHome();
    Push(ClientModel::PROP_INBOX, GetParam().Mails);
    Push(ClientModel::PROP_MSG, GetParam().Mails);
    ui.Wait(0.5);
    TapToOpen("HomeMenu/buttonMail", "MailBoxUI");
    ui.Wait(0.5);
    ui.Shot(Format("social/hostile/mail-{0}", GetParam().Name));
    ui.ExpectTidy("the court's box");
    // The count belongs to the tab the mailbox opens on. It can be lower than the number pushed,
    // as mails that have run out are left out.
    EXPECT_EQ(ui.Read("MailBoxUI/totalMails"), GetParam().Count);
    TapThroughRows("tabAll");
    ui.Tap("MailBoxUI/toggleMessage");
    ui.Wait(0.5);
    ui.ExpectTidy("the letters' box");
    TapThroughRows("tabMessage");
    for (const MsgDecode& sent : server.Received(Command::SendMail))
        EXPECT_FALSE(sent.getString(0).empty()) << "a reply has someone to go to";
}

// The mail shown goes from the box while it is open, and answers come that nobody asked for.
TEST_F(HostileMail, AMailThatGoesWhileOpenClosesOnItsRefusal)
{
    // The starting box holds three mails, and row 1 is the mail with id 2, the one removed below.
    EnterHome();
    TapToOpen("HomeMenu/buttonMail", "MailBoxUI");
    TapToOpen("MailBoxUI/tabAll/MailCell[1]/buttonOpen", "MailInboxDetailUI");
    server.Edit([](sandbox::Role& role) { role.Inbox.at(2).Removed = true; });
    for (const Command unasked : {Command::ReadMail, Command::RemoveMail, Command::MailReward, Command::SendMail})
        server.Push(unasked, FBEncode().addInt(0, 2));
    ui.Wait(1);
    // Three starting mails less the removed one leave 2; the four unasked answers, which also name
    // id 2, must not take away another.
    EXPECT_EQ(Client().MailInbox().Inbox().Count(), 2);
    ui.Tap("MailInboxDetailUI/objReceive");
    ui.WaitFor("MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "That mail is gone. (1)");
    TapToLeave("MessageUI", "buttonConfirm");
    // The detail is still open up to here and closes once the refusal has been confirmed.
    ui.WaitUntilGone("MailInboxDetailUI");
    EXPECT_EQ(ui.Read("MailBoxUI/totalMails"), "2/50");
    ui.ExpectTidy("the mailbox");
}

// TimesAtTheEnds pushes three mails but expects "2/50": mail 2 ran out at time 1, mail 1 runs out
// at INT64_MAX and mail 3 has no end. "Long|2147483647" carries the largest int as its reply
// count, so the count of an answer to it would no longer fit in an int. PastItsCapacity expects
// the number before the slash to go past the 50 behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileMail,
    testing::Values(
        SpoiltBox{"BareRecords", {{.Id = 1}, {.Id = 2, .IsNew = true}, {.Id = 3, .SenderId = "77"}}, "3/50"},
        SpoiltBox{"MarkupEverywhere",
                  {{.Id = 1, .CreateAt = 5, .Title = Markup, .Text = Markup, .Sender = Markup, .SenderId = Markup},
                   {.Id = 2, .Title = std::string(Markup) + "|99999999999", .Sender = Markup},
                   {.Id = 3, .Title = "|", .SenderId = "77", .IsNew = true},
                   {.Id = 4, .Title = "Long|2147483647", .SenderId = "77"}},
                  "4/50"},
        SpoiltBox{"TimesAtTheEnds",
                  {{.Id = 1, .CreateAt = INT64_MAX, .ExpireAt = INT64_MAX},
                   {.Id = 2, .CreateAt = 0, .GotAt = 1, .ExpireAt = 1},
                   {.Id = 3,
                    .CreateAt = INT64_MAX / 2,
                    .GotAt = INT64_MAX,
                    .Goods = {{RewardKind::Item, ItemId::HoaCuong, 2}}}},
                  "2/50"},
        SpoiltBox{"UnknownOrSpoiltGoods",
                  {{.Id = 1,
                    .Title = "Goods",
                    .Goods = {{RewardKind::Item, 99'999, 3},
                              {RewardKind::Item, ItemId::HoaCuong, -7},
                              {RewardKind::Resource, 77, INT_MAX},
                              {RewardKind::Resource, ResourceType::Food, INT_MIN},
                              {RewardKind::Gem, 99'999, 1},
                              {RewardKind::Equipment, 99'999, 3, 1, 1}}}},
                  "1/50"},
        // The composer takes 50 characters, and nothing makes a player put a space among them.
        SpoiltBox{"UnbrokenTitles",
                  {{.Id = 1, .Title = std::string(50, 'W'), .SenderId = "77"},
                   {.Id = 2, .Title = Repeated("Ằ", 50), .Sender = Repeated("M", 40)}},
                  "2/50"},
        SpoiltBox{"PastItsCapacity", Many(5'000), "5000/50"}));

} // namespace
} // namespace velmor
