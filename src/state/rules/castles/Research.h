#pragma once

namespace velmor {
class CastleModel;
class ClientModel;
} // namespace velmor

namespace velmor::DataHelper {

/// The percent of research time that a castle saves.
float ResearchTimeEffect(const CastleModel& castle, const ClientModel& client, float effect = 1);
/// Only the capital shortens research, whichever academy the player opens.
int CostTimeResearch(int seconds, const ClientModel& client);

/// The position of the tree that holds a research, or 0.
int ResearchPosIdFromResearchId(int researchId);

} // namespace velmor::DataHelper
