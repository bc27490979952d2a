#pragma once

#include "engine/resources/Sprite.h"

#include <map>
#include <string>
#include <string_view>

namespace velmor {

/// A named set of sprites inside a bundle.
struct SpriteAtlas {
    std::map<std::string, Sprite, std::less<>> Sprites;

    /// An empty sprite when the atlas has none of that name.
    Sprite GetSprite(std::string_view name) const
    {
        const auto found = Sprites.find(name);
        return found == Sprites.end() ? Sprite{} : found->second;
    }
};

} // namespace velmor
