#pragma once

#include "base/Callback.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/SpriteAtlas.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

class Mailbox;

/// What ships with the game. A path has no extension: "Texts/extra_texts" is <share>/resources/Texts/extra_texts.json.
/// Asynchronous results arrive from Services::Poll().
class Resources {
public:
    using Bytes = std::vector<std::uint8_t>;

    Resources(Mailbox& mailbox, std::string shareFolder);

    /// ../share/velmor, seen from the running program.
    static std::string DefaultShareFolder();
    const std::string& ShareFolder() const { return share; }
    std::string StreamingAssetsFolder() const { return share + "/streaming"; }

    /// A .bytes, .bin, .json or .txt file; nothing when there is none.
    std::optional<Bytes> LoadBytes(std::string_view path) const;
    std::optional<std::string> LoadText(std::string_view path) const;
    void LoadTextAsync(std::string path, Callback<const std::optional<std::string>&> onDone) const;

    /// A file of the streaming assets, named with its extension.
    std::optional<std::string> ReadStreamingAsset(std::string_view file) const;

    /// A loose picture ("icon/close"), an atlas member ("Atlas-UI/item7", or just "item7") or a picture of a shipped
    /// bundle ("background/bg1"). An empty sprite when there is none.
    Sprite FindSprite(std::string_view name) const;
    void LoadSpriteAsync(std::string name, Callback<const Sprite&> onDone) const;

    std::optional<AudioClip> LoadAudio(std::string_view path) const;

private:
    std::string Locate(std::string_view path, std::initializer_list<const char*> extensions) const;
    void IndexBundledSprites() const;

    Mailbox& mailbox;
    std::string share;
    mutable SpriteAtlas knownSprites;
    mutable bool bundlesIndexed = false;
};

} // namespace velmor
