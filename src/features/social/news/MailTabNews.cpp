/*
 * Shows the announcements in a table whose rows are as tall as their text. They are read on the
 * first switch to the tab and kept until Clean drops them, so coming back to the tab reads nothing
 * again. RowHeight measures each text in a sample label, apart from the cell that will show it.
 */
#include "features/social/news/MailTabNews.h"

#include "app/GameFlow.h"
#include "app/launch/WebContent.h"
#include "base/Format.h"
#include "data/text/TextData.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(MailTabNews);
VELMOR_CONTROLLER(NewsCell);

namespace {

/// Room for the headline and the date above the text, and the margin below it.
constexpr float RowChrome = 20 + 115;

} // namespace

void MailTabNews::OnCreate()
{
    tableNews.SetActive(false);
    tableNews.SetSource(
        *this,
        {.rowCount = [this] { return news ? static_cast<int>(news->size()) : 0; },
         .fillRow = [this](int row) { tableNews.Dequeue<NewsCell>().Show(news->at(static_cast<std::size_t>(row))); },
         .rowHeight = [this](int row) { return RowHeight(row); }});
}

void MailTabNews::OnSwitch(bool active)
{
    tableNews.SetActive(active);
    if (active && !news)
        Reload();
}

void MailTabNews::Reload()
{
    news = ReadNews(GameFlow::Instance().Web().NewsData());
    tableNews.ReloadData();
    objNoNews.SetActive(news->empty());
}

float MailTabNews::RowHeight(int row) const
{
    textSample.SetText(news->at(static_cast<std::size_t>(row)).Content);
    // A text 200 high gives a row of 335.
    return textSample.PreferredSize().y + RowChrome;
}

void NewsCell::Show(const NewsRecord& record)
{
    if (shownId == record.Id)
        return;
    shownId = record.Id;
    title.SetText(record.Title);
    content.SetText(record.Content);
    const std::optional<DateTime> start = UIHelper::LocalTimeInCalendar(record.Start);
    // Set both ways, since a reused cell may have hidden its date for an earlier record.
    date.SetActive(start.has_value());
    if (start)
        date.SetText(Format("{0} <i>{1}</i>", TextData::getClientText(Text::Time), start->ToString("dd/MM/yyyy")));
}

} // namespace velmor
