#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <vector>

namespace velmor {

class ChienPhapDetailUI;
class HeroLearnBinhPhapUI;
class HeroModel;

/// The kinds of tactics that a hero learns from books.
enum class TacticsKind { ChienPhap = 1, MuuLuoc = 2 };

/// The hero's experience items, to use or buy, at the end of the frame.
void OpenHeroAddExp(Ref<HeroModel> hero, Callback<> onClosed = {});
/// The same for the hero's skill.
void OpenHeroAddSkillExp(Ref<HeroModel> hero, Callback<> onClosed = {});
/// The skill change, which sends each change for the hero and spins to the server's skill.
void OpenHeroChangeSkill(Ref<HeroModel> hero, Callback<> onClosed = {});

/// The books of that kind that the player owns and whose tactic the hero lacks, in id order.
std::vector<int> TacticsBookCandidates(const HeroModel& hero, TacticsKind kind);

/// Lists books for an empty slot. It sends nothing: `onLearn` is handed the chosen book.
void OpenHeroLearnBinhPhap(TacticsKind kind, std::vector<int> items, Callback<HeroLearnBinhPhapUI&, int> onLearn,
                           Callback<> onClosed = {});
/// Describes a learned tactic. Forgetting asks first; neither action sends anything itself.
void OpenChienPhapDetail(int cpId, int slotIdx, bool full, bool isViewOnly, Callback<ChienPhapDetailUI&> onRemove,
                         Callback<ChienPhapDetailUI&> onPriority, Callback<> onClosed = {});

/// What a tap on a tactics slot does for a host: an empty one offers the books (nothing in view-only mode), a learned
/// one its detail. The requests are sent for the hero; `onChanged` follows the server's agreement.
void OpenTacticsSlot(Ref<HeroModel> hero, TacticsKind kind, int slot, bool isViewOnly, Callback<> onChanged = {});

} // namespace velmor
