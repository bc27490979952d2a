/*
 * Drives a seal fusion through its screens while the server's answer to it is replaced by one
 * naming no seal, an unknown id, a plain piece or a seal of unknown quality. The test first pushes
 * a spoilt seal into the bag, then opens a real one, picks two materials and confirms. Afterwards
 * the view must hold a readable seal, whatever the reply said.
 */
#include "SealJourney.h"
#include "framework/net/codec/FBEncode.h"
#include "journey/equipment/HostileRecords.h"

#include <climits>

namespace velmor {
namespace {

// A fusion's reply names the new seal by id; a server may name anything, or nothing.
struct FusionReply {
    const char* Name;
    /// Given the bag's pieces, the id that the reply names.
    std::function<int(const InventoryModel&, int spoiltSealId)> NewSealId;
    int HeroId = 0;
};

void PrintTo(const FusionReply& reply, std::ostream* out)
{
    *out << reply.Name;
}

class HostileFusionReply : public SealJourney, public testing::WithParamInterface<FusionReply> {
protected:
    static constexpr int SpoiltSealId = 90'001;
};

TEST_P(HostileFusionReply, LeavesTheViewOnASealItCanShow)
{
    EnterHome();
    const Ref<Equipment> seal = FusionSeal();
    // A seal that the tables cannot describe, beside the real ones.
    HostileRecords records;
    // The copy keeps the real seal's other values, so quality 99 is what puts it outside the
    // tables. Its id must match the key it is pushed under.
    sandbox::Piece spoilt = seal->Values();
    spoilt[Equipment::ID] = SpoiltSealId;
    spoilt[Equipment::QUALITY] = 99;
    records.Bag[SpoiltSealId] = spoilt;
    records.PushTo(server);
    ui.Wait(0.5);
    ASSERT_TRUE(Client().Inventory().Equipments().Get(SpoiltSealId)) << "the push arrived";

    Open(seal);
    TapToOpen("SealViewUI/objBtnFusion", "SealFusionUI");
    TapCell("SealFusionUI/m_tableView", 0);
    TapCell("SealFusionUI/m_tableView", 1);
    FBEncode reply;
    // Zero means that field 1 is left out of the reply, not sent as 0.
    if (const int id = GetParam().NewSealId(Client().Inventory(), SpoiltSealId); id != 0)
        reply.addInt(1, id);
    reply.addInt(2, GetParam().HeroId);
    // Set before the confirmation is tapped, because that tap sends the request which this reply
    // answers.
    server.ReplyNextWith(Command::FusionSeal, reply);
    ui.Tap("SealFusionUI/buttonConfirm");
    ui.WaitFor("MessageActionUI");
    ui.Tap("MessageActionUI/btnActions");
    ui.WaitFor("SealFusionResultUI");

    const Ref<Equipment> shown = View().Seal();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->IsSeal() && shown->IsReadable()) << "the view shows a seal that its tables describe";
    EXPECT_FALSE(ui.Read("SealFusionResultUI/maxLevel").empty());
    TapToLeave("SealFusionResultUI");
    ui.WaitUntilGone("SealFusionUI");
    EXPECT_TRUE(ui.Shows("SealViewUI/titleName"));
}

// Gives 0 when the bag has no such piece; the test would then send no id, and the case would
// repeat NoId.
int FirstPiece(const InventoryModel& bag)
{
    for (const auto& [id, piece] : bag.Equipments())
        if (!piece->IsEmpty() && !piece->IsSeal())
            return id;
    return 0;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFusionReply,
    testing::Values(FusionReply{"NoId", [](const InventoryModel&, int) { return 0; }},
                    FusionReply{"UnknownId", [](const InventoryModel&, int) { return INT_MAX; }},
                    FusionReply{"APieceNotASeal", [](const InventoryModel& bag, int) { return FirstPiece(bag); }},
                    FusionReply{"ASealOutsideTheTables", [](const InventoryModel&, int spoilt) { return spoilt; }},
                    FusionReply{"AnUnknownHero", [](const InventoryModel&, int) { return 0; }, 99'999}),
    [](const testing::TestParamInfo<FusionReply>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace velmor
