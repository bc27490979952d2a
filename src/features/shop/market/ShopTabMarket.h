#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"

#include <optional>
#include <vector>

namespace velmor {

class MarketItemCell;
class TradeRecord;
struct FetchFromMarketResponse;

/// The equipment that other players sell, six listings a page, filtered by kind and, within a kind, by type.
class ShopTabMarket final : public UIGroup {
public:
    static constexpr int PAGE_SIZE = 6;
    static constexpr int TypeCount = 6;

    /// Fetches the page shown, as the shop does each time the tab is chosen.
    void RefreshCurrent();
    void NextPage();
    void PrevPage();
    /// Forgets the filter and the page.
    void Clean();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void OnFilterChanged(int index);
    void OnTabChanged(int position, bool on);
    void SelectMarketCell(const MarketItemCell& cell);
    void OnFetched(const FetchFromMarketResponse& reply);
    void Redraw();
    /// The filter fetches once its option list has closed.
    Routine RefreshAfterDropdown();
    int RowCount() const;
    void FillRow(int row);

    List<Toggle> tabToggles{this, "toggleGroup"};
    /// One for each toggle, in their order.
    List<Image> typeIcons{this, "toggleGroup"};
    /// Each inside the badge that shows it.
    List<Label> typeSummary{this, "typeSummary"};
    Node toggleGroup{this, "toggleGroup"};
    Dropdown dropdownKind{this, "dropdownKind", &ShopTabMarket::OnFilterChanged};
    Label pageText{this, "pageText"};
    Button buttonPrev{this, "buttonPrev", &ShopTabMarket::PrevPage};
    Button buttonNext{this, "buttonNext", &ShopTabMarket::NextPage};
    Node objEmpty{this, "objEmpty"};
    TableView m_tableView{this, "m_tableView"};

    int currentType = 0;
    int currentKind = 0;
    int currentPage = 0;
    int pageCount = 0;
    bool fetching = false;
    bool shownOnce = false;
    /// None until a page has come, and after a failed fetch.
    std::optional<std::vector<Ref<TradeRecord>>> listRecords;
    std::vector<int> summaryRecords;
    std::vector<int> summaryType;
};

} // namespace velmor
