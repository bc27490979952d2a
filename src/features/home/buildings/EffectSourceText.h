#pragma once

#include <string>

namespace velmor {
class ClientModel;
struct HeroInfo;
} // namespace velmor

/// Who or what provides a bonus, as the lines of a breakdown name it. The strings are rich text.
namespace velmor::EffectSourceText {

std::string Level(int level);
/// Null is a vacant post.
std::string Holder(const HeroInfo* hero);
std::string Vip(const ClientModel& client);
/// Empty until the position has a level, and for position 0.
std::string Research(int posId, const ClientModel& client);

} // namespace velmor::EffectSourceText
