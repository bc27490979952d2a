#include "content/art/ArtBuild.h"

#include "base/Format.h"
#include "engine/resources/AssetBundles.h"
#include "engine/storage/ReadFile.h"

#include <nlohmann/json.hpp>

namespace velmor::content {
namespace {

constexpr std::string_view BundlePrefix = "bundles/";
constexpr const char* Variant = "hd";

Path BundlesFolder()
{
    return Path("streaming") / AssetBundles::DefaultSourceFolder();
}

} // namespace

ArtBuild::ArtBuild(Path sources, Path shareFolder)
    : Sources(std::move(sources)), share(std::move(shareFolder), ".art-files")
{
}

void ArtBuild::Add(const std::string& name, const std::string& extension, std::string_view bytes, const Place& place)
{
    if (!StaysInFolder(name))
        return Faults.Error(place, Format("\"{0}\" is not a relative path", name));
    if (const auto [first, isNew] = added.emplace(name, place); !isNew)
        return Faults.Error(place, Format("\"{0}\" is already made by {1}", name, first->second.ToString()));
    if (!name.starts_with(BundlePrefix))
        return share.Write(Path("resources") / (name + extension), bytes);

    const std::string path = name.substr(BundlePrefix.size());
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos)
        return Faults.Error(place, "a bundle's entry is named bundles/BUNDLE/ENTRY");
    const std::string bundle = path.substr(0, slash);
    const std::string entry = path.substr(slash + 1) + extension;
    share.Write(BundlesFolder() / (bundle + "." + Variant) / entry, bytes);
    bundleEntries[bundle].push_back(entry);
}

void ArtBuild::Finish()
{
    auto bundles = nlohmann::ordered_json::array();
    for (const auto& [name, entries] : bundleEntries)
        bundles.push_back({{"Name", name}, {"Variant", Variant}, {"Entries", entries}});
    share.Write(BundlesFolder() / "manifest.json", nlohmann::ordered_json{{"Bundles", bundles}}.dump(1));
    share.RemoveStale();
}

void CopyFinishedArt(ArtBuild& build)
{
    for (const char* extension : {".svg", ".png", ".wav"}) {
        for (const Path& file : FilesBelow(build.Sources, extension)) {
            const Path name = file.lexically_relative(build.Sources).replace_extension();
            build.Add(name.generic_string(), extension, content::ReadFile(file), {file.string()});
        }
    }
}

} // namespace velmor::content
