/*
 * Keeps the manifest of a source folder and the bundles loaded from it. Initialize reads the
 * manifest, and Download then looks bundles up in it, so Initialize has to finish first. Both hand
 * their work to Start, which runs it from the mailbox and turns exceptions into error text. The
 * Get methods only look at what is already loaded, while LoadPicture and LoadAtlas download first
 * and then call them.
 */
#include "engine/resources/AssetBundles.h"

#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "engine/device/Device.h"
#include "engine/storage/ReadFile.h"

#include <stdexcept>

namespace velmor {

AssetBundles::AssetBundles(Mailbox& mailbox, std::string streamingAssetsFolder)
    : mailbox(mailbox), streamingAssets(std::move(streamingAssetsFolder))
{
}

// The active variants and the source folder are kept. A new Initialize is needed before anything
// can be downloaded again.
void AssetBundles::Reset()
{
    manifest = {};
    loaded.clear();
    // Work posted earlier remembers the old count: posted at 0 and run at 1, it ends with
    // "Cancelled".
    ++resets;
}

void AssetBundles::SetActiveVariants(std::vector<std::string> variants)
{
    activeVariants = std::move(variants);
}

void AssetBundles::SetSourceFolder(std::string folder)
{
    sourceFolder = std::move(folder);
}

std::string AssetBundles::DefaultSourceFolder()
{
    return "AssetBundles/" + PlatformName(BuildPlatform());
}

void AssetBundles::Initialize(Completion onDone)
{
    // The folder is read when the work runs, so a SetSourceFolder made before then still counts.
    Start([this] { manifest = BundleManifest::Read(streamingAssets + "/" + sourceFolder); }, std::move(onDone));
}

void AssetBundles::Download(const std::string& bundle, Completion onDone)
{
    Start([this, bundle] { Load(bundle); }, std::move(onDone));
}

bool AssetBundles::IsLoaded(const std::string& bundle) const
{
    return loaded.contains(bundle);
}

void AssetBundles::Unload(const std::string& bundle)
{
    loaded.erase(bundle);
}

// Finds only pictures outside an atlas, by the name without the bundle: "bg1", not
// "background/bg1".
Sprite AssetBundles::GetPicture(const std::string& bundle, const std::string& name) const
{
    return LoadedOrEmpty(bundle).Pictures.GetSprite(name);
}

Ref<const SpriteAtlas> AssetBundles::GetAtlas(const std::string& bundle, const std::string& name) const
{
    const auto& atlases = LoadedOrEmpty(bundle).Atlases;
    return atlases.contains(name) ? atlases.at(name) : nullptr;
}

std::optional<AudioClip> AssetBundles::GetSound(const std::string& bundle, const std::string& name) const
{
    const auto& sounds = LoadedOrEmpty(bundle).Sounds;
    return sounds.contains(name) ? std::optional(sounds.at(name)) : std::nullopt;
}

void AssetBundles::LoadPicture(const std::string& bundle, const std::string& name, Callback<const Sprite&> onDone)
{
    // The error text is ignored: a failed load leaves the bundle out of the map, so GetPicture
    // then gives an empty sprite.
    Download(bundle, Owned([=, this](const std::string&) { onDone(GetPicture(bundle, name)); }));
}

void AssetBundles::LoadAtlas(const std::string& bundle, const std::string& name,
                             Callback<Ref<const SpriteAtlas>> onDone)
{
    Download(bundle, Owned([=, this](const std::string&) { onDone(GetAtlas(bundle, name)); }));
}

// Runs the work later and calls onDone with its error, or with an empty text. The call to onDone
// stands outside the try block, so an exception from the callback is not taken for a failed load.
void AssetBundles::Start(std::function<void()> work, Completion onDone)
{
    mailbox.Post([=, this, resetsAtStart = resets] {
        if (resets != resetsAtStart)
            return onDone("Cancelled");
        std::string error;
        try {
            work();
        } catch (const std::exception& failure) {
            error = failure.what();
            Log::Warning(error);
        }
        onDone(error);
    });
}

void AssetBundles::Load(const std::string& name)
{
    // A loaded bundle is kept even if the active variants have changed since; it must be unloaded
    // before another variant can take its place.
    if (IsLoaded(name))
        return;
    const BundleContents* contents = manifest.Find(name, activeVariants);
    if (!contents)
        throw std::runtime_error("The manifest lists no bundle " + name);

    // Filled locally and stored only at the end, so a missing file midway leaves no half-loaded
    // bundle behind.
    Bundle bundle;
    for (const BundleContents::Entry& entry : contents->Entries) {
        if (!IsFile(entry.File))
            throw std::runtime_error("Cannot read " + entry.File);
        const std::string fullName = contents->FullName(entry);
        if (entry.IsSound) {
            // A sound that does not open is left out without failing the bundle; GetSound then
            // gives none for it.
            if (const auto clip = AudioClip::Open(fullName, entry.File))
                bundle.Sounds.emplace(entry.Name, *clip);
        } else if (entry.Atlas.empty()) {
            bundle.Pictures.Sprites.emplace(entry.Name, Sprite{fullName, entry.File});
        } else {
            // Indexing creates a null reference for the atlas's first picture; later pictures join
            // the same atlas.
            Ref<SpriteAtlas>& atlas = bundle.Atlases[entry.Atlas];
            if (!atlas)
                atlas = MakeRef<SpriteAtlas>();
            atlas->Sprites.emplace(entry.Name, Sprite{fullName, entry.File});
        }
    }
    loaded.emplace(name, std::move(bundle));
}

const AssetBundles::Bundle& AssetBundles::LoadedOrEmpty(const std::string& name) const
{
    // Static, so that the returned reference stays valid after the call. A reference to a loaded
    // bundle lasts only until Unload or Reset.
    static const Bundle empty;
    const auto found = loaded.find(name);
    return found == loaded.end() ? empty : found->second;
}

} // namespace velmor
