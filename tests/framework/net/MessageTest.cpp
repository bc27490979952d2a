/*
 * Checks the wire format in three layers: length-prefixed frames, the envelope fields of a
 * message, and the handler that passes sync elements and the response to callbacks. Framing tests
 * send bytes through NetworkSend and NetworkReceiver, which appends decoded messages to a vector
 * held by the test. Envelope and handler tests build a NetMessage from a payload, and go through a
 * receiver where the point is what outlives it. In the hex literals a field is a key byte, a type
 * byte and then its value.
 */
#include "framework/net/MessageHandler.h"
#include "framework/net/NetworkReceiver.h"
#include "framework/net/NetworkSend.h"
#include "framework/net/codec/FBEncode.h"
#include "support/Hex.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using namespace std::string_literals;

// Takes a bare payload without a frame header, because it bypasses NetworkReceiver.
NetMessage Message(const std::string& hex)
{
    MsgDecode de;
    de.decode(Hex(hex));
    return NetMessage(de);
}

TEST(Framing, SenderPicksTheShortestHeader)
{
    // The first byte tells how many length bytes follow, and the length is big-endian. 255 still
    // fits in one byte, 256 needs two, and 2^24 is the first size that needs four.
    const std::pair<size_t, const char*> cases[] = {{0, "01 00"},       {255, "01 FF"},       {256, "02 0100"},
                                                    {65535, "02 FFFF"}, {65536, "03 010000"}, {1 << 24, "04 01000000"}};
    for (const auto& [size, header] : cases) {
        Bytes frame = NetworkSend::CreateSendBytes(Bytes(size));
        frame.resize(frame.size() - size);
        EXPECT_EQ(frame, Hex(header));
    }
}

TEST(Framing, APayloadWithRoomIsFramedInPlaceAsAnyOther)
{
    Bytes payload(300, 7);
    // A last byte unlike the rest reveals a payload that was shifted or cut when the header went
    // in front of it.
    payload.back() = 9;
    const Bytes copied = NetworkSend::CreateSendBytes(std::span<const uint8_t>(payload));
    payload.reserve(1'000);
    // Taken after reserve, which may move the bytes. The capacity of 1,000 has room for 300 bytes
    // plus the three of the header, so the frame must stay at this address.
    const uint8_t* const buffer = payload.data();
    const Bytes framed = NetworkSend::CreateSendBytes(std::move(payload));
    EXPECT_EQ(framed, copied);
    EXPECT_EQ(framed.data(), buffer);
    EXPECT_EQ(Bytes(framed.begin(), framed.begin() + 4), Hex("02 012C 07"));
}

TEST(Framing, ChunkBoundariesDoNotMatter)
{
    // A header may be wider than its length needs: 04 00000003 announces three bytes just as 01 03
    // does. The empty frame 01 00 is still a message, and getInt gives -1 for its absent key.
    const Bytes stream = Hex("01 03 010101  01 00  04 00000003 010102  02 0005 010103 0210  03 000003 010104");
    // Each chunk size gets a fresh receiver, since a receiver keeps an unfinished frame between
    // calls.
    for (size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        NetworkReceiver receiver;
        std::vector<MsgDecode> messages;
        for (size_t at = 0; at < stream.size(); at += chunk)
            receiver.Receive(std::span(stream).subspan(at, std::min(chunk, stream.size() - at)), messages);
        std::vector<int> values;
        for (const MsgDecode& message : messages)
            values.push_back(message.getInt(1));
        EXPECT_THAT(values, testing::ElementsAre(1, -1, 2, 3, 4)) << chunk;
    }
}

TEST(Framing, TheTextsOfAMessageOutliveTheFramesAfterItAndTheReceiver)
{
    // The long one is large enough to be kept in the buffer that it arrived in.
    const std::vector<std::string> names{"first", std::string(100'000, 'w'), "other", "\u00E9t\u00E9"};
    std::vector<MsgDecode> messages;
    {
        NetworkReceiver receiver(NetMessage::PROP_HEADER_SYNC_DATA);
        for (const std::string& name : names)
            receiver.Receive(NetworkSend::CreateSendBytes(FBEncode().addString(1, name).toByteArray()), messages);
    }
    ASSERT_EQ(messages.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(messages[i].getString(1), names[i]) << i;
}

TEST(Framing, ATextReadInPlaceOrCopiedReadsTheSameWhereverItsRunEnds)
{
    for (size_t at = 0; at < 70; ++at) {
        // The s suffix keeps the zero byte; a plain literal would become an empty string. With at
        // = 3 and the second text, the input is three letters, a two-byte character and z, so the
        // plain run ends after three bytes.
        for (const std::string& odd : {"\0"s, "\u00E9"s, "<b>"s}) {
            const std::string text = std::string(at, 'a') + odd + "z";
            std::vector<MsgDecode> messages;
            NetworkReceiver(NetMessage::PROP_HEADER_SYNC_DATA)
                .Receive(NetworkSend::CreateSendBytes(FBEncode().addString(1, text).toByteArray()), messages);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages.front().getString(1), text) << at;
        }
    }
}

TEST(Framing, NothingIsDeliveredAfterABadHeader)
{
    // No length bytes, more than four of them, and a length of 2^31, one more than a signed 32-bit
    // integer holds.
    for (const std::string header : {"00", "05", "04 80000000"}) {
        NetworkReceiver receiver;
        std::vector<MsgDecode> messages;
        receiver.Receive(Hex("01 00" + header + "01 00"), messages);
        // The error is lasting: a good frame in a later call is dropped too, so the count stays at
        // the one message before the bad header.
        receiver.Receive(Hex("01 00"), messages);
        EXPECT_TRUE(receiver.IsError()) << header;
        EXPECT_EQ(messages.size(), 1u) << header;
    }
}

TEST(Envelope, ErrorFieldsCountOnlyOnFailure)
{
    // Status 0 is success, so the disconnect flag (7B) and the error text (79) in the same payload
    // are ignored.
    const NetMessage success = Message("7A0100 7B0001 79070161");
    EXPECT_FALSE(success.IsDisconnected);
    EXPECT_EQ(success.MsgError, "");

    const NetMessage withoutStatus = Message("7B0001 79070161");
    EXPECT_EQ(withoutStatus.Status, -1);
    EXPECT_TRUE(withoutStatus.IsDisconnected);
    EXPECT_EQ(withoutStatus.MsgError, "a");
}

TEST(Envelope, AStatusOrCommandTooWideForAnIntIsAFailureOfItsOwn)
{
    // Status 2^40 and 2^32 as longs, command 2^32 + 9; the request id keeps its 64 bits.
    const NetMessage wideStatus = Message("7A03808080808020 7D03808080808020 7F0109");
    EXPECT_EQ(wideStatus.Status, NetMessage::STATUS_UNREADABLE_HEADER);
    EXPECT_EQ(wideStatus.MsgCmd, 9);
    EXPECT_EQ(wideStatus.ResponseId, int64_t{1} << 40);
    // Cut to 32 bits, 2^32 would be 0 and pass for success.
    EXPECT_EQ(Message("7A038080808010").Status, NetMessage::STATUS_UNREADABLE_HEADER);

    // Cut to 32 bits, this command would be 9, a plausible one. It reads as -1 instead and
    // overrides the status 0, and as the message is now a failure, its error text counts.
    const NetMessage wideCommand = Message("7A0100 7F038980808010 79070161");
    EXPECT_EQ(wideCommand.MsgCmd, -1);
    EXPECT_EQ(wideCommand.Status, NetMessage::STATUS_UNREADABLE_HEADER);
    EXPECT_EQ(wideCommand.MsgError, "a");

    // Widths that fit still read whole, negative ones included.
    const NetMessage narrow = Message("7A04 01 7F03 05");
    EXPECT_EQ(narrow.Status, -1);
    EXPECT_EQ(narrow.MsgCmd, 5);
    EXPECT_EQ(Message("7A03FFFFFFFF07 7F0100").Status, std::numeric_limits<int>::max());
}

TEST(MessageHandler, SyncsBeforeTheResponseAlsoOnFailure)
{
    struct Response : MsgReceiveResponse {
        void DecodeMsg(const MsgDecode& de) override { Amount = de.getInt(0); }
        int Amount = 0;
    };
    Owner owner;
    std::vector<int> calls;
    MessageHandler<Response> handler;
    handler.onSyncModel = owner.Owned([&](const MsgDecode& element) { calls.push_back(element.getInt(125)); });
    handler.onHandleMsg = owner.Owned([&](Ref<Response> response) { calls.push_back(response->Amount); });

    // The list under 78 has three length-prefixed elements: 7D0101, an empty one and 7D0102. The
    // empty one gets no callback. The amount 9 comes first in the bytes but is handled last, and
    // status 7 makes the message a failure.
    const auto response = handler.HandleMsgReceive(Message("000109 7A0107 780F03 037D0101 00 037D0102"));
    EXPECT_THAT(calls, testing::ElementsAre(1, 2, 9));
    EXPECT_FALSE(response->Success());
}

// The game's connection leaves sync data encoded, so that the models are synced straight from its bytes.
TEST(MessageHandler, SyncDataLeftEncodedKeepsItsOrderAndOutlivesTheStream)
{
    struct Response : MsgReceiveResponse {
        void DecodeMsg(const MsgDecode& de) override { Amount = de.getInt(0); }
        int Amount = 0;
    };
    std::vector<MsgDecode> messages;
    {
        NetworkReceiver receiver(NetMessage::PROP_HEADER_SYNC_DATA);
        receiver.Receive(NetworkSend::CreateSendBytes(Hex("000109 7A0107 780F03 037D0101 00 037D0102")), messages);
    }
    ASSERT_EQ(messages.size(), 1u);
    const NetMessage message(messages.front());
    EXPECT_TRUE(message.SyncData.empty());

    Owner owner;
    std::vector<Bytes> synced;
    int amount = 0;
    MessageHandler<Response> direct;
    direct.onSyncPayload = owner.Owned([&](std::span<const uint8_t> element) {
        // A nonzero amount would mean that the response callback had already run.
        EXPECT_EQ(amount, 0) << "the response came first";
        synced.emplace_back(element.begin(), element.end());
    });
    direct.onHandleMsg = owner.Owned([&](Ref<Response> response) { amount = response->Amount; });
    direct.HandleMsgReceive(message);
    EXPECT_THAT(synced, testing::ElementsAre(Hex("7D0101"), Hex("7D0102")));
    EXPECT_EQ(amount, 9);

    // A handler that syncs from views gets the elements decoded.
    std::vector<int> keys;
    // Handles the same message a second time, so the first handler must not have used up its
    // encoded sync data.
    MessageHandler<Response> viewed;
    viewed.onSyncModel = owner.Owned([&](const MsgDecode& element) { keys.push_back(element.getInt(125)); });
    viewed.HandleMsgReceive(message);
    EXPECT_THAT(keys, testing::ElementsAre(1, 2));
}

} // namespace
} // namespace velmor
