#include "framework/sync/InstanceModel.h"
#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncData.h"

#include <benchmark/benchmark.h>
#include <random>

namespace velmor {
namespace {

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

// Values are random, so the processor cannot learn how long each varint is.
Bytes RosterPayload(int64_t count)
{
    std::mt19937 random(1);
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    const auto numbers = [&](size_t size, unsigned limit) {
        std::vector<int> values(size);
        std::ranges::generate(values, [&] { return below(limit); });
        return values;
    };
    std::vector<FBEncode> records;
    for (int id = 0; id < count; ++id) {
        FBEncode& record = records.emplace_back(MapElement(id));
        record.addInt(0, id).addInt(1, below(100)).addInt(2, below(10)).addInt(3, below(200)).addInt(4, below(60));
        record.addLong(5, below(5'000'000)).addLong(6, below(90'000)).addLong(7, 1'740'000'000 + below(1'000'000));
        record.addString(8, "Captain " + std::to_string(id));
        record.addArrayInt(9, numbers(19, 5000)).addArrayInt(10, numbers(30, 200));
    }
    return FBEncode().addArrayObject(0, records).toByteArray();
}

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
}

void DecodeRecords(benchmark::State& state)
{
    MeasureDecoding(state, [](const MsgDecode& message) { benchmark::DoNotOptimize(message.Fields().data()); });
}

void DecodeAndSyncNewRecords(benchmark::State& state)
{
    MeasureDecoding(state, [](const MsgDecode& message) { Roster().Sync(message); });
}

void DecodeAndSyncKnownRecords(benchmark::State& state)
{
    Roster roster;
    MeasureDecoding(state, [&](const MsgDecode& message) { roster.Sync(message); });
}

void RecordCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(500)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(DecodeRecords)->Apply(RecordCounts);
BENCHMARK(DecodeAndSyncNewRecords)->Apply(RecordCounts);
BENCHMARK(DecodeAndSyncKnownRecords)->Apply(RecordCounts);

} // namespace
} // namespace velmor
