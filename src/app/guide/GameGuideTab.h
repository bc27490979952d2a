#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"

namespace velmor {

struct GuideTabInfo;

class GameGuideHeaderRow : public Controller {
public:
    void Show(std::string_view text, bool selected, Callback<> onSelect);

private:
    Button button{this};
    Label header{this, "header"};
};

/// The topics of one group of the guide, beside the paragraphs of the selected one.
class GameGuideTab : public Controller {
public:
    /// Selects the group's first topic.
    void ShowTab(int groupId);

private:
    void OnCreate() override;
    void SelectShowContent(Ref<const GuideTabInfo> topic);

    TableView tableViewHeader{this, "tableViewHeader"};
    Label topicTitle{this, "topicTitle"};
    ScrollView contentView{this, "contentView"};
    Template<Node> paragraphs{this, "paragraphs"};

    std::vector<Ref<const GuideTabInfo>> topics;
    Ref<const GuideTabInfo> selected;
};

} // namespace velmor
