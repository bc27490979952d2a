/*
 * Checks each JSON resource and copies its text unchanged into the output. A file that fails is
 * reported and left out, and the loop goes on with the next.
 */
#include "content/JsonResources.h"

#include "data/VelmorSettings.h"

#include <nlohmann/json.hpp>

namespace velmor::content {
namespace {

void CheckSettings(const std::string& json)
{
    // Called for its exception alone; the parsed settings are dropped.
    VelmorSettings::Parse(json);
    for (const char* secret : {"\"KeyStorePass\"", "\"KeyAliasPass\""}) {
        if (json.find(secret) != json.npos)
            throw std::runtime_error(std::string(secret) + " must not be in settings that ship");
    }
}

} // namespace

void CopyJsonResources(Build& build)
{
    const Path folder = build.Assets / "resources";
    for (const Path& file : FilesBelow(folder, ".json")) {
        // The resource path is relative and has no extension: "resources/a/b.json" becomes "a/b".
        const std::string path = file.lexically_relative(folder).replace_extension().generic_string();
        const std::string json = ReadFile(file);
        try {
            // Parsed only for the error, which gives line and column.
            [[maybe_unused]] const auto document = nlohmann::ordered_json::parse(json);
            if (path == VelmorSettings::ResourceName)
                CheckSettings(json);
        } catch (const std::exception& error) {
            // A place without a line stands for the whole file; the parser's own message carries
            // the position.
            build.Faults.Error({file.string()}, error.what());
            continue;
        }
        build.WriteResource(path, ".json", json);
    }
}

} // namespace velmor::content
