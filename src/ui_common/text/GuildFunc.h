#pragma once

#include <cstdint>
#include <string>

namespace velmor {
class GuildMember;
class Image;
class Label;
} // namespace velmor

namespace velmor::UIHelper {

/// A member's role in a guild, the leaders in their colours.
void SetGuildFunc(const Label& label, int funcId);

/// A count or figure of a guild's, with separators; nothing below zero.
std::string GuildFigure(std::int64_t value);

/// A member's or applicant's name over his user id, both as typed.
std::string MemberNameText(const GuildMember& member);

/// Online or offline, and how long ago he left; a time ahead of the server's is no age at all.
void ShowPresence(const Image& status, const Label& offlineTime, const GuildMember& member, std::int64_t now);

} // namespace velmor::UIHelper
