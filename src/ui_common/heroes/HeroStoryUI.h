/*
 * A dialog for one hero's background story, filled in full by each call of `ShowStory`.
 */
#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class HeroModel;

class HeroStoryUI final : public DialogController {
public:
    void ShowStory(const HeroModel& hero) const;

private:
    Image heroAvatar{this, "heroAvatar"};
    Label heroName{this, "heroName"};
    Label story{this, "story"};
};

} // namespace velmor
