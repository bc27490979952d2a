#pragma once

#include "engine/Widgets.h"
#include "features/social/news/NewsRecords.h"
#include "framework/ui/UIGroup.h"

#include <optional>

namespace velmor {

/// The news tab of the mailbox: the announcements, newest first, each row as tall as its text. Read once per
/// opening of the window.
class MailTabNews final : public UIGroup {
public:
    void Reload();
    void Clean() { news.reset(); }

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    float RowHeight(int row) const;

    TableView tableNews{this, "tableNews"};
    Label textSample{this, "textSample"};
    Node objNoNews{this, "objNoNews"};
    std::optional<std::vector<NewsRecord>> news;
};

/// One announcement.
class NewsCell final : public Controller {
public:
    void Show(const NewsRecord& record);

private:
    Label title{this, "title"};
    Label date{this, "date"};
    Label content{this, "content"};
    std::optional<int> shownId;
};

} // namespace velmor
