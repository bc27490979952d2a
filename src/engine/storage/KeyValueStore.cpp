/*
 * Holds integers and strings in a sorted map that mirrors one JSON object in the storage.
 * Construction loads the document once, reads are then answered from memory, and setters and
 * deletions only raise a flag. Saving writes the whole map when that flag is up, and destruction
 * does so a last time.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/storage/Storage.h"

#include <nlohmann/json.hpp>

namespace velmor {

using Json = nlohmann::json;

KeyValueStore::KeyValueStore(std::shared_ptr<IStorage> source) : storage(std::move(source))
{
    if (storage)
        Load();
}

KeyValueStore::~KeyValueStore()
{
    Save();
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const
{
    const auto found = values.find(key);
    const int* value = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = values.find(key);
    const std::string* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

bool KeyValueStore::HasKey(std::string_view key) const
{
    return values.contains(key);
}

void KeyValueStore::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void KeyValueStore::DeleteKey(std::string_view key)
{
    if (values.erase(std::string(key)) > 0)
        changed = true;
}

bool KeyValueStore::Save()
{
    if (!changed || !storage)
        return true;
    Json document = Json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    // Downloaded text is stored too, and need not be valid UTF-8.
    changed = !storage->Write(document.dump(1, '\t', false, Json::error_handler_t::replace));
    return !changed;
}

void KeyValueStore::Load()
{
    // With exceptions off, text that does not parse, an empty document included, gives a discarded
    // value; that is no object, so the map stays empty.
    const Json document = Json::parse(storage->Read(), nullptr, false);
    if (!document.is_object())
        return;
    for (const auto& [key, value] : document.items()) {
        // Entries of other kinds, such as true or 1.5, are skipped and so are gone from the
        // document after the next write.
        if (value.is_number_integer())
            values.emplace(key, value.get<int>());
        else if (value.is_string())
            values.emplace(key, value.get<std::string>());
    }
}

void KeyValueStore::Set(std::string_view key, Value value)
{
    const auto found = values.find(key);
    // The variant compares kind as well as content: 1 over "1" is a change, while 1 over 1 causes
    // no write.
    if (found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

} // namespace velmor
