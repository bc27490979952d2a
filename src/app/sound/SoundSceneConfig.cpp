/*
 * Reads one scene's sound settings from a JSON resource, with silence or zero for what is left
 * out.
 */
#include "app/sound/SoundSceneConfig.h"

#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

namespace velmor {

SoundSceneConfig SoundSceneConfig::Load(const Resources& resources, const std::string& scene)
{
    // A missing resource counts as an empty object; malformed text throws.
    const auto scenes = nlohmann::json::parse(resources.LoadText("Sound/scenes").value_or("{}"));
    if (!scenes.contains(scene))
        return {};

    const auto& json = scenes.at(scene);
    // The defaults stand in for absent keys only; a value of the wrong type throws.
    SoundSceneConfig config{
        .ThemeMusic = resources.LoadAudio(json.value("ThemeMusic", "")),
        .DelayFirstPlay = json.value("DelayFirstPlay", 0.f),
        .DelayNextPlayMin = json.value("DelayNextPlayMin", 0.f),
        .DelayNextPlayMax = json.value("DelayNextPlayMax", 0.f),
        .SfxChannels = json.value("SfxChannels", 0),
        .SfxDelayFirstPlay = json.value("SfxDelayFirstPlay", 0.f),
        .SfxRangeTimeMin = json.value("SfxRangeTimeMin", 0),
        .SfxRangeTimeMax = json.value("SfxRangeTimeMax", 0),
    };
    // Clips that do not load are dropped, so Sfx holds playable ones only.
    for (const std::string& path : json.value("Sfx", std::vector<std::string>()))
        if (const auto clip = resources.LoadAudio(path))
            config.Sfx.push_back(*clip);
    return config;
}

} // namespace velmor
