#pragma once

#include "base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

/// One announcement of the news address. Its texts are the server's own rich text.
struct NewsRecord {
    int Id = 0;
    std::string Title;
    std::string Content;
    std::int64_t Start = 0;
};

/// The records that keep to the news format (a numeric id; text "title" and "content", an integer "start"), the
/// newest id first. Any other entry is left out.
std::vector<NewsRecord> ReadNews(const OrderedMap<std::string, std::string>& entries);

} // namespace velmor
