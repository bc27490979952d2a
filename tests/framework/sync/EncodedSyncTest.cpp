/*
 * Feeds the same bytes to two new models, once through a decoded MsgDecode view and once straight
 * from the bytes, and compares text dumps of the results. The payloads are joined by hand from
 * encoded fragments, then tried whole, cut short and with single bytes replaced, over both empty
 * and filled models. Each comparison runs twice: on a Book directly, and on a Shelf that reaches
 * its Book through a sync element.
 */
#include "framework/net/codec/PayloadParser.h"
#include "framework/sync/InstanceModel.h"
#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncData.h"

#include <gmock/gmock.h>
#include <sstream>

// Syncing straight from the bytes must leave every model exactly as syncing from the decoded view does.
namespace velmor {
namespace {

using Ints = SyncArrayPrimive<int>;

struct Item : InstanceModel {
    Field<int> Id{this, 0};
    Field<bool> Ready{this, 1};
    Field<int64_t> Power{this, 2};
    Field<std::string> Name{this, 3};
    Field<Ints> Skills{this, 4};
    Field<Ints> Marks{this, 5};
};

// A child model is not mirrored from the bytes, so these records always go through the view.
struct Squad : InstanceModel {
    Field<int> Id{this, 0};
    Field<Item> Leader{this, 1};
};

// Count has a key between those of the two maps, so payloads can place a plain field before the
// records. Only Items takes part in the sync flag.
struct Book : SyncModel {
    Field<SyncMapModel<Item>> Items{this, 0, UseSyncFlag};
    Field<SyncMapModel<Squad>> Squads{this, 2};
    Field<int> Count{this, 1};
};

// A root whose sync elements name the book, as a message's sync data does.
struct Shelf : SyncModel {
    static constexpr int BookKey = 3;
    Field<Book> Library{this, BookKey};
};

// Versions are printed beside the values so that a sync counted twice, or not at all, fails the
// comparison even when every value agrees.
std::string Describe(const Item& item)
{
    std::ostringstream out;
    out << item.Id() << ' ' << item.Ready() << ' ' << item.Power() << " '" << item.Name() << "' v" << item.Version();
    for (const Ints* array : {&item.Skills(), &item.Marks()}) {
        out << " [";
        for (const int value : *array)
            out << value << ',';
        out << "] v" << array->Version();
    }
    return out.str();
}

std::string Describe(const Book& book)
{
    std::ostringstream out;
    out << "book v" << book.Version() << " count " << book.Count() << " items v" << book.Items().Version() << '\n';
    for (const auto& [id, item] : book.Items())
        out << id << ": " << Describe(*item) << '\n';
    out << "squads v" << book.Squads().Version() << '\n';
    for (const auto& [id, squad] : book.Squads())
        out << id << ": " << squad->Id() << " v" << squad->Version() << " / " << Describe(squad->Leader()) << '\n';
    return out.str();
}

// Encoded fields simply follow one another, so joining two fragments yields one record that holds
// the fields of both, repeated keys included.
Bytes operator+(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Writes seven bits per byte, lowest first, with the high bit set while more follow. 300 becomes
// 0xAC, 0x02: the cast keeps its low eight bits, 0x2C, the high bit is added, and 300 >> 7 leaves
// 2.
Bytes VarInt(uint32_t value)
{
    Bytes bytes;
    for (; value >= 0x80; value >>= 7)
        bytes.push_back(static_cast<uint8_t>(value | 0x80));
    bytes.push_back(static_cast<uint8_t>(value));
    return bytes;
}

// An object array written by hand, so that elements may repeat keys or be damaged.
Bytes Records(int key, const std::vector<Bytes>& elements)
{
    // The array is its key, the byte 15 and the element count, followed by each element behind its
    // own length in bytes.
    Bytes bytes = VarInt(static_cast<uint32_t>(key)) + Bytes{15} + VarInt(static_cast<uint32_t>(elements.size()));
    for (const Bytes& element : elements)
        bytes = bytes + VarInt(static_cast<uint32_t>(element.size())) + element;
    return bytes;
}

Bytes Encoded(const FBEncode& fields)
{
    return fields.toByteArray();
}

Bytes Header(int id, SyncMapHeader::State state = SyncMapHeader::ADD)
{
    return Encoded(MapElement(id, state));
}

// Writes each field of Item once in ascending key order, so consecutive full records share a
// layout. For ID 1, Ready is false and Power is -1099511627775, which needs more than 32 bits.
Bytes FullItem(int id, std::string_view name)
{
    return Header(id) + Encoded(FBEncode()
                                    .addInt(0, id)
                                    .addBoolean(1, id % 2 == 0)
                                    .addLong(2, -(int64_t{1} << 40) + id)
                                    .addString(3, name)
                                    .addArrayInt(4, {id, -200, 70000, 1})
                                    .addArrayInt(5, {3}));
}

// Each payload exercises one way in which the bytes differ from what the encoded path mirrors.
std::vector<Bytes> Payloads()
{
    const Bytes plain = FullItem(1, "Ada");
    // Key 123 holds the record's ID and 124 its state. The third element puts them after a field,
    // the fourth puts the state before the ID, and the fifth and sixth send the ID as a long, the
    // latter too wide for an int. Records 7 to 9 repeat a field with another value, and the last
    // element is empty.
    std::vector<Bytes> elements = {
        plain,
        FullItem(2, "Lê Lợi"),
        Encoded(FBEncode().addInt(0, 3).addInt(123, 3).addInt(124, 0)),
        Encoded(FBEncode().addInt(124, 0).addInt(123, 4).addInt(0, 4)),
        Encoded(FBEncode().addLong(123, 5).addInt(124, 0).addInt(0, 5)),
        Encoded(FBEncode().addLong(123, int64_t{1} << 40).addInt(124, 0).addInt(0, 6)),
        Header(7) + Encoded(FBEncode().addInt(0, 7)) + Encoded(FBEncode().addInt(0, 8)),
        Header(8) + Encoded(FBEncode().addString(3, "first")) + Encoded(FBEncode().addString(3, "second")),
        Header(9) + Encoded(FBEncode().addArrayInt(4, {1, 2})) + Encoded(FBEncode().addArrayInt(4, {5})),
        Header(10) + Encoded(FBEncode().addInt(0, 10).addInt(77, 1).addString(3, "after unknown")),
        Header(11) + Encoded(FBEncode().addArrayInt(4, {}).addArrayLong(5, {1, 2})) +
            Encoded(FBEncode().addArrayString(4, {"x"})),
        Header(12) + Bytes{3, 7, 2, 0xC0, 0x80, 0, 1, 9},
        Header(13) + Bytes{3, 7, 2, 'o', 'k', 3, 7, 2, 0xFF, 'x', 0, 1, 13},
        Header(14) + Bytes{0, 5, 0x40, 0x49, 0x0F, 0xDB, 2, 255},
        Header(1, SyncMapHeader::REMOVE) + Encoded(FBEncode().addInt(0, 99)),
        Header(2, SyncMapHeader::MODIFY) + Encoded(FBEncode().addString(3, "changed")),
        {},
    };
    // Records that follow a full one in its fields only so far: each field is compared with the one before.
    const Bytes powerAsPositive =
        Header(16) +
        Encoded(
            FBEncode().addInt(0, 16).addBoolean(1, true).addLong(2, 77).addString(3, "positive").addArrayInt(4, {8}));
    elements.push_back(powerAsPositive);
    elements.push_back(FullItem(17, "then full"));
    // This record and the next two go on after a full set of fields with a key already read: Id,
    // then Marks, then Skills sent as longs.
    elements.push_back(FullItem(18, "and a number again") + Encoded(FBEncode().addInt(0, 99)));
    elements.push_back(FullItem(19, "and an array again") + Encoded(FBEncode().addArrayInt(5, {4, 5})));
    elements.push_back(FullItem(20, "and a list of longs") + Encoded(FBEncode().addArrayLong(4, {1})));
    // Ends after key 1, so Power, Name and both arrays are absent and the full record behind it
    // follows a shorter one.
    elements.push_back(Header(21) + Encoded(FBEncode().addInt(0, 21).addBoolean(1, false)));
    elements.push_back(FullItem(22, "full after a short one"));
    // Enough numbers for the ints to be read eight bytes at a time, one of them too long for that.
    elements.push_back(Header(23) +
                       Encoded(FBEncode().addInt(0, 23).addArrayInt(
                           4, {1, -2, 300, -4000, 5, 60, -7, 8000, 9, 100000, 11, -12, 13, 1400, 15, 16, -17})));
    // Record 15 gets 48 more fields: Id, then keys 101 to 147, none of which Item declares. Keys
    // 123 and 124 are among them, so the header's own keys turn up again late in the record, with
    // the values 23 and 24.
    Bytes wide = Header(15);
    for (int key = 0; key < 48; ++key)
        wide = wide + Encoded(FBEncode().addInt(key == 0 ? 0 : 100 + key, key));
    elements.push_back(wide);

    const Bytes squads = Records(2, {Encoded(MapElement(1).addInt(0, 1).addObject(1, FBEncode().addInt(0, 5)))});
    // These vary what surrounds the records: a clear between them, squads after or before them,
    // the same map sent twice, Count ahead of the map, no records at all, and an int array where
    // the records belong.
    return {
        Records(0, elements),
        Records(0, {plain, Header(0, SyncMapHeader::CLEAR), FullItem(3, "after clear")}),
        Records(0, {FullItem(4, "d")}) + squads,
        squads + Records(0, {FullItem(5, "e")}),
        Records(0, {plain}) + Records(0, {FullItem(6, "again")}),
        Encoded(FBEncode().addInt(1, 3)) + Records(0, {plain}),
        Records(0, {}),
        Encoded(FBEncode().addArrayInt(0, {1})),
    };
}

// Intact is what the decoder reported about the bytes. Syncs through a Shelf report nothing, so
// theirs is always true and only State tells them apart.
struct Synced {
    std::string State;
    bool Intact;
};

// Runs one sync on a new shelf. The callable's parameter picks the target: one that accepts a
// Shelf gets the shelf, and its version joins the dump; otherwise it gets the book and must return
// whether the bytes were intact.
template <class Sync>
Synced SyncBoth(const Bytes& known, const Bytes& payload, Sync sync)
{
    Shelf shelf;
    Book& book = shelf.Library();
    // The flag and an empty sync come first on either path, so both start from the same flag state
    // and version.
    book.Items().SetSyncFlag(SyncObject::FLAG_SYNC_RESET);
    book.Sync(MsgDecode(FBEncode()));
    // The known records go through the decoded view on both paths, so a difference can only come
    // from how the payload itself is synced.
    if (!known.empty()) {
        MsgDecode decoded;
        decoded.decode(known);
        book.Sync(decoded);
    }
    if constexpr (std::is_invocable_v<Sync, Shelf&, const Bytes&>) {
        sync(shelf, payload);
        return {"shelf v" + std::to_string(shelf.Version()) + '\n' + Describe(book), true};
    } else {
        const bool intact = sync(book, payload);
        return {Describe(book), intact};
    }
}

// A failed ASSERT leaves only this function, so the loops in the tests go on to their next
// payload.
void ExpectSameModels(const Bytes& known, const Bytes& payload)
{
    const Synced viewed = SyncBoth(known, payload, [](Book& book, const Bytes& bytes) {
        MsgDecode decoded;
        const bool intact = decoded.decode(bytes);
        // The book is synced even if decoding failed, because the direct path must also match in
        // what it keeps from damaged bytes.
        book.Sync(decoded);
        return intact;
    });
    const Synced direct =
        SyncBoth(known, payload, [](Book& book, const Bytes& bytes) { return DecodeAndSync(book, bytes); });
    ASSERT_EQ(direct.State, viewed.State);
    ASSERT_EQ(direct.Intact, viewed.Intact);

    // The same bytes as a sync element of a message, decoded where it sat or synced from its bytes.
    const Bytes element = Encoded(SyncElement(Shelf::BookKey)) + payload;
    const Synced fromElementView = SyncBoth(known, element, [](Shelf& shelf, const Bytes& bytes) {
        MsgDecode decoded;
        // The 1 is the depth at which decoding starts, since an element already sits inside a
        // message. It counts towards the nesting limit.
        decoded.decode(bytes, 1);
        shelf.NetSync(decoded);
    });
    const Synced fromElementBytes =
        SyncBoth(known, element, [](Shelf& shelf, const Bytes& bytes) { shelf.NetSync(std::span(bytes)); });
    ASSERT_EQ(fromElementBytes.State, fromElementView.State);
}

// Known records hold other values first, so that a field the bytes leave alone shows.
Bytes KnownRecords()
{
    // Records 1 to 15 exist beforehand while the payloads go up to 23, so both merging into a
    // record and adding one are covered. Squad 1 is known without any leader data.
    std::vector<Bytes> elements;
    for (int id = 1; id <= 15; ++id)
        elements.push_back(FullItem(id, "known"));
    return Records(0, elements) + Records(2, {Encoded(MapElement(1).addInt(0, 1))});
}

TEST(EncodedSyncTest, WritesTheSameModelsAsTheDecodedView)
{
    for (const Bytes& known : {Bytes{}, KnownRecords()}) {
        for (const Bytes& payload : Payloads()) {
            SCOPED_TRACE(testing::PrintToString(payload));
            ExpectSameModels(known, payload);
        }
    }
}

TEST(EncodedSyncTest, WritesTheSameModelsFromDamagedBytes)
{
    for (const Bytes& known : {Bytes{}, KnownRecords()}) {
        for (const Bytes& payload : Payloads()) {
            // Stops one byte short of the full payload, which the test above covers; size 0 syncs
            // no bytes at all.
            for (size_t size = 0; size < payload.size(); ++size) {
                SCOPED_TRACE("cut at " + std::to_string(size) + " of " + testing::PrintToString(payload));
                ExpectSameModels(known, Bytes(payload.begin(), payload.begin() + static_cast<ptrdiff_t>(size)));
            }
            for (size_t at = 0; at < payload.size(); ++at) {
                // As a VarInt byte, 0x7F is the largest that ends a number, while 0x80 and 0xFF
                // announce another byte. Flipping the lowest bit always changes the byte, even
                // where one of the fixed values equals it: 0xFF becomes 0xFE.
                for (const uint8_t spoiled :
                     {uint8_t{0}, uint8_t{0x7F}, uint8_t{0x80}, uint8_t{0xFF}, static_cast<uint8_t>(payload[at] ^ 1)}) {
                    Bytes damaged = payload;
                    damaged[at] = spoiled;
                    SCOPED_TRACE("byte " + std::to_string(at) + " set to " + std::to_string(spoiled));
                    ExpectSameModels(known, damaged);
                }
            }
        }
    }
}

// A record that is decoded alone, when the bytes are not mirrored, must still meet the limit where it sat.
TEST(EncodedSyncTest, ObjectDecodedAloneCountsTheDepthItSatAt)
{
    const Bytes nested = Encoded(FBEncode().addObject(1, FBEncode().addInt(0, 7)));
    MsgDecode shallow;
    MsgDecode deep;
    EXPECT_TRUE(shallow.decode(nested, 1));
    EXPECT_TRUE(deep.decode(nested, PayloadParser::MaxDepth - 1));
    EXPECT_EQ(shallow.getBinary(1)->getInt(0), 7);
    // Started one level below the limit, decoding still succeeds and the object is present, but
    // its field is not read: getInt gives -1 where the shallow decode gives 7.
    EXPECT_EQ(deep.getBinary(1)->getInt(0), -1);
}

} // namespace
} // namespace velmor
