#pragma once

#include <string>
#include <string_view>

namespace velmor {

class CombatTurnPack;
class FightingScript;
class Random;

namespace DataHelper {

/// One turn told as a line of rich text, green for the viewer's side and red for the enemy's. The connecting words are
/// drawn at random. Empty for a turn of an unknown kind; throws when the turn lacks a value or names an unknown row.
std::string CombatTurnText(const FightingScript& fightingScript, int round, int turn, Random& random);

/// What the tactic did in that turn. The colours are RRGGBBAA.
std::string CPDmgEffectText(const CombatTurnPack& turn, int cpId, std::string_view actorColor,
                            std::string_view targetColor);

/// Forgets the connecting words, so that the next lines use those of the current language.
void CleanStringPatterns();

} // namespace DataHelper

} // namespace velmor
