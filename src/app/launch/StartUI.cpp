/*
 * Fills the texts of the title picture and opens the policy dialog. The version number is written
 * once at creation, while the server, the language and the version status come from StartScreen,
 * along with the callbacks for the change buttons.
 */
#include "app/launch/StartUI.h"

#include "app/launch/ServerChoice.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "ui_common/GameUI.h"

namespace velmor {

VELMOR_CONTROLLER(StartUI);

void StartUI::OnCreate()
{
    version.SetText(Format("Ver {0}.{1}.{2}-rev{3}", VelmorSettings::VerMajor(), VelmorSettings::VerMinor(),
                           VelmorSettings::VerBuild(), VelmorSettings::VerRevision()));
}

void StartUI::Show(Callback<> changeServer, Callback<> changeLanguage)
{
    onChangeServer = std::move(changeServer);
    onChangeLanguage = std::move(changeLanguage);
}

void StartUI::ShowChoices(const std::string& server, const std::string& language)
{
    buttonServer.SetCaption(Unicode::ToUpper(server));
    buttonLanguage.SetCaption(Unicode::ToUpper(language));
}

void StartUI::ShowVersionNotify(int clientVersionStatus)
{
    // Without version information the label is hidden, so the text set on it next is not seen.
    // Otherwise a status of 0 shows the up-to-date text and any other, such as 2, the outdated
    // one.
    uptodate.SetActive(clientVersionStatus != ServerChoice::NoVersionInformation);
    uptodate.SetText(TextData::getClientText(clientVersionStatus == ServerChoice::UpToDate ? Text::VersionUpToDate
                                                                                           : Text::VersionOutdated));
}

void StartUI::Policy()
{
    constexpr float Width = 1200;
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::PolicyTitle),
                                   TextData::getClientText(Text::PolicyBody), TextAlignment::Left, Width);
}

} // namespace velmor
