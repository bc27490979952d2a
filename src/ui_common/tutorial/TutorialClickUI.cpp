#include "ui_common/tutorial/TutorialClickUI.h"

namespace velmor {

VELMOR_CONTROLLER(TutorialClickUI);

std::vector<Node> TutorialClickUI::Items(const char* list) const
{
    return binding::RequireAll(const_cast<TutorialClickUI*>(this), list, &Node::Matches, typeid(Node));
}

Weak<TutorialClickUI> FindTutorialClickUI(const Node& screen)
{
    return FindFirst<TutorialClickUI>(screen);
}

} // namespace velmor
