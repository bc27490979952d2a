/*
 * Compares the game's own wire format with protobuf on the same roster of random records.
 * RosterValues supplies the values, two payload builders encode them, and the Measure templates
 * time the decoding of a payload built beforehand. The benchmarks form three pairs: decoding alone
 * against a heap parse, syncing into a new roster against an arena parse, and syncing into known
 * records against parsing into an existing message. Throughput is counted in each format's own
 * bytes, so compare times across formats rather than bytes per second.
 */
#include "framework/sync/InstanceModel.h"
#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncData.h"
#include "proto/roster.pb.h"

#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>
#include <random>

namespace velmor {
namespace {

// The numbers are the keys on the wire and must agree with those RosterPayload writes: 0 to 4 as
// ints, 5 to 7 as longs, 8 as a string, 9 and 10 as int arrays.
struct Record : InstanceModel {
    Field<int> Id{this, 0};
    Field<int> Level{this, 1};
    Field<int> Rank{this, 2};
    Field<int> Loyalty{this, 3};
    Field<int> Castle{this, 4};
    Field<int64_t> Experience{this, 5};
    Field<int64_t> Power{this, 6};
    Field<int64_t> UpdatedAt{this, 7};
    Field<std::string> Name{this, 8};
    Field<SyncArrayPrimive<int>> Attributes{this, 9};
    Field<SyncArrayPrimive<int>> Skills{this, 10};
};

struct Roster : SyncModel {
    Field<SyncMapModel<Record>> Records{this, 0};
};

// The values apart from either format. Ints holds level, rank, loyalty and castle in that order;
// Longs holds experience, power and the time of update.
struct RecordValues {
    int Id;
    int Ints[4];
    int64_t Longs[3];
    std::string Name;
    std::vector<int> Attributes;
    std::vector<int> Skills;
};

// Values are random, so the processor cannot learn how long each varint is.
std::vector<RecordValues> RosterValues(int64_t count)
{
    // The fixed seed makes every call return the same records, so both formats encode equal values
    // and runs can be compared. The remainder is used because the standard's distributions may
    // give different numbers in different libraries.
    std::mt19937 random(1);
    // Gives 0 to limit - 1; the limit must not be 0.
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    const auto numbers = [&](size_t size, unsigned limit) {
        std::vector<int> values(size);
        std::ranges::generate(values, [&] { return below(limit); });
        return values;
    };
    std::vector<RecordValues> records;
    for (int id = 0; id < count; ++id) {
        // The reference holds only until the next emplace_back, which may move the records.
        RecordValues& record = records.emplace_back();
        record.Id = id;
        // One statement for each value keeps the order in which they are drawn.
        record.Ints[0] = below(100);
        record.Ints[1] = below(10);
        record.Ints[2] = below(200);
        record.Ints[3] = below(60);
        record.Longs[0] = below(5'000'000);
        record.Longs[1] = below(90'000);
        // At most 1,740,999,999, so the sum still fits an int before it is widened.
        record.Longs[2] = 1'740'000'000 + below(1'000'000);
        record.Name = "Captain " + std::to_string(id);
        // With these two arrays a record takes 4 + 3 + 19 + 30 = 56 draws. Adding or dropping one
        // changes every value drawn after it, and with them the payloads that earlier figures were
        // taken on.
        record.Attributes = numbers(19, 5000);
        record.Skills = numbers(30, 200);
    }
    return records;
}

Bytes RosterPayload(int64_t count)
{
    std::vector<FBEncode> records;
    for (const RecordValues& values : RosterValues(count)) {
        FBEncode& record = records.emplace_back(MapElement(values.Id));
        record.addInt(0, values.Id);
        // Keys run one ahead of the array, because key 0 is the id: key 3, the loyalty, comes from
        // Ints[2]. The longs below are shifted by five, so key 6, the power, comes from Longs[1].
        for (int key = 1; key <= 4; ++key)
            record.addInt(key, values.Ints[key - 1]);
        for (int key = 5; key <= 7; ++key)
            record.addLong(key, values.Longs[key - 5]);
        record.addString(8, values.Name).addArrayInt(9, values.Attributes).addArrayInt(10, values.Skills);
    }
    return FBEncode().addArrayObject(0, records).toByteArray();
}

std::string ProtobufPayload(int64_t count)
{
    bench::Roster roster;
    for (const RecordValues& values : RosterValues(count)) {
        bench::Record& record = *roster.add_records();
        // The map's id and state are written as ordinary fields, beside the record's own id, to
        // match the map element that RosterPayload starts from. Leaving them out would give
        // protobuf less to parse.
        record.set_map_id(values.Id);
        record.set_map_state(SyncMapHeader::ADD);
        record.set_id(values.Id);
        record.set_level(values.Ints[0]);
        record.set_rank(values.Ints[1]);
        record.set_loyalty(values.Ints[2]);
        record.set_castle(values.Ints[3]);
        record.set_experience(values.Longs[0]);
        record.set_power(values.Longs[1]);
        record.set_updated_at(values.Longs[2]);
        record.set_name(values.Name);
        record.mutable_attributes()->Add(values.Attributes.begin(), values.Attributes.end());
        record.mutable_skills()->Add(values.Skills.begin(), values.Skills.end());
    }
    return roster.SerializeAsString();
}

// `use` runs inside the timed loop, so it should do no more than keep the result alive. The making
// and the destruction of the message are timed with the decoding.
template <class Use>
void MeasureDecoding(benchmark::State& state, Use use)
{
    const Bytes payload = RosterPayload(state.range(0));
    for (auto _ : state) {
        MsgDecode message;
        if (!message.decode(payload))
            state.SkipWithError("The payload did not decode");
        use(message);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(payload));
    // The size of one payload, whereas the bytes processed cover all iterations.
    state.counters["wire_bytes"] = static_cast<double>(payload.size());
}

// The records exist before the clock starts, so that every timed pass syncs into known ones: made in the first
// pass, they cost that pass as much as a new roster, which at 50,000 records is a fortieth of the whole figure.
template <class Model>
void MeasureSyncingIntoKnown(benchmark::State& state, Model& model)
{
    // Every pass syncs the same payload, so the known records are given values they already hold;
    // the cost of real changes is not in this figure.
    const Bytes payload = RosterPayload(state.range(0));
    if (!DecodeAndSync(model, payload))
        state.SkipWithError("The payload did not decode");
    for (auto _ : state) {
        if (!DecodeAndSync(model, payload))
            state.SkipWithError("The payload did not decode");
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(payload));
    state.counters["wire_bytes"] = static_cast<double>(payload.size());
}

/// Whether the message is filled once before the clock starts, as the game's records are for its own such case.
enum class Target { Fresh, Filled };

// `parse` returns whether it succeeded. Filled makes a difference only if `parse` keeps its
// message between calls, as ProtobufParseIntoExisting does.
template <class Parse>
void MeasureProtobuf(benchmark::State& state, Parse parse, Target target = Target::Fresh)
{
    const std::string payload = ProtobufPayload(state.range(0));
    if (target == Target::Filled && !parse(payload))
        state.SkipWithError("The payload did not parse");
    for (auto _ : state) {
        if (!parse(payload))
            state.SkipWithError("The payload did not parse");
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(payload));
    state.counters["wire_bytes"] = static_cast<double>(payload.size());
}

void DecodeRecords(benchmark::State& state)
{
    // Without a use of the result the compiler could drop work whose outcome nobody reads.
    MeasureDecoding(state, [](const MsgDecode& message) { benchmark::DoNotOptimize(message.Fields().data()); });
}

// A new roster each time; its records go back to the pool before the next.
void DecodeAndSyncNewRecords(benchmark::State& state)
{
    const Bytes payload = RosterPayload(state.range(0));
    for (auto _ : state) {
        // Declared inside the loop, so that building and tearing down the roster count in each
        // pass.
        Roster roster;
        if (!DecodeAndSync(roster, payload))
            state.SkipWithError("The payload did not decode");
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(payload));
    state.counters["wire_bytes"] = static_cast<double>(payload.size());
}

void DecodeAndSyncKnownRecords(benchmark::State& state)
{
    Roster roster;
    MeasureSyncingIntoKnown(state, roster);
}

// The game's decode builds only a view, so this pair measures unequal work.
void ProtobufParseOnHeap(benchmark::State& state)
{
    MeasureProtobuf(state, [](const std::string& payload) {
        // Local to the call, so each pass pays for allocating the records and for freeing them.
        bench::Roster roster;
        return roster.ParseFromString(payload);
    });
}

void ProtobufParseOnArena(benchmark::State& state)
{
    MeasureProtobuf(state, [](const std::string& payload) {
        google::protobuf::Arena arena;
        // The arena owns the message and releases it on leaving the lambda, so it must not be
        // deleted here.
        return google::protobuf::Arena::CreateMessage<bench::Roster>(&arena)->ParseFromString(payload);
    });
}

void ProtobufParseIntoExisting(benchmark::State& state)
{
    // Outlives the passes on purpose: parsing clears the message first, but protobuf keeps the
    // cleared records and their memory for reuse.
    bench::Roster roster;
    MeasureProtobuf(
        state, [&](const std::string& payload) { return roster.ParseFromString(payload); }, Target::Filled);
}

void RecordCounts(benchmark::internal::Benchmark* benchmark)
{
    // Tenfold steps show whether the time grows in line with the number of records.
    benchmark->Arg(500)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);
}

// Registered pair by pair, the game's side first, so that the two figures to compare stand next to
// each other in the results.
BENCHMARK(DecodeRecords)->Apply(RecordCounts);
BENCHMARK(ProtobufParseOnHeap)->Apply(RecordCounts);
BENCHMARK(DecodeAndSyncNewRecords)->Apply(RecordCounts);
BENCHMARK(ProtobufParseOnArena)->Apply(RecordCounts);
BENCHMARK(DecodeAndSyncKnownRecords)->Apply(RecordCounts);
BENCHMARK(ProtobufParseIntoExisting)->Apply(RecordCounts);

} // namespace
} // namespace velmor
