#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace velmor {

class IStorage;

/// Integers and strings by key. A value of the other type reads as absent, and a damaged document as empty.
class KeyValueStore {
public:
    /// Without a storage the values last as long as the object.
    explicit KeyValueStore(std::shared_ptr<IStorage> storage = nullptr);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Writes the changes out, which also happens on destruction. After a failure the next call tries again.
    bool Save();

protected:
    ~KeyValueStore();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    std::shared_ptr<IStorage> storage;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

} // namespace velmor
