/*
 * Keeps the chosen language in the preferences as a number, with a negative one for an open
 * choice, and sets it in Locale when one is selected.
 */
#include "app/launch/LanguageChoice.h"

#include "data/VelmorSettings.h"
#include "engine/Services.h"
#include "engine/storage/Preferences.h"

namespace velmor::LanguageChoice {

namespace {

constexpr int NotChosen = -1;

void Store(int languageId)
{
    Preferences& preferences = Services::Current().Preferences();
    preferences.SetInt(PreferenceKey, languageId);
    preferences.Save();
}

} // namespace

std::optional<UILanguage> SelectedLanguage()
{
    // A key that was never written reads as -1, so a first launch and a forgotten choice look the
    // same.
    const int languageId = Services::Current().Preferences().GetInt(PreferenceKey, NotChosen);
    if (languageId < 0)
        return std::nullopt;
    return Locale::LanguageOf(languageId);
}

void Select(UILanguage language)
{
    Store(static_cast<int>(language));
    Locale::SetLanguageId(static_cast<int>(language));
}

void Forget()
{
    // Locale is left alone, so LanguageName goes on naming the old language.
    Store(NotChosen);
}

std::string LanguageName()
{
    return VelmorSettings::GetLanguageName(Locale::LanguageId());
}

} // namespace velmor::LanguageChoice
