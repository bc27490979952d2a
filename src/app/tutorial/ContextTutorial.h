#pragma once

namespace velmor {

/// The short tutorials that screens play the first time they open, by the id of their first step.
enum class ContextTutorial : int {
    House = 20,
    TrainingGroup = 26,
    Workshop = 36,
    Farm = 45,
    Profile = 101,
};

} // namespace velmor
