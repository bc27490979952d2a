#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/BundleManifest.h"
#include "engine/resources/SpriteAtlas.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

class Mailbox;

/// Loads bundles from a source folder and keeps them until they are unloaded.
class AssetBundles : Owner {
public:
    /// Gets the error text, empty on success.
    using Completion = Callback<const std::string&>;

    AssetBundles(Mailbox& mailbox, std::string streamingAssetsFolder);

    /// Forgets the manifest and the loaded bundles; operations still under way end with an error.
    void Reset();
    void SetActiveVariants(std::vector<std::string> variants);
    /// Inside the streaming assets. It starts as DefaultSourceFolder().
    void SetSourceFolder(std::string folder);
    /// "AssetBundles/" and the platform's name.
    static std::string DefaultSourceFolder();

    /// Loads the manifest.
    void Initialize(Completion onDone);
    void Download(const std::string& bundle, Completion onDone);
    bool IsLoaded(const std::string& bundle) const;
    void Unload(const std::string& bundle);

    /// At once, from a bundle that is loaded; otherwise the result is empty.
    Sprite GetPicture(const std::string& bundle, const std::string& name) const;
    Ref<const SpriteAtlas> GetAtlas(const std::string& bundle, const std::string& name) const;
    std::optional<AudioClip> GetSound(const std::string& bundle, const std::string& name) const;

    /// These download the bundle first when they have to.
    void LoadPicture(const std::string& bundle, const std::string& name, Callback<const Sprite&> onDone);
    void LoadAtlas(const std::string& bundle, const std::string& name, Callback<Ref<const SpriteAtlas>> onDone);

private:
    struct Bundle {
        SpriteAtlas Pictures;
        std::map<std::string, Ref<SpriteAtlas>> Atlases;
        std::map<std::string, AudioClip> Sounds;
    };

    void Start(std::function<void()> work, Completion onDone);
    void Load(const std::string& name);
    const Bundle& LoadedOrEmpty(const std::string& name) const;

    Mailbox& mailbox;
    std::string streamingAssets;
    std::string sourceFolder = DefaultSourceFolder();
    std::vector<std::string> activeVariants;
    BundleManifest manifest;
    std::map<std::string, Bundle> loaded;
    int resets = 0;
};

} // namespace velmor
