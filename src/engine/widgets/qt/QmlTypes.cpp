#include "engine/widgets/qt/QmlTypes.h"

#include "engine/scene/qt/NodeState.h"
#include "engine/scene/qt/TemplateItem.h"
#include "engine/widgets/qt/ClipItem.h"
#include "engine/widgets/qt/ControlItem.h"
#include "engine/widgets/qt/GradientLabelItem.h"
#include "engine/widgets/qt/LabelItem.h"
#include "engine/widgets/qt/PictureItem.h"
#include "engine/widgets/qt/PipsItem.h"

namespace velmor {
namespace {

constexpr const char* Module = "Velmor.Engine";

template <class Item>
void Register(const char* name)
{
    qmlRegisterType<Item>(Module, 1, 0, name);
}

} // namespace

void RegisterQmlTypes()
{
    qmlRegisterUncreatableType<NodeState>(Module, 1, 0, "Node", "Node only has attached properties");
    qmlRegisterAnonymousType<ControlItem>(Module, 1);
    Register<TemplateItem>("Template");
    Register<PictureItem>("PictureBase");
    Register<PipsItem>("PipsBase");
    Register<GradientLabelItem>("GradientLabelBase");
    // A type of another module shows the properties that Qt added to its base only through a revision of it here.
    qmlRegisterRevision<QQuickText, 0>(Module, 1, 0);
    Register<LabelItem>("LabelBase");
    Register<ButtonItem>("TapArea");
    Register<ToggleItem>("ToggleArea");
    Register<DropdownItem>("DropdownBase");
    Register<SliderItem>("SliderBase");
    Register<InputItem>("InputBase");
    Register<ClipItem>("ClipBase");
}

} // namespace velmor
