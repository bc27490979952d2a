#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// Messages, titles and captions, by text number. Read through `TextData`.
struct ClientText : Record<ClientText> {
    using Record::Record;
    static const char* GetFilename() { return "ClientText"; }

    std::string Text = ReadString("Text");
};

/// The paragraphs of the help pages, by text number. Read through `TextData`.
struct GuideText : Record<GuideText> {
    using Record::Record;
    static const char* GetFilename() { return "GuideText"; }

    std::string Text = ReadString("Text");
};

/// One JSON resource holds the extra texts of all languages.
constexpr const char* ExtraTextsPath = "Texts/extra_texts";

} // namespace velmor
