#pragma once

#include "data/Locale.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace velmor {

/// A screen shape and a language that a screen's pictures are taken in.
struct Display {
    const char* Name;
    UILanguage Language;
    SceneOptions Options;
};

/// The three shapes the game is laid out for, each in English and in Vietnamese. Some suites' pictures name the plain
/// shape in Vietnamese otherwise.
inline auto EveryDisplay(const char* plainVietnamese = "plainVietnamese")
{
    return testing::Values(Display{"plain", UILanguage::EN, {}}, Display{plainVietnamese, UILanguage::VN, {}},
                           Display{"notch", UILanguage::EN, {{1600, 720}, 60}},
                           Display{"notchVietnamese", UILanguage::VN, {{1600, 720}, 60}},
                           Display{"tablet", UILanguage::EN, {{1280, 960}}},
                           Display{"tabletVietnamese", UILanguage::VN, {{1280, 960}}});
}

inline std::string DisplayName(const testing::TestParamInfo<Display>& test)
{
    return test.param.Name;
}

} // namespace velmor
