/*
 * Finds shipped texts, sounds and pictures under the share folder. Locate turns a path without
 * extension into an existing file, and an empty result means that there is none. FindSprite
 * remembers what it finds and falls back on an index of the shipped bundles, built on first need;
 * these caches change inside const methods. The asynchronous loaders run the plain ones later,
 * from the mailbox.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "engine/resources/AssetBundles.h"
#include "engine/resources/PictureBaking.h"
#include "engine/storage/ReadFile.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

namespace velmor {

Resources::Resources(Mailbox& mailbox, std::string shareFolder) : mailbox(mailbox), share(std::move(shareFolder)) {}

// A program in /opt/game/bin gets /opt/game/share/velmor.
std::string Resources::DefaultShareFolder()
{
    // Tools and tests of the lower layers run without an application object.
    const QString programFolder = QCoreApplication::instance()
                                      ? QCoreApplication::applicationDirPath()
                                      : QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).path();
    return QDir::cleanPath(programFolder + "/../share/velmor").toStdString();
}

std::optional<Resources::Bytes> Resources::LoadBytes(std::string_view path) const
{
    const std::optional<std::string> contents = LoadText(path);
    if (!contents)
        return std::nullopt;
    const auto* first = reinterpret_cast<const std::uint8_t*>(contents->data());
    return Bytes(first, first + contents->size());
}

std::optional<std::string> Resources::LoadText(std::string_view path) const
{
    // The order decides when several files share a name: "x.json" is taken before "x.txt".
    const std::string file = Locate(path, {".bytes", ".bin", ".json", ".txt"});
    return file.empty() ? std::nullopt : ReadFile(file);
}

void Resources::LoadTextAsync(std::string path, Callback<const std::optional<std::string>&> onDone) const
{
    // Captures copies, because the caller's path may be gone when this runs. The file is read at
    // that time, not at the call.
    mailbox.Post([=, this] { onDone(LoadText(path)); });
}

std::optional<std::string> Resources::ReadStreamingAsset(std::string_view file) const
{
    return StaysInFolder(file) ? ReadFile(StreamingAssetsFolder() + "/" + std::string(file)) : std::nullopt;
}

// Looks among the known sprites, then for a loose file, then in the bundles. A miss is not
// remembered, so an unknown name searches the disk on each call.
Sprite Resources::FindSprite(std::string_view name) const
{
    if (Sprite known = knownSprites.GetSprite(name))
        return known;
    // Locate needs zero-terminated text; data() gives it here because the constant views a whole
    // literal.
    if (const Sprite loose{std::string(name), Locate(name, {BakedPictureExtension.data()})})
        return knownSprites.Sprites[loose.name] = loose;
    // The flag is set before indexing, so the manifest is read at most once, even if that fails.
    if (!std::exchange(bundlesIndexed, true))
        IndexBundledSprites();
    return knownSprites.GetSprite(name);
}

void Resources::LoadSpriteAsync(std::string name, Callback<const Sprite&> onDone) const
{
    mailbox.Post([=, this] { onDone(FindSprite(name)); });
}

std::optional<AudioClip> Resources::LoadAudio(std::string_view path) const
{
    const std::string file = Locate(path, {".wav"});
    return file.empty() ? std::nullopt : AudioClip::Open(std::string(path), file);
}

std::string Resources::Locate(std::string_view path, std::initializer_list<const char*> extensions) const
{
    if (!StaysInFolder(path))
        return {};
    for (const char* extension : extensions) {
        std::string file = share + "/resources/" + std::string(path) + extension;
        if (IsFile(file))
            return file;
    }
    return {};
}

void Resources::IndexBundledSprites() const
{
    BundleManifest manifest;
    try {
        // Uses the default folder, whatever source folder an AssetBundles object has been given.
        manifest = BundleManifest::Read(StreamingAssetsFolder() + "/" + AssetBundles::DefaultSourceFolder());
    } catch (const std::exception& failure) {
        // The manifest stays empty, so the loop below adds nothing and loose pictures still work.
        Log::Warning(failure.what());
    }
    for (const BundleContents& bundle : manifest.Bundles) {
        for (const BundleContents::Entry& entry : bundle.Entries) {
            if (entry.IsSound)
                continue;
            const Sprite sprite{bundle.FullName(entry), entry.File};
            // An existing name is kept, so a loose picture found earlier, or the first of several
            // variants in the manifest, wins.
            knownSprites.Sprites.emplace(sprite.name, sprite);
            // Lets "item7" stand for "Atlas-UI/item7". If two atlases have an "item7", the short
            // name means the one listed first.
            if (!entry.Atlas.empty())
                knownSprites.Sprites.emplace(entry.Name, sprite);
        }
    }
}

} // namespace velmor
