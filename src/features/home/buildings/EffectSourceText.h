#pragma once

#include "base/Ref.h"

#include <string>

namespace velmor {
class ClientModel;
class HeroModel;
} // namespace velmor

/// Who or what provides a bonus, as the lines of a breakdown name it. The strings are rich text.
namespace velmor::EffectSourceText {

std::string Level(int level);
/// Null is a vacant post; a holder whom the tables do not know reads as unknown.
std::string Holder(const Ref<HeroModel>& hero);
std::string Vip(const ClientModel& client);
/// Empty until the position has a level, and for position 0.
std::string Research(int posId, const ClientModel& client);

} // namespace velmor::EffectSourceText
