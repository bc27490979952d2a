#pragma once

#include "data/ids/RewardKind.h"
#include "framework/net/codec/FBEncode.h"
#include "sandbox/sync/Elements.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace velmor {

/// A reward's reply as a careless server may send it.
struct SpoiltReply {
    const char* Name;
    FBEncode Fields;
};

inline void PrintTo(const SpoiltReply& reply, std::ostream* out)
{
    *out << reply.Name;
}

/// Empty, of the wrong width, with huge counts, with ids that no table holds, and with markup in its title.
inline auto SpoiltRewardReplies()
{
    constexpr int Huge = INT_MAX, UnknownId = 99'999;
    const auto packWith = [](const sandbox::Rewards& rewards) {
        return FBEncode().addObject(0, sandbox::GiftPackOf(rewards));
    };
    return testing::Values(
        SpoiltReply{"Empty", FBEncode()}, SpoiltReply{"WrongWidth", FBEncode().addString(0, "not a pack")},
        SpoiltReply{"HugeCounts", packWith({{RewardKind::Resource, 4, Huge}, {RewardKind::Item, 1, Huge}})},
        SpoiltReply{"UnknownIds", packWith({{RewardKind::Item, UnknownId, 1},
                                            {RewardKind::Gem, UnknownId, 1},
                                            {RewardKind::Equipment, UnknownId, 1, 1, 0}})},
        SpoiltReply{"MarkupInTitle", FBEncode().addObject(0, sandbox::GiftPackOf({}).addString(
                                                                 5, "<size=200>Grand</size> <img src=x>"))});
}

inline std::string SpoiltReplyName(const testing::TestParamInfo<SpoiltReply>& info)
{
    return info.param.Name;
}

} // namespace velmor
