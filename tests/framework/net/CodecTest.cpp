/*
 * Pins the wire format down to its bytes, for the encoder and the decoder. A payload is a run of
 * fields, each with a varint key, a type byte and usually a value; a nested object also carries
 * its size. Expected bytes are written as hex, and Decode turns such hex into a message while it
 * checks the verdict. Damage ends the object it occurs in and keeps the fields read before it,
 * while the enclosing object goes on after the claimed size. Random input is seeded, so a failure
 * repeats.
 */
#include "base/Format.h"
#include "framework/net/codec/FBEncode.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/net/codec/TovBinaryReader.h"
#include "framework/net/codec/WireFormat.h"
#include "support/Hex.h"

#include <gmock/gmock.h>
#include <memory>
#include <numbers>
#include <numeric>
#include <random>

namespace velmor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Returns the message even when it is damaged, so a test can check the fields that were kept. Pass
// false for `intact` where decode must report damage.
MsgDecode Decode(const std::string& hex, bool intact = true)
{
    MsgDecode de;
    EXPECT_EQ(de.decode(Hex(hex)), intact) << hex;
    return de;
}

TEST(BigEndian, ReadsAndWritesMostSignificantByteFirst)
{
    const Bytes bytes = Hex("FFFE 00000100 3F800000 400921FB54442D18 01");
    TovBinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadInt16BE(), -2);
    EXPECT_EQ(reader.ReadInt32BE(), 256);
    EXPECT_EQ(reader.ReadFloatBE(), 1.0f);
    EXPECT_EQ(reader.ReadDoubleBE(), std::numbers::pi);
    // One byte is left, so a two-byte read must throw and not run past the end.
    EXPECT_THROW(reader.ReadInt16BE(), std::out_of_range);

    TovBinaryWriter writer;
    writer.WriteInt16BE(4660);
    writer.WriteInt32BE(-2);
    // Only the low byte is written: 511 is 0x1FF and goes as FF.
    writer.WriteByte(511);
    EXPECT_EQ(writer.Data(), Hex("1234 FFFFFFFE FF"));
}

TEST(Encode, WritesTheProtocolsBytes)
{
    // The sign chooses the type. A non-negative int goes as type 01 with its plain value, 300 as
    // AC 02; a negative one goes as type 02 in zigzag, -1 as 01. Longs do the same with 03 and 04.
    // Text is preceded by its length in wire bytes, not characters: "aé\0€" takes 1 + 2 + 2 + 3 =
    // 8, with the zero as C0 80. A character beyond 16 bits goes as two surrogates of three bytes
    // each, and fields keep the order of the calls.
    const std::pair<FBEncode, const char*> cases[] = {
        {FBEncode().addInt(2, 300).addInt(1, -1), "02 01 AC02  01 02 01"},
        {FBEncode().addInt(128, INT32_MIN), "8001 02 FFFFFFFF0F"},
        {FBEncode().addLong(3, -2).addLong(4, 1LL << 35), "03 04 03  04 03 808080808001"},
        {FBEncode().addLong(0, -(1LL << 62)), "00 04 FFFFFFFFFFFFFFFF7F"},
        {FBEncode().addBoolean(4, true).addString(5, ""), "04 00 01  05 07 00"},
        {FBEncode().addString(5, "aé\0€"s), "05 07 08 61 C3A9 C080 E282AC"},
        {FBEncode().addString(5, "😀"), "05 07 06 EDA0BD EDB880"},
        {FBEncode().addString(5, "\0ab\0é c"s), "05 07 0A C080 6162 C080 C3A9 2063"},
        {FBEncode().addString(5, "abcdefghi\0jklmnopqé"s), "05 07 15 616263646566676869 C080 6A6B6C6D6E6F7071 C3A9"},
        {FBEncode().addString(5, "\xFF"
                                 "a\xC3"),
         "05 07 07 EFBFBD 61 EFBFBD"},
        {FBEncode().addArrayInt(6, {1, -1}).addArrayInt(7, {}), "06 0A 02 02 01  07 0A 00"},
        {FBEncode().addArrayString(1, {"a", ""}), "01 0E 02 0161 00"},
        {FBEncode().addMapInt(1, {{2, -1}}).addMapArrayLong(2, {{3, {4}}}),
         "01 11 01 02 FFFFFFFF0F  02 13 01 03 01 04"},
    };
    for (const auto& [payload, hex] : cases)
        EXPECT_EQ(payload.toByteArray(), Hex(hex)) << hex;
}

TEST(Encode, AZeroOrAWideCharacterAnywhereInALongTextGoesAsItsGroup)
{
    // Key, type and length take one byte each. The text is at most 79 + 3 = 82 bytes on the wire,
    // below the 128 at which the length would need a second byte.
    constexpr size_t Header = 3;
    // Moves the special character through 80 positions, so it falls at different places in any
    // block the encoder may copy at once.
    for (size_t at = 0; at < 80; ++at) {
        for (const auto& [character, group] : {std::pair{"\0"s, "C080 62"}, {"\u00E9"s, "C3A9 62"}}) {
            const Bytes wire = FBEncode().addString(5, std::string(at, 'a') + character + "b").toByteArray();
            ASSERT_EQ(wire.size(), Header + at + 3) << at;
            EXPECT_EQ(Bytes(wire.end() - 3, wire.end()), Hex(group)) << at;
        }
    }
}

TEST(Encode, ObjectsMadeOneAtATimeGoAsAListOfThemWould)
{
    // Rows larger than the first, which the list's room is made for, and none at all.
    const std::vector<FBEncode> rows{FBEncode().addString(1, "a"), FBEncode().addString(1, std::string(5'000, 'b')),
                                     FBEncode().addString(1, std::string(70'000, 'c')).addInt(2, 7)};
    // The rows need size prefixes of one, two and three bytes, so the room for a prefix cannot be
    // fixed from the first row. The int in front makes the list start away from the beginning of
    // the payload.
    for (const size_t count : {size_t{0}, rows.size()}) {
        const std::vector<FBEncode> listed(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count));
        const FBEncode made = FBEncode().addInt(9, 1).addArrayObject(3, count, [&](size_t row) { return rows[row]; });
        EXPECT_EQ(made.toByteArray(), FBEncode().addInt(9, 1).addArrayObject(3, listed).toByteArray()) << count;
    }
}

TEST(Encode, RefusesWhatTheWireCannotCarry)
{
    EXPECT_THROW(FBEncode().addInt(-1, 0), std::invalid_argument);
    // A key may be added once, even when the second value has another type.
    EXPECT_THROW(FBEncode().addInt(0, 0).addString(0, "a"), std::invalid_argument);
    // In zigzag this value is 2^63 + 1, which needs 64 bits. Its neighbour -(2^62) becomes 2^63 -
    // 1, fits in 63 and is accepted by the test above.
    EXPECT_THROW(FBEncode().addLong(0, -(1LL << 62) - 1), std::invalid_argument);
}

// Keys differ, so the entries can also be joined into one object. Most use their type as the key;
// the null field has key 10 and type FF, and the second entry's key of 300 keeps just its low
// byte, 44.
const std::vector<std::string> OneFieldOfEachType = {
    "00 00 02",
    "AC02 01 FFFFFFFF0F",
    "02 02 03",
    "03 03 64",
    "04 04 FFFFFFFFFFFFFFFFFF01",
    "05 05 3FC00000",
    "06 06 4004000000000000",
    "07 07 0E EDA0BD EDB880 C080 EDA0BD E282AC",
    "08 08 03 010105",
    "09 09 01 FEFF07",
    "0A 0A 02 02 01",
    "0B 0B 01 808080808002",
    "0C 0C 01 3F800000",
    "0D 0D 01 3FF0000000000000",
    "0E 0E 02 00 0161",
    "0F 0F 02 00 03 010106",
    "10 FF",
    "11 11 02 0503 04FFFFFFFF0F",
    "12 12 02 01 02 0304 02 00",
    "13 13 01 01 01 808080808001",
};

TEST(Decode, ReadsEveryType)
{
    std::string all;
    for (const std::string& field : OneFieldOfEachType)
        all += field;
    const MsgDecode de = Decode(all);

    // The byte on the wire is 02: a boolean need not be exactly 1 to read as true.
    EXPECT_TRUE(de.getBoolean(0));
    EXPECT_EQ(de.getObject(16).GetKind(), MsgValue::Kind::Null);
    EXPECT_EQ(de.getInt(2), -2);
    // The wire holds 100, and getUnixTime adds 1388509200 to it.
    EXPECT_EQ(de.getUnixTime(3), 1388509300);
    EXPECT_EQ(de.getLong(4), INT64_MIN);
    EXPECT_EQ(de.Fields()[4].Value.AsReal(), 1.5);
    EXPECT_EQ(de.Fields()[5].Value.AsReal(), 2.5);
    EXPECT_EQ(de.Fields()[6].Key, 44);
    EXPECT_EQ(de.Fields()[6].Value.AsInteger(), -1);
    // The surrogate pair joins into one character, while the lone surrogate after the zero becomes
    // U+FFFD and does not fail the message.
    EXPECT_EQ(de.getString(7), "😀\0\uFFFD€"s);
    EXPECT_EQ(de.getBinary(8)->getInt(1), 5);
    // FEFF07 is 131070, in zigzag 65535, which is -1 once cut to a short.
    EXPECT_EQ(de.getObject(9).AsShorts()[0], -1);
    EXPECT_THAT(de.getArrayInt(10), ElementsAre(1, -1));
    EXPECT_THAT(de.getArrayLong(11), ElementsAre(1LL << 35));
    EXPECT_EQ(de.getObject(12).AsReals()[0], 1.0);
    EXPECT_EQ(de.getObject(13).AsReals()[0], 1.0);
    EXPECT_THAT(de.getArrayString(14), ElementsAre("", "a"));
    // An object of size 0 in the array reads as null but still takes its place, so later indexes
    // stay right.
    EXPECT_EQ(de.getArrayBinary(15)[0], nullptr);
    EXPECT_EQ(de.getArrayBinary(15)[1]->getInt(1), 6);
    EXPECT_EQ(de.getObject(17).AsMap()[0].Key, 5);
    EXPECT_EQ(de.getObject(17).AsMap()[1].Value.AsInteger(), -1);
    // Arrays inside a map hold plain values: 04 reads as 4, where the zigzag of an ordinary int
    // array would make it 2.
    EXPECT_EQ(de.getObject(18).AsMap()[0].Value.AsInts()[1], 4);
    // An empty array in a map reads as null.
    EXPECT_TRUE(de.getObject(18).AsMap()[1].Value.IsNull());
    EXPECT_EQ(de.getObject(19).AsMap()[0].Value.AsLongs()[0], 1LL << 35);
}

TEST(Decode, AbsentKeysGiveTheDefaults)
{
    const MsgDecode de = Decode("01 03 00  03 08 00  04 07 0161  04 07 0162");
    // A stored 0 stays 0, without the offset. The absent key below gives -1 plus the offset,
    // 1388509199, so the two can be told apart.
    EXPECT_EQ(de.getUnixTime(1), 0);
    EXPECT_EQ(de.getUnixTime(2), 1388509199);
    // Key 4 holds a text, and a value of the wrong type reads like an absent one.
    EXPECT_EQ(de.getInt(4), -1);
    EXPECT_FALSE(de.getBoolean(2));
    EXPECT_EQ(de.getString(1), "");
    EXPECT_EQ(de.getBinary(3), nullptr);
    // Key 4 comes twice, and the last value wins.
    EXPECT_EQ(de.getString(4), "b");
}

TEST(Decode, TextsReadBackWhereverTheirAsciiRunsEnd)
{
    // The ASCII runs are 8, 16, 14 and 1,000 characters long, ended by the text's end, a zero, a
    // two-byte letter and a surrogate pair.
    for (const std::string& text : {"abcdefgh"s, "abcdefghijklmnop\0q"s, "abcdefghijklmn\u00E9"s,
                                    std::string(1000, 'w') + "\U0001F600" + std::string(9, 'x')})
        EXPECT_EQ(MsgDecode(FBEncode().addString(1, text)).getString(1), text) << text.size();
}

TEST(Decode, DamageEndsTheObjectAndKeepsEarlierFields)
{
    std::vector<Bytes> damaged;
    // Among these are numbers longer than their type allows, unknown types, broken text groups, a
    // four-byte UTF-8 form, which this wire does not use, and lengths or counts far beyond the
    // bytes that follow. The last one repeats a map key. "70 01 06" repeats the key that stands in
    // front of each tail, which is damage here although a repeated key 4 is accepted above.
    for (const char* hex : {"01 01 FFFFFFFFFF00", "01 03 FFFFFFFFFFFFFFFFFFFF00", "01 10 00", "01 14 00", "70 01 06",
                            "01 07 01 C3", "01 07 02 C341", "01 07 01 80", "01 07 04 F09F9880", "01 07 FFFFFFFF0F",
                            "01 0B FFFFFFFF07 00", "01 0F FFFFFFFF07 00", "01 11 03 0200 0100 0200"})
        damaged.push_back(Hex(hex));
    for (const std::string& field : OneFieldOfEachType) {
        // Drops one byte at a time, so every shorter beginning of the field is tried except the
        // empty one, which would be no damage.
        for (Bytes cut = Hex(field); cut.pop_back(), !cut.empty();)
            damaged.push_back(cut);
    }
    for (const Bytes& tail : damaged) {
        SCOPED_TRACE(testing::PrintToString(tail));
        // A good field comes first and must be the only one to survive.
        Bytes bytes = Hex("70 01 05");
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        MsgDecode de;
        EXPECT_FALSE(de.decode(bytes));
        EXPECT_EQ(de.getInt(0x70), 5);
        EXPECT_EQ(de.Fields().size(), 1u);
    }
    // The second field with key 1 is refused, and the array read before it stays.
    EXPECT_THAT(Decode("01 0A 01 02  01 12 00", false).getArrayInt(1), ElementsAre(1));
}

// Numbers of every length, ending at the end of an object whose parent goes on; cut one byte short, the parent's
// next byte would end them, and must not.
TEST(Decode, ANumberEndsInsideItsObject)
{
    for (const auto& [type, longest] : {std::pair<uint8_t, size_t>{0x01, 5}, {0x03, 10}, {0x0A, 5}, {0x0B, 10}}) {
        for (size_t length = 1; length <= longest; ++length) {
            // All bytes but the last have the continue bit set, so the number takes exactly
            // `length` bytes.
            Bytes number(length - 1, 0x81);
            number.push_back(0x01);
            const bool isArray = type >= 0x0A;
            for (const bool cut : {false, true}) {
                SCOPED_TRACE(testing::Message() << int{type} << " " << length << (cut ? " cut" : ""));
                Bytes inner{0x01, type};
                // Gives the array a count of 2 and a first element 0, so the number under test is
                // its second element.
                if (isArray)
                    inner.insert(inner.end(), {0x02, 0x00});
                inner.insert(inner.end(), number.begin(), number.end() - (cut ? 1 : 0));
                // One byte is enough for the size: the inner object has at most 2 + 2 + 10 = 14
                // bytes.
                Bytes payload{0x01, 0x08, static_cast<uint8_t>(inner.size())};
                payload.insert(payload.end(), inner.begin(), inner.end());
                payload.insert(payload.end(), {0x02, 0x01, 0x09, 0x03, 0x01, 0x02, 0x04, 0x01, 0x03, 0x05, 0x01, 0x04});
                MsgDecode de;
                // True even when the inner object is cut: its damage is not the parent's, which
                // resumes after the claimed size and still finds keys 2 to 5.
                EXPECT_TRUE(de.decode(payload));
                EXPECT_EQ(de.getInt(2), 9);
                EXPECT_EQ(de.getInt(5), 4);
                const MsgDecode& object = *de.getBinary(1);
                const MsgValue value = object.getObject(1);
                if (cut) {
                    EXPECT_EQ(object.Fields().size(), 0u);
                    continue;
                }
                // Each byte but the last adds one at its place; a longer number's top bits fall off its width.
                uint64_t expected = 0;
                // Two bytes, 81 01, give 1 + 128 = 129. In an array that is zigzag and reads as 64
                // ^ -1 = -65.
                for (size_t at = 0; at < length; ++at)
                    expected |= uint64_t{1} << (7 * at);
                if (longest == 5)
                    expected = static_cast<uint32_t>(expected);
                if (type == 0x01)
                    EXPECT_EQ(object.getInt(1), static_cast<int>(expected));
                else if (type == 0x03)
                    EXPECT_EQ(object.getLong(1), static_cast<int64_t>(expected));
                else if (type == 0x0A)
                    EXPECT_THAT(value.AsInts(),
                                ElementsAre(0, static_cast<int>(expected >> 1) ^ -static_cast<int>(expected & 1)));
                else
                    EXPECT_THAT(value.AsLongs(), ElementsAre(0, static_cast<int64_t>(expected >> 1) ^
                                                                    -static_cast<int64_t>(expected & 1)));
            }
        }
    }
}

// An int takes five bytes at most, wherever it sits in an array and however many numbers share its word.
TEST(Decode, AnIntArrayRefusesANumberTooLong)
{
    for (uint8_t count = 1; count <= 5; ++count) {
        SCOPED_TRACE(int{count});
        Bytes bytes{0x70, 0x01, 0x05, 0x01, 0x0A, count};
        // Short numbers in front move the long one to a different place in the bytes that are read
        // together.
        bytes.insert(bytes.end(), count - 1, 0x02);
        // Six bytes, one more than an int may take. If reading stopped after five, the rest would
        // be taken for a new field.
        bytes.insert(bytes.end(), {0x81, 0x81, 0x81, 0x81, 0x81, 0x01});
        bytes.insert(bytes.end(), {0x02, 0x01, 0x09});
        MsgDecode de;
        EXPECT_FALSE(de.decode(bytes));
        EXPECT_EQ(de.getInt(0x70), 5);
        EXPECT_TRUE(de.getArrayInt(1).empty());
    }
}

// A number alone in an array may fill a whole word, or more.
TEST(Decode, ALongArrayOfOneNumberReadsBack)
{
    for (int bits = 0; bits < 64; ++bits) {
        SCOPED_TRACE(bits);
        // Shifting 64 ones gives -1 for 0 bits, which goes as one byte, and the largest long for 1
        // bit, which takes ten.
        const std::vector<int64_t> longs{static_cast<int64_t>(~uint64_t{0} >> bits)};
        MsgDecode de;
        ASSERT_TRUE(de.decode(FBEncode().addArrayLong(1, longs).addInt(2, 9).toByteArray()));
        EXPECT_EQ(de.getArrayLong(1), longs);
        EXPECT_EQ(de.getInt(2), 9);
    }
}

// An object with key 1 that claims `size` of the bytes, the rest of them, then an int 9 with key 2 and a text long
// enough that numbers near the object's end are read as those before them are.
Bytes ObjectThenNine(const Bytes& object, size_t size)
{
    Bytes bytes{0x01, 0x08};
    // Writes the size as a varint, low seven bits first: 200 becomes C8 01. A size of 0 would
    // write no byte at all, so callers must pass at least 1.
    for (auto left = static_cast<uint32_t>(size); left > 0; left >>= 7)
        bytes.push_back(static_cast<uint8_t>(left > 0x7F ? (left & 0x7F) | 0x80 : left));
    // All the object's bytes are written even when `size` claims fewer; the surplus then belongs
    // to the parent.
    bytes.insert(bytes.end(), object.begin(), object.end());
    bytes.insert(bytes.end(), {0x02, 0x01, 0x09, 0x03, 0x07, 0x10});
    bytes.insert(bytes.end(), 16, 'a');
    return bytes;
}

// Arrays are read several numbers at a time: every mix of widths must read back, and a cut one must not be read.
TEST(Decode, ArraysOfMixedWidthsReadBack)
{
    std::mt19937 random(7);
    // Draws a number whose zigzag form fits in `widest` bits. For 7 the values run from -64 to 63,
    // which is 0 to 127 in zigzag and so one byte.
    const auto number = [&](int widest) {
        const int bits = static_cast<int>(random() % static_cast<unsigned>(widest)) + 1;
        const auto magnitude = static_cast<int64_t>(random() & ((uint64_t{1} << (bits - 1)) - 1));
        return random() % 2 ? magnitude : -magnitude - 1;
    };
    for (int round = 0; round < 1000; ++round) {
        // Mostly short numbers, which are read four at a time.
        const int widest = std::array{7, 14, 21, 32}[random() % 4];
        std::vector<int64_t> longs(random() % 12);
        // At least one int, because the cut below must fall inside the last number. The longs may
        // be empty.
        std::vector<int> ints(random() % 24 + 1);
        std::ranges::generate(longs, [&] { return number(widest == 32 ? 63 : widest); });
        std::ranges::generate(ints, [&] { return static_cast<int>(number(widest)); });
        const FBEncode inner = FBEncode().addArrayLong(1, longs).addArrayInt(2, ints);
        // A key of three bytes after the ints starts with two continuing bytes, which are no number of theirs. Only its
        // low byte counts, so it reads as key 200.
        Bytes followed = inner.toByteArray();
        followed.insert(followed.end(), {0xC8, 0x81, 0x01, 0x01, 0x09});
        MsgDecode de;
        ASSERT_TRUE(de.decode(ObjectThenNine(followed, followed.size())));
        EXPECT_EQ(de.getBinary(1)->getArrayLong(1), longs);
        EXPECT_EQ(de.getBinary(1)->getArrayInt(2), ints);
        EXPECT_EQ(de.getBinary(1)->getInt(200), 9);
        EXPECT_EQ(de.getInt(2), 9);

        // One byte less for the object: its last number now ends past it, though the bytes go on.
        const Bytes& innerBytes = inner.toByteArray();
        Bytes cut = ObjectThenNine(innerBytes, innerBytes.size() - 1);
        cut.insert(cut.end(), 8, 0x7F);
        MsgDecode damaged;
        // The verdict is not checked: the parent resumes at the byte cut off from the ints, so
        // what it finds there depends on the random values.
        damaged.decode(cut);
        ASSERT_NE(damaged.getBinary(1), nullptr);
        EXPECT_EQ(damaged.getBinary(1)->getArrayLong(1), longs);
        // The array is dropped whole; the numbers before the cut one are not handed out as a
        // shorter array.
        EXPECT_TRUE(damaged.getBinary(1)->getArrayInt(2).empty());
    }
}

// Int arrays are read eight bytes at a time where the processor allows it: whatever the bytes, a run must read as one
// number at a time would, up to the last byte of its buffer and the last int of its room.
TEST(Decode, AnIntRunReadsAsOneNumberAtATimeWould)
{
    std::mt19937 random(11);
    const auto below = [&](unsigned limit) { return static_cast<unsigned>(random() % limit); };
    struct Outcome {
        bool Thrown = false;
        size_t Read = 0;
        std::vector<int> Values;
    };
    const auto readRun = [](const Bytes& buffer, size_t size, size_t count, auto convert) {
        // The reader gets two bounds: numbers must end within `size`, while the last argument
        // tells where the buffer itself ends, up to which bytes may be loaded.
        TovBinaryReader reader(std::span(buffer.data(), size), buffer.data() + buffer.size());
        // The run's room is exactly its count, on the heap, so that a write past it is caught.
        auto values = std::make_unique<int[]>(count);
        Outcome outcome;
        try {
            ReadVarIntRun<uint32_t>(reader, count, values.get(), convert, "Malformed VarInt");
            // Reached only when nothing was thrown, so a failed run leaves Values empty.
            outcome.Values.assign(values.get(), values.get() + count);
        } catch (const std::logic_error&) {
            outcome.Thrown = true;
        }
        outcome.Read = size - reader.available();
        return outcome;
    };
    for (int round = 0; round < 20000; ++round) {
        // Mostly numbers of one or two bytes, now and then a longer one, a long zero or a stray byte.
        Bytes buffer;
        const size_t numbers = below(40);
        for (size_t i = 0; i < numbers; ++i) {
            const unsigned kind = below(20);
            // Kinds 0 to 16 give one or two bytes, 17 gives three to six, where six is more than
            // an int may take, and 18 and 19 give one. The single byte of kind 19 may have its
            // continue bit set and so run into the next number.
            const unsigned length = kind < 17 ? 1 + kind % 2 : kind == 17 ? 3 + below(4) : 1;
            for (unsigned byte = 1; byte < length; ++byte)
                buffer.push_back(static_cast<uint8_t>(below(256) | VarIntContinues));
            buffer.push_back(static_cast<uint8_t>(kind == 19 ? below(256) : below(128)));
        }
        // The buffer ends with its last byte, so that a load past it is caught.
        buffer.shrink_to_fit();
        // The run may end before its buffer does, at a random place that can split a number. The
        // test for an empty buffer also keeps below() from dividing by zero.
        const size_t size = buffer.empty() ? 0 : below(static_cast<unsigned>(buffer.size())) + 1;
        // A number takes at least one byte, so a count above `size` could never be read.
        const size_t count = below(static_cast<unsigned>(size) + 1);
        SCOPED_TRACE(testing::Message() << round << ": " << count << " numbers from " << size << " of " << buffer.size()
                                        << " bytes");
        const Outcome blocks = readRun(buffer, size, count, ZigZagInt32{});
        // Computes the same zigzag value as ZigZagInt32, but as a plain lambda, so the run can be
        // read without the shortcut for that type.
        const Outcome oneByOne =
            readRun(buffer, size, count, [](uint32_t n) { return decodeZigZag32(static_cast<int32_t>(n)); });
        ASSERT_EQ(blocks.Thrown, oneByOne.Thrown);
        // After a throw, just the fact of it must agree; how far each reader got is left open.
        if (!blocks.Thrown) {
            ASSERT_EQ(blocks.Read, oneByOne.Read);
            ASSERT_EQ(blocks.Values, oneByOne.Values);
        }
    }
}

// Records lead with their map header, whose keys are the highest; no order of arrival changes what is read.
TEST(Decode, FieldsInAnyOrderGiveTheSameView)
{
    const std::vector<std::string> fields = {"7B0105",     "7C0100",          "000103",         "010305",
                                             "0304 07",    "0207 026869",     "0808 03 010109", "090A 02 0203",
                                             "0A0B 01 04", "0B0F 01 02 0101", "0C11 01 0102",   "0D12 01 01 01 02",
                                             "0E00 01"};
    // Writes key, kind and the result of several accessors for each field, whatever its kind, so a
    // value that shows up under a wrong kind changes the text too.
    const auto describe = [](const MsgDecode& de) {
        std::string text;
        for (const MsgEntry& entry : de.Fields()) {
            const MsgValue& value = entry.Value;
            const auto ints = value.AsInts();
            const auto longs = value.AsLongs();
            const MsgDecode* object = value.AsObject();
            text +=
                Format("{0}:{1}={2}{3}{4}{5}{6}{7};", entry.Key, static_cast<int>(value.GetKind()), value.AsInteger(),
                       value.AsString(), testing::PrintToString(std::vector(ints.begin(), ints.end())),
                       testing::PrintToString(std::vector(longs.begin(), longs.end())), object ? object->getInt(1) : 0,
                       value.AsMap().size() + value.AsObjects().size());
        }
        return text;
    };
    std::string wireOrder;
    for (const std::string& field : fields)
        wireOrder += field;
    const std::string expected = describe(Decode(wireOrder));
    EXPECT_EQ(Decode(wireOrder).Fields().size(), fields.size());

    std::vector<size_t> order(fields.size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Round 0 keeps the wire order, round 1 reverses it so that the highest keys come last,
        // and later rounds shuffle.
        if (round == 1)
            std::ranges::reverse(order);
        else if (round > 1)
            std::ranges::shuffle(order, random);
        std::string hex;
        for (const size_t index : order)
            hex += fields[index];
        const MsgDecode de = Decode(hex);
        // Fields are sorted by key, not by arrival.
        EXPECT_TRUE(std::ranges::is_sorted(de.Fields(), {}, &MsgEntry::Key)) << hex;
        EXPECT_EQ(describe(de), expected) << hex;
    }
}

TEST(Decode, AnObjectHoldsFortyEightInts)
{
    Bytes bytes;
    for (uint8_t key = 0; key < 49; ++key)
        bytes.insert(bytes.end(), {key, 0x01, 0x07});
    MsgDecode de;
    // The 49th int is refused and reported as damage, while the 48 before it stay readable.
    EXPECT_FALSE(de.decode(bytes));
    EXPECT_EQ(de.getInt(47), 7);
    EXPECT_EQ(de.getInt(48), -1);
}

TEST(Decode, NestedDamageStaysInside)
{
    // The inner object fails at an unknown type, and what follows it there looks like a status field.
    const MsgDecode smuggled = Decode("01 08 08 010105 0210 7A0100  02 01 09");
    // The inner object stops at type 10, but the parent skips all eight bytes it claimed, so 7A 01
    // 00 is never read as a field of the parent.
    EXPECT_EQ(smuggled.getInt(122), -1);
    EXPECT_EQ(smuggled.getInt(2), 9);
    EXPECT_EQ(smuggled.getBinary(1)->getInt(1), 5);

    // The text claims three bytes where its object has none left. It must not take them from the
    // parent, whose next field is exactly three bytes long.
    const MsgDecode overreaching = Decode("01 08 03 010703  02 01 09");
    EXPECT_EQ(overreaching.getBinary(1)->getString(1), "");
    EXPECT_EQ(overreaching.getInt(2), 9);
}

TEST(Decode, NestingStopsAtSixtyFour)
{
    FBEncode nested = FBEncode().addInt(1, 1);
    // Each level holds the previous one under key 0 and a marker under key 1, by which the walk
    // below recognises a level that was read.
    for (int level = 0; level < 200; ++level)
        nested = FBEncode().addObject(0, nested).addInt(1, 1);
    MsgDecode de;
    // Too deep a nesting does not fail the message; the deeper levels are just not there.
    EXPECT_TRUE(de.decode(nested.toByteArray()));

    int levels = 0;
    for (const MsgDecode* object = &de; object && object->getInt(1) == 1; object = object->getBinary(0))
        ++levels;
    // The outermost object counts as the first level.
    EXPECT_EQ(levels, 64);
}

TEST(Decode, ACopyOfANestedObjectOutlivesItsMessage)
{
    // The message is a temporary that is gone after this statement, so the copy must keep alive
    // whatever its texts refer to.
    const MsgDecode inner = *Decode("01 08 04 01070161").getBinary(1);
    // Has the same size as the first message and so is likely to get the memory it freed. A copy
    // that still pointed there could read "b".
    const MsgDecode reusesFreedMemory = Decode("01 08 04 01070162");
    EXPECT_EQ(inner.getString(1), "a");
}

} // namespace
} // namespace velmor
