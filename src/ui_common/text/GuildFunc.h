#pragma once

namespace velmor {
class Label;
} // namespace velmor

namespace velmor::UIHelper {

/// A member's role in a guild, the leaders in their colours.
void SetGuildFunc(const Label& label, int funcId);

} // namespace velmor::UIHelper
