#pragma once

#include "app/tutorial/ContextTutorial.h"
#include "features/home/buildings/BuildingUI.h"

#include <optional>

namespace velmor {

/// What one type of building adds to its dialog. It sits on the dialog's node, named in `Node.also`.
class BuildingPage : public Controller, public IActiveUIListener, public IRefreshUIListener {
public:
    void OnStartUI(UIController&) override;
    void OnRefreshUI(UIController&) override;

protected:
    /// At every opening, and whenever the castle changes.
    virtual void Refresh() = 0;
    /// The tutorial that the page plays when its dialog opens; none by default.
    virtual std::optional<ContextTutorial> PageTutorial() const { return std::nullopt; }

    BuildingUI& Host() const { return *buildingUI; }
    const CastleModel& Castle() const { return *buildingUI->CastleData; }

    void OnCreate() override;

private:
    /// Found in `OnCreate`, because a page is constructed before its host.
    Weak<BuildingUI> buildingUI;
    ChangeWatch versionCastle;
};

} // namespace velmor
