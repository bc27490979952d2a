/*
 * Plays through the mailbox as a player would: reading, receiving, deleting, writing and answering
 * mail, and reading the news. The tests act on the interface, then compare three places: the
 * screen, the requests the sandbox server received and the client's own models. Letters between
 * players need a second client, the Correspondent, which joins the same server before the player
 * signs in. Clock, link and refusals are steered through the sandbox, and what concerns the next
 * request has to be set before the tap that sends it. The last suite repeats the main screens on a
 * range of displays.
 */
#include "Correspondent.h"
#include "app/launch/WebContent.h"
#include "app/states/GameState.h"
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/text/TextData.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "features/battle/attack/FightingUI.h"
#include "sandbox/world/MailWorld.h"
#include "sandbox/world/World.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/InboxModel.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"
#include "ui_common/text/StockText.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// The starting mail, as the list orders it: the one that runs out first, then the newest first.
constexpr const char* MarketDay = "MailBoxUI/tabAll/MailCell[0]";
// Names a place in the list and not a mail, so it holds only while no mail above it has gone. The
// mail here has the id 2.
constexpr const char* Tribute = "MailBoxUI/tabAll/MailCell[1]";
// The mail with the id 1, already read at the start and without goods, so it can be ticked at
// once.
constexpr const char* Charter = "MailBoxUI/tabAll/MailCell[2]";

// Keeps the paths of the mailbox in a few helpers, so the tests name a tab, a row and a field.
class MailJourney : public Journey {
protected:
    // Needs the home screen. The short wait lets the list settle before its rows are read.
    void OpenMailBox()
    {
        TapToOpen("HomeMenu/buttonMail", "MailBoxUI");
        ui.Wait(0.3);
    }

    // Takes the name of the toggle, such as "toggleMessage", which differs from the name of the
    // tab it shows, "tabMessage".
    void ShowTab(const char* toggle)
    {
        ui.Tap(Format("MailBoxUI/{0}", toggle));
        ui.Wait(0.3);
    }

    // Rows count from 0 in the order shown, so Read("tabAll", 0, "title") gives the title of the
    // topmost mail.
    std::string Read(std::string_view tab, int row, std::string_view field)
    {
        return ui.Read(Format("MailBoxUI/{0}/MailCell[{1}]/{2}", tab, row, field));
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("social/mail-{0}", name)); }

    /// Founds a role beside the other player's and opens a new letter.
    void ComposeBeside(Correspondent& other)
    {
        // The caller must have launched to the login and built the other client already. The other
        // joins first, so its mailbox exists before the player can write to it.
        other.Join("Wren");
        SignInAndCreateRole(1);
        OpenMailBox();
        TapToOpen("MailBoxUI/buttonNewMessage", "MailSendMessageUI");
    }
};

// Follows one mail with goods from the list through reading and receiving to the food shown at
// home.
TEST_F(MailJourney, TheCourtsMailIsListedReadAndItsGoodsReachTheHomeBar)
{
    EnterHome();
    EXPECT_TRUE(ui.Shows("HomeMenu/buttonMail/badge")) << "unread mail and news";
    OpenMailBox();
    Shot("inbox");
    EXPECT_EQ(ui.Read("MailBoxUI/totalMails"), "3/50");
    EXPECT_TRUE(ui.Shows("MailBoxUI/objNotifyAll"));
    EXPECT_TRUE(ui.Shows("MailBoxUI/objNotifyMsg"));
    EXPECT_TRUE(ui.Shows("MailBoxUI/objNotifyNews"));
    EXPECT_EQ(Read("tabAll", 0, "title"), "Market day");
    // The prefix stops before the seconds, which run on while the test does.
    EXPECT_THAT(Read("tabAll", 0, "deleteTimer"), testing::StartsWith("Deleted in 0:39:"));
    EXPECT_EQ(Read("tabAll", 1, "title"), "Harvest tribute");
    EXPECT_EQ(Read("tabAll", 1, "sender"), "From: The Chancellery");
    EXPECT_EQ(Read("tabAll", 2, "title"), "Your charter");
    EXPECT_FALSE(ui.Shows(Format("{0}/objTimer", Charter))) << "a mail that keeps has no countdown";
    EXPECT_TRUE(ui.Shows(Format("{0}/objReward", Tribute)));
    EXPECT_FALSE(ui.Shows(Format("{0}/toggleSelected", Tribute))) << "goods not taken cannot be deleted with it";
    EXPECT_TRUE(ui.Shows(Format("{0}/toggleSelected", Charter)));

    // An unread mail is marked read on the way, with no overlay, and opens when the answer comes.
    server.DelayNext(1);
    ui.Tap(Format("{0}/buttonOpen", Tribute));
    // Three steps are far less than the delay set for the answer, so the client is caught while it
    // is still waiting.
    ui.Step(3);
    EXPECT_FALSE(ui.Shows("LoadingUI"));
    ui.WaitFor("MailInboxDetailUI/objReceive");
    // Asserted and not merely expected, because back() on an empty list would be undefined.
    ASSERT_EQ(server.Received(Command::ReadMail).size(), 1u);
    EXPECT_EQ(server.Received(Command::ReadMail).back().getInt(0), 2);
    EXPECT_TRUE(server.Received(Command::ReadMail).back().getBoolean(1)) << "from the court's box";
    EXPECT_EQ(ui.Read("MailInboxDetailUI/title"), "Harvest tribute");
    // The row signs this mail as The Chancellery and the detail as The Court; both texts are meant
    // to be there.
    EXPECT_EQ(ui.Read("MailInboxDetailUI/sender"), "From: The Court");
    EXPECT_FALSE(ui.Shows("MailInboxDetailUI/objDelete")) << "the goods come first";
    EXPECT_FALSE(ui.Shows("MailInboxDetailUI/objReply")) << "nobody to answer";
    // The goods are one resource and one item, and each kind has a cell of its own.
    EXPECT_EQ(ui.FindAll("MailInboxDetailUI/GiftResourceCell").size(), 1u);
    EXPECT_EQ(ui.FindAll("MailInboxDetailUI/InventoryItemCell").size(), 1u);
    Shot("detail-goods");

    // Read before the goods are taken, so the test does not depend on how much food a new role
    // starts with.
    const int64_t food = Client().GetResourceAvailable(ResourceType::Food);
    // Receiving closes the detail by itself, so the button that takes the goods is also the way
    // out.
    TapToLeave("MailInboxDetailUI", "objReceive");
    EXPECT_THAT(LastSent(Command::MailReward, 1), ElementsAre(2));
    // The model has the 5,000 food as soon as the detail is gone; the bar at home is looked at
    // separately below.
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Food), food + 5'000);
    EXPECT_FALSE(ui.Shows(Format("{0}/objReward", Tribute)));
    EXPECT_TRUE(ui.Shows(Format("{0}/toggleSelected", Tribute))) << "emptied, it may go";

    // Reopened, it can be deleted and no longer received.
    TapToOpen(Format("{0}/buttonOpen", Tribute), "MailInboxDetailUI");
    EXPECT_TRUE(ui.Shows("MailInboxDetailUI/objDelete"));
    EXPECT_FALSE(ui.Shows("MailInboxDetailUI/objReceive"));
    // Still one request after the second opening, as the first had already marked the mail as
    // read.
    EXPECT_EQ(server.Received(Command::ReadMail).size(), 1u) << "a read mail is not read again";
    TapToLeave("MailInboxDetailUI");
    TapToLeave("MailBoxUI");
    // The bar shortens large amounts, so the expected text goes through the same StockText. It is
    // waited for because the bar need not follow in the same frame.
    ui.WaitUntil([&] { return ui.Read("HomeUI/foodBar/amount") == UIHelper::StockText(food + 5'000); },
                 "the home bar shows the food");
}

// Deletes a read mail, then an unread one through cancel, refusal and consent, so the count goes
// from 3 to 2 to 1.
TEST_F(MailJourney, DeletingAsksFirstOnlyForUnreadMail)
{
    EnterHome();
    OpenMailBox();
    ui.Tap(Format("{0}/toggleSelected", Charter));
    EXPECT_TRUE(ui.Shows("MailBoxUI/objDelete"));
    ui.Tap("MailBoxUI/objDelete");
    // The request itself is waited for, which makes the missing question below a real finding and
    // not a matter of looking too early.
    ui.WaitUntil([&] { return !server.Received(Command::RemoveMail).empty(); }, "the read mail is deleted at once");
    EXPECT_FALSE(ui.Shows("MessageActionUI"));
    EXPECT_EQ(server.Received(Command::RemoveMail).back().getArrayInt(0), std::vector{1});
    ui.WaitUntil([&] { return ui.Read("MailBoxUI/totalMails") == "2/50"; }, "the list forgets it");
    EXPECT_FALSE(ui.Shows("MailBoxUI/objDelete")) << "nothing ticked is left";

    // This mail is unread and sits above the deleted one, so its path still holds.
    ui.Tap(Format("{0}/toggleSelected", MarketDay));
    TapToOpen("MailBoxUI/objDelete", "MessageActionUI");
    EXPECT_EQ(ui.Read("MessageActionUI/textMessage"),
              "Some of the chosen mails have not been read yet. Delete them all the same?");
    Shot("delete-unread");
    TapToLeave("MessageActionUI", "btnCancel");
    EXPECT_EQ(server.Received(Command::RemoveMail).size(), 1u) << "cancel sends nothing";

    TapToOpen("MailBoxUI/objDelete", "MessageActionUI");
    // Set once the question is open, so that the refusal meets the deletion and no earlier
    // request.
    server.RefuseNext(3, "The archive is locked.");
    ui.Tap("MessageActionUI/btnActions[0]");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("MessageActionUI")) << "a refusal leaves the question";
    // The same question is answered again without being reopened, and this time the server agrees.
    TapToLeave("MessageActionUI", "btnActions[0]");
    // The id 4 is the market day mail; the ids sent are those of the mails and have nothing to do
    // with their rows.
    EXPECT_EQ(server.Received(Command::RemoveMail).back().getArrayInt(0), std::vector{4});
    EXPECT_TRUE(server.Received(Command::RemoveMail).back().getBoolean(1));
    ui.WaitUntil([&] { return ui.Read("MailBoxUI/totalMails") == "1/50"; }, "the unread mail goes");
}

// Separates the countdown, which runs by itself, from the list, which drops a mail that has run
// out only when it is built anew.
TEST_F(MailJourney, AMailThatRunsOutKeepsItsRowUntilTheListIsReadAgain)
{
    EnterHome();
    SettleTheWars();
    OpenMailBox();
    // Jumps to two seconds before the end and then waits three, so the mail is past its time by
    // about one second. The countdown must stop at 0:00:00 and not go below it.
    ui.Skip(sandbox::ExpiringMailSeconds - 2);
    ui.Wait(3);
    EXPECT_EQ(Read("tabAll", 0, "deleteTimer"), "Deleted in 0:00:00");
    EXPECT_EQ(ui.Read("MailBoxUI/totalMails"), "3/50");
    // Leaves the tab and comes back, which on its own must not rebuild the list.
    ShowTab("toggleMessage");
    ShowTab("toggleAll");
    EXPECT_EQ(ui.Read("MailBoxUI/totalMails"), "3/50") << "nothing changed in the box, so no reload";
    TapToLeave("MailBoxUI");
    // Closing and opening the mailbox does rebuild it: the count falls to 2 and the tribute moves
    // up to row 0.
    OpenMailBox();
    EXPECT_EQ(ui.Read("MailBoxUI/totalMails"), "2/50");
    EXPECT_EQ(Read("tabAll", 0, "title"), "Harvest tribute");
}

// Covers two kinds of refusal: those the composer makes itself, which send nothing, and one from
// the server, which comes after the letter was sent.
TEST_F(MailJourney, TheComposerRefusesAnEmptyReceiverOrTextAndNamesAnUntitledLetter)
{
    LaunchToLogin();
    Correspondent other(services.Clock(), server, ui);
    ComposeBeside(other);
    Shot("compose");

    // The receiver is a string and not a literal, since the other player's id is known only at run
    // time.
    struct Case {
        const char* what;
        std::string receiver;
        std::string content;
        const char* refusal;
    };
    // The order matters. The second case leaves the other player's id in the receiver field, and
    // the letter sent further down relies on it, as only the text is typed again.
    for (const Case& refused :
         {Case{"no receiver", "", "Hello", "Enter the id of the player who should receive the letter."},
          Case{"no text", other.UserId(), "", "Write something before you send it."}}) {
        SCOPED_TRACE(refused.what);
        ui.Type("MailSendMessageUI/inputReceiver", refused.receiver);
        ui.Type("MailSendMessageUI/inputContent", refused.content);
        ui.Tap("MailSendMessageUI/buttonSend");
        ui.WaitFor("MessageUI");
        EXPECT_EQ(ui.Read("MessageUI/textMessage"), refused.refusal);
        TapToLeave("MessageUI", "buttonConfirm");
        // Nothing may have reached the server, so the refusal came from the client alone.
        EXPECT_TRUE(server.Received(Command::SendMail).empty());
        EXPECT_EQ(ui.Read("MailSendMessageUI/inputContent"), refused.content) << "the text stays";
    }

    // From here the fields are valid, so the letter passes the composer's own checks and is turned
    // down by the server.
    server.RefuseNext(4, "The courier is away.");
    ui.Type("MailSendMessageUI/inputContent", "Meet at the ford.");
    ui.Tap("MailSendMessageUI/buttonSend");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(ui.Read("MailSendMessageUI/inputContent"), "Meet at the ford.") << "a refusal keeps the letter";

    // The same button again, now without a refusal waiting; the composer closes only because the
    // server took the letter.
    TapToLeave("MailSendMessageUI", "buttonSend");
    // Field 0 is the receiver, field 1 the title and field 2 the text. The title was never typed,
    // so the composer has put its own in.
    const MsgDecode sent = server.Received(Command::SendMail).back();
    EXPECT_EQ(sent.getString(0), other.UserId());
    EXPECT_EQ(sent.getString(1), "(No title)");
    EXPECT_EQ(sent.getString(2), "Meet at the ford.");
    // Two and not one, because a new role already has a letter in this box.
    other.WaitUntil([&] { return other.Client().MailMsg().Inbox().Count() == 2; }, "the letter arrives");
    // The newest letter comes first, so front() is the one just sent.
    const Ref<GiftPack> letter = other.Client().MailMsg().ListedMails(Client().ServerNow()).front();
    EXPECT_EQ(letter->Sender(), RoleName);
    EXPECT_EQ(letter->SenderId(), Client().IndexModel().UserId());
    EXPECT_TRUE(letter->IsNew());
}

// The client cannot know whether a letter reached the server when the answer is lost, so it may
// neither claim success nor send it again by itself.
TEST_F(MailJourney, ALetterSentAsTheLinkDropsMayHaveGoneAndItsTextStaysForThePlayerToJudge)
{
    LaunchToLogin();
    Correspondent other(services.Clock(), server, ui);
    ComposeBeside(other);
    ui.Type("MailSendMessageUI/inputReceiver", other.UserId());
    ui.Type("MailSendMessageUI/inputContent", "Meet at the ford.");
    // Takes effect at the next request, so the link must not be used between this line and the tap
    // on send.
    server.DropLinkAtNext();
    ui.Tap("MailSendMessageUI/buttonSend");
    // The two messages have to come in this order, and the first must be confirmed before the
    // second is waited for.
    for (const Text said : {Text::ConnectionLost, Text::MailMayHaveGone}) {
        const std::string text = TextData::getClientText(said);
        ui.WaitUntil([&] { return ui.ShowsText(text); }, text);
        if (said == Text::MailMayHaveGone)
            Shot("compose-may-have-gone");
        ui.Tap("MessageUI/buttonConfirm");
        ui.Wait(0.3);
    }
    EXPECT_TRUE(ui.Shows("MailSendMessageUI"));
    EXPECT_EQ(ui.Read("MailSendMessageUI/inputContent"), "Meet at the ford.");
    // Exactly one request: the client came back from the lost link without repeating the letter,
    // which would have reached the other player twice.
    EXPECT_EQ(server.Received(Command::SendMail).size(), 1u);
    // In this run the letter did arrive, so a second try by the player would be a duplicate; hence
    // the text is kept and the choice left to them.
    other.WaitUntil([&] { return other.Client().MailMsg().Inbox().Count() == 2; }, "the letter that went");
}

// Follows the count that travels in the title. It is stored behind a bar and shown in brackets, so
// "Truce?|1" reads "Truce?(1)", and an answer to it goes out as "Truce?|2".
TEST_F(MailJourney, RepliesBetweenTwoPlayersCountUp)
{
    LaunchToLogin();
    Correspondent other(services.Clock(), server, ui);
    other.Join("Wren");
    SignInAndCreateRole(1);
    const std::string me = Client().IndexModel().UserId();
    // Their client writes the counts as ours does.
    ASSERT_TRUE(other.SendMail(me, "Truce?|1", "Shall we stop?"));
    OpenMailBox();
    ShowTab("toggleMessage");
    // Their letter comes by itself while the tab is open, and makes two with the one a new role
    // has.
    ui.WaitUntil([&] { return ui.Read("MailBoxUI/totalMails") == "2/50"; }, "their letter arrives");
    EXPECT_EQ(Read("tabMessage", 0, "title"), "Truce?(1)");
    EXPECT_EQ(Read("tabMessage", 0, "sender"), "From: Wren");

    TapToOpen("MailBoxUI/tabMessage/MailCell[0]/buttonOpen", "MailInboxDetailUI");
    // The flag tells the two boxes apart, true for the court's and false for the letters, since
    // ids are given in each box.
    EXPECT_EQ(server.Received(Command::ReadMail).back().getBoolean(1), false) << "from the letters' box";
    EXPECT_TRUE(ui.Shows("MailInboxDetailUI/objReply"));
    EXPECT_TRUE(ui.Shows("MailInboxDetailUI/objDelete"));
    EXPECT_FALSE(ui.Shows("MailInboxDetailUI/objReceive"));
    EXPECT_FALSE(ui.Shows("MailInboxDetailUI/objRewards"));
    TapToOpen("MailInboxDetailUI/objReply", "MailSendMessageUI");
    // The name in brackets is for the player to see; the request further down must carry the bare
    // id.
    EXPECT_EQ(ui.Read("MailSendMessageUI/inputReceiver"), Format("{0}(Wren)", other.UserId()));
    EXPECT_FALSE(Input(ui.Find("MailSendMessageUI/inputReceiver")).IsInteractable()) << "a reply goes to its sender";
    // Title and count are shown apart: the bar and the old 1 are cut off the title, and the count
    // beside it is already one higher.
    EXPECT_EQ(ui.Read("MailSendMessageUI/inputTitle"), "Truce?");
    EXPECT_EQ(ui.Read("MailSendMessageUI/textReplyCount"), "(2)");
    Shot("reply");
    ui.Type("MailSendMessageUI/inputContent", "Until spring.");
    TapToLeave("MailSendMessageUI", "buttonSend");
    EXPECT_EQ(server.Received(Command::SendMail).back().getString(0), other.UserId());
    // On sending, the two parts are joined again with a bar, so the other client can count on from
    // 2.
    EXPECT_EQ(server.Received(Command::SendMail).back().getString(1), "Truce?|2");
    EXPECT_TRUE(ui.Shows("MailInboxDetailUI")) << "the letter answered stays open";

    other.WaitUntil([&] { return other.Client().MailMsg().Inbox().Count() == 2; }, "our answer arrives");
    const Ref<GiftPack> answer = other.Client().MailMsg().ListedMails(Client().ServerNow()).front();
    // The model keeps the title as it was sent; the brackets are made only for display.
    EXPECT_EQ(answer->Title(), "Truce?|2");
    ASSERT_TRUE(other.SendMail(me, "Truce?|3", "Agreed."));
    TapToLeave("MailInboxDetailUI");
    ui.WaitUntil([&] { return ui.Read("MailBoxUI/totalMails") == "3/50"; }, "their second answer arrives");
    EXPECT_EQ(Read("tabMessage", 0, "title"), "Truce?(3)");
}

// A second way into the composer, from the profile of an opponent, where the receiver is fixed as
// it is for a reply.
TEST_F(MailJourney, ARivalsProfileWritesToThatRivalAlone)
{
    EnterHome();
    ui.Tap("HomeUI/buttonFighting");
    WaitForState(GameState::Fighting);
    // Taken from the window's own list. Its front must match the cell with index 0 that is tapped
    // next, or the ids below would be those of two rivals.
    const std::string rival = ui.WaitFor("FightingUI").Get<FightingUI>().Listed().front()->UserId();
    TapToOpen("FightingOpponentCell[0]/buttonOpponent", "OpponentInfoUI");
    TapToOpen("OpponentInfoUI/buttonMessage", "MailSendMessageUI");
    // Only the id stands here, without the name in brackets that a reply shows.
    EXPECT_EQ(ui.Read("MailSendMessageUI/inputReceiver"), rival);
    EXPECT_FALSE(Input(ui.Find("MailSendMessageUI/inputReceiver")).IsInteractable());
    ui.Type("MailSendMessageUI/inputTitle", "Terms");
    ui.Type("MailSendMessageUI/inputContent", "Yield the ford.");
    ui.Tap("MailSendMessageUI/buttonSend");
    // The composer stays open on a refusal, so the message is waited for and not the closing of
    // the window.
    ui.WaitFor("MessageUI");
    EXPECT_EQ(server.Received(Command::SendMail).back().getString(0), rival);
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "No ruler has that id. (1)") << "the sandbox's rivals have no mailbox";
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(ui.Read("MailSendMessageUI/inputContent"), "Yield the ford.");
}

// The same kind of tags must be shown as plain letters when a player wrote them and drawn as
// markup when the court did.
TEST_F(MailJourney, APlayersLetterShowsAsTypedAndTheCourtsMailAsWritten)
{
    const std::string markup = R"(<color=red>x</color> <link="9|x">y</link> <sprite=3> <b>z)";
    // Must come before EnterHome, since it shapes roles that are founded later. The starting mail
    // is sent here explicitly because the last part opens the market day mail.
    server.EditNewRoles([&](sandbox::Role& role) {
        sandbox::SendStartingMail(role);
        // Dated a minute before the role settled, with the markup as sender, title and text.
        sandbox::Mail letter{role.SettledAt - 60, markup, markup + "|2", markup, {}};
        letter.SenderId = "777";
        role.Letters[9] = letter;
    });
    EnterHome();
    OpenMailBox();
    EXPECT_EQ(Read("tabAll", 0, "title"), "Market day");
    ShowTab("toggleMessage");
    // The title holds two bars, one inside the link tag and one before the 2. Only the last may be
    // taken as the count, or the title would be cut in the middle of the tag.
    EXPECT_EQ(Read("tabMessage", 0, "title"), markup + "(2)");
    // The row and the detail shorten the sender's name, so the expected text uses the same
    // ShortName.
    EXPECT_EQ(Read("tabMessage", 0, "sender"), "From: " + UIHelper::ShortName(markup));
    Shot("markup");
    TapToOpen("MailBoxUI/tabMessage/MailCell[0]/buttonOpen", "MailInboxDetailUI");
    EXPECT_EQ(ui.Read("MailInboxDetailUI/title"), markup + "(2)");
    EXPECT_EQ(ui.Read("MailInboxDetailUI/sender"), "From: " + UIHelper::ShortName(markup));
    EXPECT_EQ(ui.Read("MailInboxDetailUI/content"), markup);
    TapToLeave("MailInboxDetailUI");

    ShowTab("toggleAll");
    TapToOpen(Format("{0}/buttonOpen", MarketDay), "MailInboxDetailUI");
    // The text reads without any tags here, because they were taken as formatting.
    EXPECT_EQ(ui.Read("MailInboxDetailUI/content"), "The caravans wait at the gate until the bell.")
        << "the court's own markup is drawn";
}

// Opening the tab marks the news as read, and that mark must outlive the running game.
TEST_F(MailJourney, TheNewsAreListedNewestFirstAndStayReadAfterARestart)
{
    EnterHome();
    OpenMailBox();
    EXPECT_TRUE(ui.Shows("MailBoxUI/objNotifyNews"));
    ShowTab("toggleNews");
    EXPECT_FALSE(ui.Shows("MailBoxUI/objNotifyNews")) << "opening the tab reads them";
    EXPECT_FALSE(Flow().Web().IsNotifyNews());
    const std::vector<Node> rows = ui.FindAll("MailBoxUI/tabNews/NewsCell");
    // Asserted because rows[0] and rows[1] are used below without another check.
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> titles;
    for (int row = 0; row < 3; ++row)
        titles.push_back(ui.Read(Format("MailBoxUI/tabNews/NewsCell[{0}]/title", row)));
    EXPECT_THAT(titles, ElementsAre("The autumn fair", "A gift for new rulers", "The realm is open"));
    // Heights are compared with each other and not with fixed sizes; the margin of 40 keeps a
    // small difference from passing as a taller row.
    EXPECT_GT(rows[0].Size().y, rows[1].Size().y + 40) << "the long text has the taller row";
    EXPECT_EQ(ui.Read("MailBoxUI/tabNews/NewsCell[1]/content"), "Enter the gift code WELCOME.");
    Shot("news");
    TapToLeave("MailBoxUI");
    // The badge stands for unread mail as well as news, so it may rightly stay while the inbox
    // still has something new. Either outcome ends the wait.
    ui.WaitUntil([&] { return !ui.Shows("HomeMenu/buttonMail/badge") || Client().MailInbox().CheckGotNewGift(); },
                 "the home's badge follows");

    Restart();
    ResumeToHome();
    EXPECT_FALSE(Flow().Web().IsNotifyNews()) << "the read news is remembered";
}

// The two extreme starts are the ends of a signed 64-bit number, which no calendar date can
// express; the third is an ordinary time that shows the dates still work.
TEST_F(MailJourney, ANewsItemDatedBeyondTheCalendarShowsNoDate)
{
    // Replaces the news before the player enters, so the client never loads the usual items.
    server.WithWorld([](sandbox::World& all) {
        all.NewsJson = R"({"1": {"title": "Before all time", "content": "a", "start": -9223372036854775808},
                           "2": {"title": "After all time", "content": "b", "start": 9223372036854775807},
                           "3": {"title": "The fair", "content": "c", "start": 1800000000}})";
    });
    EnterHome();
    OpenMailBox();
    ShowTab("toggleNews");
    // Keyed by title, so the test does not depend on how items with such times are sorted.
    std::map<std::string, std::string> dates;
    for (int row = 0; row < 3; ++row) {
        const std::string cell = Format("MailBoxUI/tabNews/NewsCell[{0}]", row);
        // A hidden date is noted as an empty text, which saves reading a label that is not shown.
        dates[ui.Read(cell + "/title")] = ui.Shows(cell + "/date") ? ui.Read(cell + "/date") : "";
    }
    EXPECT_EQ(dates["Before all time"], "");
    EXPECT_EQ(dates["After all time"], "");
    // The start of 1800000000 seconds falls in the middle of January 2027, so the year is the same
    // in any time zone. Day and month are left out of the comparison.
    EXPECT_THAT(dates["The fair"], testing::HasSubstr("/2027"));
    ui.ExpectTidy("the news");
}

// Combines the helpers of the mail tests with a display as the parameter.
class MailOnADisplay : public MailJourney, public testing::WithParamInterface<Display> {};

TEST_P(MailOnADisplay, EachMailScreenHasRoom)
{
    const Display& display = GetParam();
    // Set before the game is entered, so the screens are laid out for this display from the start.
    ShowOn(display);
    EnterHome();
    OpenMailBox();
    Shot(Format("inbox-{0}", display.Name));
    ui.ExpectTidy("the mailbox");
    // The tribute is chosen because it carries goods, which makes its detail the fuller one to
    // fit.
    TapToOpen(Format("{0}/buttonOpen", Tribute), "MailInboxDetailUI");
    Shot(Format("detail-{0}", display.Name));
    ui.ExpectTidy("a mail");
    TapToLeave("MailInboxDetailUI");
    ShowTab("toggleMessage");
    TapToOpen("MailBoxUI/buttonNewMessage", "MailSendMessageUI");
    Shot(Format("compose-{0}", display.Name));
    ui.ExpectTidy("the composer");
    TapToLeave("MailSendMessageUI");
    ShowTab("toggleNews");
    Shot(Format("news-{0}", display.Name));
    ui.ExpectTidy("the news");
}

// DisplayName turns the parameter into the name of the test, so a failure tells which display it
// was.
INSTANTIATE_TEST_SUITE_P(Shapes, MailOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
