#pragma once

#include "content/Sheet.h"
#include "data/Locale.h"

#include <map>
#include <set>
#include <string>

namespace velmor::content {

/// One language's translations of every English text: those of tables, texts and layouts alike.
class Catalogue {
public:
    /// Reads the language's folder below `translations`. A language without a folder falls back to English; one with a
    /// folder must be complete.
    Catalogue(const Path& translations, UILanguage language, Diagnostics& diagnostics);

    UILanguage Language() const { return language; }
    /// The name of the language's folder and of its layout translations, such as "vi".
    std::string_view Tag() const;
    bool IsTranslated() const { return translated; }

    /// Reports a missing translation at the cell. A text without words needs none, nor does a screen's name, which a
    /// column may hold on some rows and words on others.
    std::string Translate(const Cell& english) const;
    void AddScreenName(std::string name) { screenNames.insert(std::move(name)); }

private:
    void Add(const Cell& english, const Cell& translation);

    UILanguage language;
    Diagnostics& diagnostics;
    bool translated = false;
    std::map<std::string, Cell> translations;
    std::set<std::string> screenNames;
};

} // namespace velmor::content
