/*
 * Plays malformed or sparse replies to a hero draw against the recruit dialog and checks that the
 * screen stays sound and can still be closed. Each case pairs a name with a function that builds
 * the reply and, where needed, another draw button. The single test body queues the reply, taps
 * the draw, audits the screen, then confirms whatever popped up until the dialog is gone.
 */
#include "base/Format.h"
#include "framework/net/codec/FBEncode.h"
#include "framework/sync/SyncData.h"
#include "support/ui/Journey.h"

#include <climits>
#include <functional>

namespace velmor {
namespace {

/// A draw's reply is a pack of goods and heroes; a server may put anything in it, or nothing.
struct RecruitReply {
    // Used for the screenshot and as the suffix of the test's name, so it must be unique among the
    // cases and hold only characters googletest accepts there.
    const char* Name;
    // Run inside the test body, so a reply is built when its test runs, not while the suite is
    // being registered.
    std::function<FBEncode()> Fields;
    /// The button of the normal kind: one draw or ten.
    const char* Button = "buttonX1";
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const RecruitReply& reply, std::ostream* out)
{
    *out << reply.Name;
}

FBEncode HeroOf(int id, int level)
{
    // The id goes in twice, once to MapElement and once as field 0.
    return MapElement(id).addInt(0, id).addInt(4, level).addInt(1, 80);
}

/// A pack holding these heroes.
FBEncode PackOf(std::vector<FBEncode> heroes)
{
    return FBEncode().addObject(0, FBEncode().addArrayObject(15, heroes));
}

class HostileRecruitReply : public Journey, public testing::WithParamInterface<RecruitReply> {};

TEST_P(HostileRecruitReply, TheRevealShowsWhatItCanAndTheDialogCloses)
{
    EnterHome();
    TapToOpen("HomeUI/buttonRecruit", "RecruitHeroUI");
    ui.Wait(0.5);
    // Queued before the tap, because it is the next RecruitHero command that gets this reply.
    server.ReplyNextWith(Command::RecruitHero, GetParam().Fields());
    ui.Tap(std::string("tabRecruit/normal/") + GetParam().Button);
    // Whatever the reveal makes of it, it ends, and the dialog takes taps again.
    ui.Wait(8);
    ui.Shot(Format("heroes/hostile/recruit-{0}", GetParam().Name));
    const std::vector<std::string> faults = ui.Audit();
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    // A pop-up may lie over the close button, so each round confirms pop-ups first and then tries
    // to close. Six rounds of a second bound the wait.
    for (int tries = 0; tries < 6 && ui.Shows("RecruitHeroUI"); ++tries) {
        for (const char* dialog : {"GiftCodeRewardsUI/buttonConfirm", "MessageUI/buttonConfirm"})
            if (ui.Shows(dialog))
                ui.Tap(dialog);
        if (ui.Shows("RecruitHeroUI/buttonClose"))
            ui.Tap("RecruitHeroUI/buttonClose");
        ui.Wait(1);
    }
    EXPECT_FALSE(ui.Shows("RecruitHeroUI"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileRecruitReply,
    testing::Values(RecruitReply{"NoPack", [] { return FBEncode(); }},
                    RecruitReply{"AnEmptyPack", [] { return FBEncode().addObject(0, FBEncode()); }},
                    RecruitReply{"NoHero", [] { return PackOf({}); }},
                    RecruitReply{"AnUnknownHero", [] { return PackOf({HeroOf(99'999, 1)}); }},
                    RecruitReply{"AHeroAtNoLevel", [] { return PackOf({HeroOf(1, 0)}); }},
                    RecruitReply{"AHeroOfHugeLevel", [] { return PackOf({HeroOf(1, INT_MAX)}); }},
                    RecruitReply{"TenUnknownHeroes",
                                 [] {
                                     // Ten different ids, 99,000 to 99,009, so that no entry
                                     // repeats another.
                                     std::vector<FBEncode> heroes;
                                     for (int i = 0; i < 10; ++i)
                                         heroes.push_back(HeroOf(99'000 + i, 1));
                                     return PackOf(heroes);
                                 },
                                 "buttonX10"},
                    RecruitReply{"TenDrawsOneHero", [] { return PackOf({HeroOf(99'999, 1)}); }, "buttonX10"}),
    [](const testing::TestParamInfo<RecruitReply>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace velmor
