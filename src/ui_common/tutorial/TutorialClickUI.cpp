/*
 * Resolves the node lists that a layout names and finds cells made at run time by their id
 * property.
 */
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

namespace {

constexpr const char* IdProperty = "tutorialCellId";

} // namespace

Node FindMadeCell(const Node& screen, int cellId)
{
    // Templates are left out, since one may carry the same property as the cells. The first match
    // wins.
    const auto named = [](const Node& node) { return node.HasProperty(IdProperty) && !binding::IsTemplate(node); };
    for (const Node& cell : binding::Descendants(screen, named))
        if (cell.Property<int>(IdProperty) == cellId)
            return cell;
    return {};
}

} // namespace velmor
