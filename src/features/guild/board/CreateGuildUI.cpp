/*
 * Collects a name and a banner for a new guild and hands both to the callback that Show stored, so
 * Show must run before Create. OnCreate wires the banner buttons once; Show prints the price and
 * preselects a random banner through SelectIcon, the same path a press takes. Create checks the
 * name and calls back, but does not close the dialog: that is left to the callback's owner.
 */
#include "features/guild/board/CreateGuildUI.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Random.h"
#include "features/guild/GuildText.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/rules/social/CharacterFilter.h"
#include "ui_common/GameUI.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {

VELMOR_CONTROLLER(CreateGuildUI);

void CreateGuildUI::OnCreate()
{
    for (int index = 0; index < icons.Count(); ++index) {
        Image(icons[index].FindNode("picture")).SetSprite(VelmorAssets::GetGuildIcon(index));
        // The index is captured by value, so each button keeps its own banner number after the
        // loop ends.
        icons[index].OnClick().Add(Owned([this, index] { SelectIcon(index); }));
    }
}

void CreateGuildUI::Show(Callback<const std::string&, int> onCreate)
{
    _onCreate = std::move(onCreate);
    itemCash.SetText(StringHelper::FormatNumberDecimal(GameFlow::Instance().Client().GetPrice(PriceId::CreateGuild)));
    SelectIcon(Services::Current().Random().Range(0, IconCount));
}

void CreateGuildUI::SelectIcon(int index)
{
    guildType = index;
    for (int icon = 0; icon < icons.Count(); ++icon)
        icons[icon].SetProperty("selected", icon == index);
}

void CreateGuildUI::Create()
{
    // The check needs both the typed and the filtered text; the filtered one alone is passed on.
    const std::string typed = inputName.GetText();
    const std::string name = UIHelper::FilterCharacters(typed);
    if (const std::optional<Text> problem = UIHelper::GuildNameProblem(typed, name)) {
        GameUI::Instance().ShowMessage(TextData::getClientText(Text::Notice), TextData::getClientText(*problem));
        return;
    }
    _onCreate(name, guildType);
}

} // namespace velmor
