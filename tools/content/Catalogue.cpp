/*
 * Loads one language's sheets into a map keyed by the English text and answers lookups from it.
 * Faults go to the shared diagnostics and do not stop the run: a doubtful entry is still stored,
 * and a text without a translation comes back in English.
 */
#include "content/Catalogue.h"

#include "base/Format.h"

#include <cctype>

namespace velmor::content {
namespace {

const char* ColumnOf(UILanguage language)
{
    return language == UILanguage::VN ? "Vietnamese" : "Translation";
}

// Gathers a set, so a translation may reorder or repeat placeholders but not drop or add one.
std::set<std::string> Placeholders(std::string_view text)
{
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        // A doubled brace is literal: stepping onto the second one makes the search resume behind
        // it, so "{{0}} {1}" yields only "{1}".
        if (text.substr(open).starts_with("{{"))
            ++open;
        else if (const std::size_t close = text.find('}', open); close != text.npos)
            found.emplace(text.substr(open, close - open + 1));
    }
    return found;
}

/// The letters of placeholders and rich-text tags do not count.
bool HasWords(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An unclosed brace or bracket finds no end and is passed over as a plain character.
        // "<b>{name}</b> 5" has no words, "<b>Farm</b>" has.
        const std::size_t close = text[i] == '{' ? text.find('}', i) : text[i] == '<' ? text.find('>', i) : text.npos;
        if (close != text.npos)
            i = close;
        else if (std::isalpha(static_cast<unsigned char>(text[i])))
            return true;
    }
    return false;
}

} // namespace

Catalogue::Catalogue(const Path& translations, UILanguage language, Diagnostics& diagnostics)
    : language(language), diagnostics(diagnostics)
{
    const Path folder = translations / Tag();
    translated = std::filesystem::is_directory(folder);
    for (const Path& file : FilesBelow(folder, ".tsv")) {
        for (const SheetRow& row : ReadSheet(file, {"English", ColumnOf(language)}, diagnostics))
            Add(row[0], row[1]);
    }
}

std::string_view Catalogue::Tag() const
{
    return Locale::CatalogueName(language);
}

void Catalogue::Add(const Cell& english, const Cell& translation)
{
    if (translation.Text.empty())
        diagnostics.Error(translation.Where, "the translation is empty");
    else if (Placeholders(english.Text) != Placeholders(translation.Text))
        diagnostics.Error(translation.Where, "the placeholders differ from those of the English text");

    // The first translation of a text wins. Meeting it again with the same wording is fine; only a
    // different one is reported.
    const Cell& first = translations.try_emplace(english.Text, translation).first->second;
    if (first.Text != translation.Text) {
        diagnostics.Error(translation.Where, Format("\"{0}\" is already translated as \"{1}\" at {2}",
                                                    Escape(english.Text), Escape(first.Text), first.Where.ToString()));
    }
}

std::string Catalogue::Translate(const Cell& english) const
{
    if (const auto found = translations.find(english.Text); found != translations.end())
        return found->second.Text;
    if (translated && HasWords(english.Text) && !screenNames.contains(english.Text))
        diagnostics.Error(english.Where, Format("no \"{0}\" translation of \"{1}\"", Tag(), Escape(english.Text)));
    return english.Text;
}

} // namespace velmor::content
