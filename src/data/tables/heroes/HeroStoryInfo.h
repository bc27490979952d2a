/*
 * Keeps the story text in a row of its own, which HeroInfo::Story refers to.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A hero's story.
struct HeroStoryInfo : Record<HeroStoryInfo> {
    using Record::Record;
    static const char* GetFilename() { return "HeroStoryInfo"; }

    std::string Story = ReadString("Story");
};

} // namespace velmor
