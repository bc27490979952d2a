/*
 * Shows one group of guide topics. ShowTab collects the topics, reloads the header list and
 * selects the first one, and SelectShowContent then fills the title and the paragraphs. A click on
 * a header row leads back into SelectShowContent, and `selected` decides which row is marked.
 */
#include "app/guide/GameGuideTab.h"

#include "data/tables/guide/GuideGroupInfo.h"
#include "data/tables/guide/GuideTabInfo.h"
#include "data/text/TextData.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(GameGuideHeaderRow);
VELMOR_CONTROLLER(GameGuideTab);

namespace {

// Walks the ids from TabStart to TabEnd, both included. Ids without a topic and topics whose
// RevControl is 1 or more are left out, and an unknown group gives an empty list.
std::vector<Ref<const GuideTabInfo>> ShownTopicsOf(int groupId)
{
    std::vector<Ref<const GuideTabInfo>> topics;
    if (const GuideGroupInfo* group = GuideGroupInfo::Find(groupId))
        for (int id = group->TabStart; id <= group->TabEnd; ++id)
            if (const auto topic = GuideTabInfo::TryShare(id); topic && topic->RevControl < 1)
                topics.push_back(topic);
    return topics;
}

} // namespace

void GameGuideHeaderRow::Show(std::string_view text, bool selected, Callback<> onSelect)
{
    header.SetText(text);
    GetNode().SetProperty("selected", selected);
    button.OnClick().Set(onSelect);
}

void GameGuideTab::OnCreate()
{
    tableViewHeader.Bind<GameGuideHeaderRow>(*this, topics, [this](GameGuideHeaderRow& row, const auto& topic) {
        // The topic is captured by value, so a click still selects this row's topic after `topics`
        // has been replaced.
        row.Show(topic->Header, topic == selected, Owned([this, topic] { SelectShowContent(topic); }));
    });
}

void GameGuideTab::ShowTab(int groupId)
{
    topics = ShownTopicsOf(groupId);
    tableViewHeader.ReloadData();
    tableViewHeader.SetScrollOffset(0);
    // A group without topics selects nullptr, which clears the title and the paragraphs.
    SelectShowContent(topics.empty() ? nullptr : topics.front());
}

void GameGuideTab::SelectShowContent(Ref<const GuideTabInfo> topic)
{
    // Set before the refresh, because the rows compare their topic with it.
    selected = topic;
    tableViewHeader.RefreshVisibleRows();
    topicTitle.SetText(topic ? topic->Header : "");
    // Both ends count: ContentStart 10 and ContentEnd 12 give 3 rows with the text ids 10, 11 and
    // 12. Without a topic there are 0 rows, so the loop below never reads the null topic.
    paragraphs.Resize(topic ? topic->ContentEnd - topic->ContentStart + 1 : 0);
    for (int row = 0; row < paragraphs.Count(); ++row) {
        const int textId = topic->ContentStart + row;
        Label(paragraphs[row].FindNode("content")).SetText(TextData::getGuideText(textId));
        paragraphs[row].SetProperty("hyperlink", std::ranges::count(topic->HyperLinkIds, textId) > 0);
    }
    contentView.ScrollToTop();
}

} // namespace velmor
