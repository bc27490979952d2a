/*
 * Collects the named outputs of an art run and writes them as loose resources or as entries of
 * bundles. Add takes a name through Claim, then queues SVG and PNG pictures and writes anything
 * else at once. BakePictures works out the sizes for the queue, draws it on several threads and
 * writes the results from the calling thread. Finish has to come last: it prunes the cache and
 * writes the manifest from what the earlier steps recorded in keptThisRun and bundleEntries.
 */
#include "content/art/ArtBuild.h"

#include "base/Format.h"
#include "content/art/PictureSizes.h"
#include "engine/resources/AssetBundles.h"
#include "engine/resources/PictureBaking.h"
#include "engine/storage/ReadFile.h"
#include "engine/text/Md5.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

namespace velmor::content {
namespace {

constexpr std::string_view BundlePrefix = "bundles/";
// Part of both the bundle's folder name in Write and the manifest in Finish, so the two stay in
// step.
constexpr const char* Variant = "hd";
/// Raised whenever what a baked picture holds changes, so that the cache is not trusted across the change.
constexpr int BakingVersion = 2;
/// The build runs three jobs at once.
constexpr int Bakers = 3;

/// As layouts name it: a bundle's picture by the bundle's name and its path inside.
std::string SpriteName(const std::string& name)
{
    return name.starts_with(BundlePrefix) ? name.substr(BundlePrefix.size()) : name;
}

Path BundlesFolder()
{
    return Path("streaming") / AssetBundles::DefaultSourceFolder();
}

} // namespace

ArtBuild::ArtBuild(Path sources, Path shareFolder, Path layoutsFolder, Path cacheFolder)
    : Sources(std::move(sources)), share(std::move(shareFolder), ".art-files"), layouts(std::move(layoutsFolder)),
      cache(std::move(cacheFolder))
{
}

bool ArtBuild::Claim(const std::string& name, const Place& place)
{
    const auto refuse = [&](const std::string& message) {
        Faults.Error(place, message);
        return false;
    };
    if (!StaysInFolder(name))
        return refuse(Format("\"{0}\" is not a relative path", name));
    // Names carry no extension, so "icon/a" from an SVG and "icon/a" from a PNG collide. emplace
    // leaves the first place in the map, which is the one the message quotes.
    if (const auto [first, isNew] = added.emplace(name, place); !isNew)
        return refuse(Format("\"{0}\" is already made by {1}", name, first->second.ToString()));
    // Write splits a bundle's name at the slash after the bundle, so "bundles/ui" is refused here
    // while "bundles/ui/close" goes through.
    if (name.starts_with(BundlePrefix) && name.find('/', BundlePrefix.size()) == std::string::npos)
        return refuse("a bundle's entry is named bundles/BUNDLE/ENTRY");
    return true;
}

void ArtBuild::Add(const std::string& name, const std::string& extension, std::string_view bytes, const Place& place)
{
    if (!Claim(name, place))
        return;
    // The bytes are copied, since the picture waits in the queue after the caller's view may be
    // gone.
    if (extension == ".svg" || extension == ".png")
        return pictures.push_back({name, extension, std::string(bytes), place, {}, {}, {}});
    Write(name, extension, bytes);
}

void ArtBuild::Write(const std::string& name, const std::string& extension, std::string_view bytes)
{
    if (!name.starts_with(BundlePrefix))
        return share.Write(Path("resources") / (name + extension), bytes);

    // "bundles/ui/click/soft" with ".wav" gives the bundle "ui", the folder "ui.hd" and the entry
    // "click/soft.wav": the first slash ends the bundle's name and later ones stay in the entry.
    const std::string path = name.substr(BundlePrefix.size());
    const std::size_t slash = path.find('/');
    const std::string bundle = path.substr(0, slash);
    const std::string entry = path.substr(slash + 1) + extension;
    share.Write(BundlesFolder() / (bundle + "." + Variant) / entry, bytes);
    bundleEntries[bundle].push_back(entry);
}

void ArtBuild::Bake(Picture& picture, const PictureSource& source, const std::set<UnitBox>& boxes) const
{
    const std::vector<PixelSize> sizes =
        SizesToBake(SpriteName(picture.Name), source.NativeWidth(), source.NativeHeight(), boxes);
    // The key holds what decides the baking: the version, the drawing and its sizes. The picture's
    // name is left out, so equal drawings at equal sizes share one file.
    std::string key = Format("{0} {1}", BakingVersion, picture.Source);
    for (const PixelSize size : sizes)
        key += Format(" {0}x{1}", size.Width, size.Height);
    const Path kept = cache.empty() ? Path() : cache / (Md5Hex(key) + std::string(BakedPictureExtension));
    // Set before the cache is looked up, so that a picture found there also counts as in use when
    // Finish prunes.
    picture.Kept = kept;
    if (!kept.empty() && std::filesystem::exists(kept))
        return void(picture.Baked = ReadFile(kept));
    picture.Baked = source.Bake(sizes);
    if (kept.empty())
        return;
    // Two pictures with the same drawing share a file, which another baker may be reading: it appears whole or not.
    const Path unfinished =
        kept.string() + "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    WriteFile(unfinished, picture.Baked);
    std::filesystem::rename(unfinished, kept);
}

void ArtBuild::BakePictures()
{
    if (pictures.empty())
        return;
    const auto named = layouts.empty() ? std::map<std::string, std::set<UnitBox>>{} : SizesInLayouts(layouts);
    const auto ofFolders = SizesOfFolders(Sources / "styles" / "sizes.tsv", Faults);
    std::vector<std::set<UnitBox>> boxes;
    for (const Picture& picture : pictures) {
        const std::string sprite = SpriteName(picture.Name);
        // The reference holds until the next emplace_back, which comes in the next round. The
        // boxes line up with the pictures by index, as the sources below do.
        std::set<UnitBox>& shown = boxes.emplace_back();
        const auto addFrom = [&shown](const std::map<std::string, std::set<UnitBox>>& sizes, const std::string& key) {
            if (const auto found = sizes.find(key); found != sizes.end())
                shown.insert(found->second.begin(), found->second.end());
        };
        // Layouts ask for a sprite by its full name, the sheet for a whole folder; a picture gets
        // the boxes of both.
        addFrom(named, sprite);
        addFrom(ofFolders, FolderOf(sprite));
    }
    std::vector<std::unique_ptr<PictureSource>> sources;
    for (Picture& picture : pictures) {
        try {
            sources.push_back(std::make_unique<PictureSource>(picture.Source, picture.Extension));
        } catch (const std::exception& failure) {
            Faults.Error(picture.Where, Format("the picture cannot be read: {0}", failure.what()));
            // The empty entry keeps the indices aligned; the bakers and the writing loop pass over
            // it.
            sources.push_back(nullptr);
        }
    }
    // Hands each index to one baker, so no two threads touch the same picture.
    std::atomic<std::size_t> next = 0;
    {
        // The jthreads join at the end of this block, so the loop after it sees finished pictures.
        std::vector<std::jthread> bakers;
        for (int baker = 0; baker < Bakers; ++baker)
            bakers.emplace_back([&] {
                for (std::size_t index; (index = next++) < pictures.size();)
                    if (sources[index]) {
                        try {
                            Bake(pictures[index], *sources[index], boxes[index]);
                        } catch (const std::exception& failure) {
                            // Kept in the picture and reported after the join, so that Faults is
                            // used from one thread. An exception leaving the thread would end the
                            // program.
                            pictures[index].Fault = failure.what();
                        }
                    }
            });
    }
    // Writing in the order of adding keeps the manifest's entries independent of which baker
    // finished first.
    for (std::size_t index = 0; index < pictures.size(); ++index)
        if (!pictures[index].Fault.empty())
            Faults.Error(pictures[index].Where, Format("the picture cannot be baked: {0}", pictures[index].Fault));
        else if (sources[index]) {
            Write(pictures[index].Name, std::string(BakedPictureExtension), pictures[index].Baked);
            keptThisRun.insert(pictures[index].Kept);
        }
    // Lets BakePictures be called again, as Finish does, without baking or writing the same
    // pictures twice.
    pictures.clear();
}

void ArtBuild::Finish()
{
    // Has to precede the pruning, which deletes each cached file that is not in keptThisRun, and
    // the manifest, which lists the entries written so far.
    BakePictures();
    // Drawings that changed leave their old baking behind.
    if (!cache.empty() && std::filesystem::is_directory(cache))
        for (const auto& entry : std::filesystem::directory_iterator(cache))
            if (!keptThisRun.contains(entry.path()))
                std::filesystem::remove(entry.path());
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
            // generic_string writes forward slashes on every platform, which the "bundles/" prefix
            // and the folder lookup rely on.
            build.Add(name.generic_string(), extension, content::ReadFile(file), {file.string()});
        }
    }
}

} // namespace velmor::content
