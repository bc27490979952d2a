/*
 * Builds a fixed JSON object of three news items, keyed by id, whose start times are counted back
 * from `now`. The item with the highest id is the newest, having started an hour ago.
 */
#include "sandbox/world/NewsWorld.h"

#include "sandbox/world/Calendar.h"

#include <nlohmann/json.hpp>

namespace velmor::sandbox {

std::string NewsList(int64_t now)
{
    // The ordered type keeps the keys as inserted: 9, 10, 100. The plain JSON type would sort them
    // as text: 10, 100, 9.
    nlohmann::ordered_json news;
    news["9"] = {{"title", "The realm is open"},
                 {"content", "Five kingdoms contend for an empty throne."},
                 {"start", now - 3 * Calendar::Day}};
    news["10"] = {{"title", "A gift for new rulers"},
                  {"content", "Enter the gift code <b>WELCOME</b>."},
                  {"start", now - Calendar::Day}};
    news["100"] = {{"title", "The autumn fair"},
                   {"content",
                    "The fair opens in every capital at dawn. Merchants from the five kingdoms bring silk, iron and "
                    "horses, and the heralds of each court read out the names of the rulers who have kept the peace "
                    "on their borders.\nFor seven days the markets ask no toll, the granaries sell at the spring "
                    "price, and every ruler who visits the fair receives a <color=#E8D18E>basket of provisions</color> "
                    "by mail.\nGuilds that hold a castle may raise a banner over the square; the banner that draws "
                    "the most visitors by the last evening wins a chest of gold for its guild."},
                   {"start", now - Calendar::Hour}};
    // Without an indent the result is a single line, and the line breaks inside the long text are
    // written as escapes.
    return news.dump();
}

} // namespace velmor::sandbox
