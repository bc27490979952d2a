#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"

#include <vector>

namespace velmor {

class GuildModel;
class GuildRow;
struct FetchListGuildResponse;

/// The board of guilds, six to a page: ask to join one, withdraw the request, or found one. A view-only board
/// shows the guilds alone.
class GuildListUI final : public UIGroup {
public:
    static constexpr int NUM_GUILDS_PER_PAGE = 6;

    void Show(const std::vector<Ref<GuildModel>>& listGuilds, int guildCount);
    void RefreshList(const std::vector<Ref<GuildModel>>& guildList, int guildCount);
    void NextPage();
    void PrevPage();
    void CreateNew();
    /// The board has no search yet.
    void Search() {}
    /// Forgets the rows.
    void Clean();

    int CurrentPage() const { return currentPage; }

private:
    void OnCreate() override;
    void FetchPage(int page);
    void JoinGuild(const GuildRow& cell);
    void FillRow(int row);

    const bool viewOnly = Property<bool>("viewOnly");
    TableView table{this, "table"};
    Template<GuildRow> joinRows{this, "joinRows"};
    Template<GuildRow> viewRows{this, "viewRows"};
    Label pageText{this, "pageText"};
    Node objEmpty{this, "objEmpty"};
    Button buttonPrev{this, "buttonPrev", &GuildListUI::PrevPage};
    Button buttonNext{this, "buttonNext", &GuildListUI::NextPage};
    Optional<Button> buttonCreate{this, "buttonCreate", &GuildListUI::CreateNew};
    Optional<Button> buttonSearch{this, "buttonSearch", &GuildListUI::Search};

    std::vector<Ref<GuildModel>> _guildList;
    int numPages = 0;
    int currentPage = 0;
};

} // namespace velmor
