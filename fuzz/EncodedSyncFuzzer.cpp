#include "framework/sync/InstanceModel.h"
#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncData.h"

#include <cstdlib>
#include <sstream>

// Syncing records straight from the bytes must leave the models as syncing from the decoded view does.
namespace velmor {
namespace {

struct Item : InstanceModel {
    Field<int> Id{this, 0};
    Field<bool> Ready{this, 1};
    Field<int64_t> Power{this, 2};
    Field<std::string> Name{this, 3};
    Field<SyncArrayPrimive<int>> Skills{this, 4};
    Field<SyncArrayPrimive<int>> Marks{this, 5};
};

struct Book : SyncModel {
    Field<SyncMapModel<Item>> Items{this, 0, UseSyncFlag};
    Field<SyncMapModel<Item>> Others{this, 2};
    Field<int> Count{this, 1};
};

// A root whose sync elements name the book, as a message's sync data does.
struct Shelf : SyncModel {
    Field<Book> Library{this, 3};
};

void Describe(std::ostream& out, const SyncMapModel<Item>& items)
{
    out << "v" << items.Version() << '\n';
    for (const auto& [id, item] : items) {
        out << id << ": " << item->Id() << ' ' << item->Ready() << ' ' << item->Power() << " '" << item->Name() << "' v"
            << item->Version();
        for (const SyncArrayPrimive<int>* array : {&item->Skills(), &item->Marks()}) {
            out << " [";
            for (const int value : *array)
                out << value << ',';
            out << "] v" << array->Version();
        }
        out << '\n';
    }
}

template <class Sync>
std::string SyncedState(std::span<const uint8_t> known, std::span<const uint8_t> payload, Sync sync)
{
    Shelf shelf;
    Book& book = shelf.Library();
    DecodeAndSync(book, known);
    book.Items().SetSyncFlag(SyncObject::FLAG_SYNC_RESET);
    bool intact = true;
    if constexpr (std::is_invocable_v<Sync, Shelf&, std::span<const uint8_t>>)
        sync(shelf, payload);
    else
        intact = sync(book, payload);
    std::ostringstream out;
    out << intact << " v" << shelf.Version() << ' ' << book.Version() << " count " << book.Count() << '\n';
    Describe(out, book.Items());
    Describe(out, book.Others());
    return out.str();
}

} // namespace
} // namespace velmor

// The first half of the input makes the records known, the second changes them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace velmor;
    const std::span<const uint8_t> input(data, size);
    const auto known = input.first(size / 2);
    const auto payload = input.subspan(size / 2);
    const std::string viewed = SyncedState(known, payload, [](Book& book, std::span<const uint8_t> bytes) {
        MsgDecode decoded;
        const bool intact = decoded.decode(bytes);
        book.Sync(decoded);
        return intact;
    });
    const std::string direct = SyncedState(
        known, payload, [](Book& book, std::span<const uint8_t> bytes) { return DecodeAndSync(book, bytes); });
    if (viewed != direct)
        std::abort();

    // The second half as a sync element of a message, decoded where it sat or synced from its bytes. Unless it names
    // a child itself, it is given the book's key first.
    std::vector<uint8_t> element;
    if (payload.empty() || payload[0] != SyncModel::PROP_SYNC_KEY)
        element = {SyncModel::PROP_SYNC_KEY, static_cast<uint8_t>(WireType::Int), 3};
    element.insert(element.end(), payload.begin(), payload.end());
    const std::string elementViewed = SyncedState(known, element, [](Shelf& shelf, std::span<const uint8_t> bytes) {
        MsgDecode decoded;
        decoded.decode(bytes, 1);
        shelf.NetSync(decoded);
    });
    const std::string elementDirect =
        SyncedState(known, element, [](Shelf& shelf, std::span<const uint8_t> bytes) { shelf.NetSync(bytes); });
    if (elementViewed != elementDirect)
        std::abort();
    return 0;
}
