#pragma once

#include "data/Locale.h"
#include "engine/Widgets.h"
#include "framework/ui/UIController.h"

namespace velmor {

/// A button for each language that the build offers.
class SelectLanguageUI final : public UIController {
public:
    void Show(Callback<UILanguage> onSelectLanguage);
    void OnUIRefresh() override;

private:
    Template<Button> languageItems{this, "languageItems"};
};

} // namespace velmor
