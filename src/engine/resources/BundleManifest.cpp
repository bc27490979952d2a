/*
 * Reads manifest.json into a list of bundles and picks the one that best fits the wanted variants.
 * Names and paths from the file are checked before they become file paths, and one refused entry
 * fails the whole manifest by an exception.
 */
#include "engine/resources/BundleManifest.h"

#include "engine/resources/PictureBaking.h"
#include "engine/storage/ReadFile.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace velmor {
namespace {

using Json = nlohmann::json;

// Splits a path at its first slash: "Atlas-UI/item7.pic" gives atlas "Atlas-UI" and name "item7".
// A sound never gets an atlas, so "a/b.wav" keeps the name "a/b".
BundleContents::Entry ReadEntry(const std::string& bundleFolder, const std::string& path)
{
    const bool isSound = path.ends_with(".wav");
    if (!StaysInFolder(path) || !(isSound || path.ends_with(BakedPictureExtension)))
        throw std::runtime_error("Refused bundle entry: " + path);

    // The ending was checked above, so a dot exists; only the last one counts, and "a.b.pic"
    // becomes "a.b".
    BundleContents::Entry entry{{}, path.substr(0, path.rfind('.')), bundleFolder + "/" + path, isSound};
    if (const std::size_t slash = entry.Name.find('/'); slash != std::string::npos && !isSound) {
        entry.Atlas = entry.Name.substr(0, slash);
        entry.Name.erase(0, slash + 1);
    }
    return entry;
}

BundleContents ReadBundle(const std::string& folder, const Json& record)
{
    BundleContents bundle{record.at("Name").get<std::string>(), record.value("Variant", ""), {}};
    // Bundle "background" with variant "hd" lies in "background.hd"; without a variant it lies in
    // "background".
    const std::string folderName = bundle.Variant.empty() ? bundle.Name : bundle.Name + "." + bundle.Variant;
    if (!StaysInFolder(folderName))
        throw std::runtime_error("Refused bundle name: " + folderName);
    for (const Json& path : record.at("Entries"))
        bundle.Entries.push_back(ReadEntry(folder + "/" + folderName, path.get<std::string>()));
    return bundle;
}

} // namespace

// An atlas member does not carry its bundle's name, so atlases of the same name in two bundles
// share full names.
std::string BundleContents::FullName(const Entry& entry) const
{
    return (entry.Atlas.empty() ? Name : entry.Atlas) + "/" + entry.Name;
}

BundleManifest BundleManifest::Read(const std::string& folder)
{
    const std::string file = folder + "/manifest.json";
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        throw std::runtime_error("Cannot read " + file);

    const Json document = Json::parse(*text);
    BundleManifest manifest;
    for (const Json& record : document.at("Bundles"))
        manifest.Bundles.push_back(ReadBundle(folder, record));
    return manifest;
}

// The pointer leads into Bundles and is lost when the manifest is replaced.
const BundleContents* BundleManifest::Find(const std::string& name, const std::vector<std::string>& variants) const
{
    // The rank is a position in the list. With variants "hd", "sd", a bundle in "hd" beats one in
    // "sd", and an unlisted variant ranks last, at the end. The strict comparison below keeps the
    // earlier bundle on a tie.
    const auto rank = [&](const BundleContents& bundle) { return std::ranges::find(variants, bundle.Variant); };
    const BundleContents* best = nullptr;
    for (const BundleContents& bundle : Bundles) {
        if (bundle.Name == name && (!best || rank(bundle) < rank(*best)))
            best = &bundle;
    }
    return best;
}

} // namespace velmor
