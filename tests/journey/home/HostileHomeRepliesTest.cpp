/*
 * Claims a chapter's reward through the home's quest bar while the sandbox answers with an odd
 * pack, and checks that the home goes on. SetUp changes the role before it enters, so the reward
 * is ready to claim. The test body then queues the case's reply, taps the quest bar, confirms the
 * rewards if their dialog came up, and expects that dialog to be gone.
 */
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "framework/net/codec/FBEncode.h"
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "support/ui/Journey.h"

#include <climits>
#include <functional>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;

/// A chapter's reward comes back as a pack; a server may put anything in it, or nothing.
struct ChapterReply {
    const char* Name;
    std::function<FBEncode()> Fields;
};

void PrintTo(const ChapterReply& reply, std::ostream* out)
{
    *out << reply.Name;
}

FBEncode Pack(const sandbox::Rewards& rewards)
{
    return FBEncode().addObject(0, sandbox::GiftPackOf(rewards));
}

class HostileChapterReply : public Journey, public testing::WithParamInterface<ChapterReply> {
protected:
    void SetUp() override
    {
        // Every quest of the first chapter claimed: the chapter's own reward waits on the home's quest bar.
        server.EditNewRoles([](sandbox::Role& role) {
            // A quest id of 0 stands for a claimed group. The edit has to be registered before
            // EnterHome, or the role would enter with its quests still open.
            for (auto& [group, questId] : role.Quests[role.Chapter])
                questId = 0;
        });
        EnterHome();
    }
};

TEST_P(HostileChapterReply, TheRewardsShowWhatTheyCanAndTheHomeGoesOn)
{
    ui.WaitFor("suggestMainQuest/buttonQuest");
    // Has to come before the tap, since it replaces the answer to the next claim.
    server.ReplyNextWith(Command::ChapterQuestReward, GetParam().Fields());
    ui.Tap("suggestMainQuest/buttonQuest");
    ui.Wait(2);
    ui.ExpectTidy("the chapter's rewards");
    ui.Shot(Format("home/hostile/chapter-{0}", GetParam().Name));
    // One tap sends one claim, whatever the reply holds.
    EXPECT_EQ(server.Received(Command::ChapterQuestReward).size(), 1u);
    // A reply with nothing to show may open no dialog, so confirming is optional; that the dialog
    // is gone is checked either way.
    if (ui.Shows("GiftCodeRewardsUI/buttonConfirm"))
        ui.Tap("GiftCodeRewardsUI/buttonConfirm");
    ui.Wait(1);
    EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI"));
    ui.ExpectTidy("the home after the chapter");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileChapterReply,
    testing::Values(ChapterReply{"NoPack", [] { return FBEncode(); }},
                    ChapterReply{"AnEmptyPack", [] { return FBEncode().addObject(0, FBEncode()); }},
                    ChapterReply{"UnknownGoods",
                                 [] {
                                     // The kinds are known but the ids are not. Field 15 is added
                                     // by hand beside what GiftPackOf writes.
                                     return FBEncode().addObject(
                                         0,
                                         sandbox::GiftPackOf({{RewardKind::Item, 9999, 3},
                                                              {RewardKind::Resource, 9999, 5},
                                                              {RewardKind::Gem, 9999, 1},
                                                              {RewardKind::Equipment, 9999, 3, 1, 0}})
                                             .addArrayObject(15, {MapElement(99'999).addInt(0, 99'999).addInt(4, 1)}));
                                 }},
                    ChapterReply{"CountsBelowZero",
                                 [] {
                                     return Pack({{RewardKind::Item, ItemId::HoaCuong, -7777},
                                                  {RewardKind::Resource, ResourceType::Gold, -7777}});
                                 }},
                    ChapterReply{"CountsHuge",
                                 [] {
                                     // Adding even 1 to such a count would overflow an int.
                                     return Pack({{RewardKind::Item, ItemId::HoaCuong, Huge},
                                                  {RewardKind::Resource, ResourceType::Gold, Huge},
                                                  {RewardKind::Resource, ResourceType::Cash, Huge}});
                                 }}),
    [](const testing::TestParamInfo<ChapterReply>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace velmor
