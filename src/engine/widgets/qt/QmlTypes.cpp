#include "engine/widgets/qt/QmlTypes.h"

#include "engine/scene/qt/NodeState.h"
#include "engine/scene/qt/TemplateItem.h"
#include "engine/widgets/qt/ClipItem.h"
#include "engine/widgets/qt/ControlItem.h"
#include "engine/widgets/qt/FaceItem.h"
#include "engine/widgets/qt/GradientLabelItem.h"
#include "engine/widgets/qt/LabelItem.h"
#include "engine/widgets/qt/LookItem.h"
#include "engine/widgets/qt/PictureItem.h"
#include "engine/widgets/qt/PipsItem.h"
#include "engine/widgets/qt/ShadeItem.h"
#include "engine/widgets/qt/TileFieldItem.h"
#include "engine/widgets/qt/WellItem.h"

namespace velmor {
namespace {

constexpr const char* Module = "Velmor.Engine";

template <class Item>
void Register(const char* name)
{
    qmlRegisterType<Item>(Module, 1, 0, name);
}

// The layouts' module is known by its qmldir. Registering its version as well lets every import skip Qt's check of
// that qmldir, which compares each pair of its hundreds of entries: some 10 M instructions a compiled layout.
void RegisterLayoutModule()
{
    qmlRegisterModule("Velmor", 1, 0);
}

} // namespace

void RegisterQmlTypes()
{
    RegisterLayoutModule();
    qmlRegisterUncreatableType<NodeState>(Module, 1, 0, "Node", "Node only has attached properties");
    qmlRegisterAnonymousType<ControlItem>(Module, 1);
    Register<TemplateItem>("Template");
    Register<PictureItem>("PictureBase");
    Register<PipsItem>("PipsBase");
    Register<ShadeItem>("ShadeBase");
    Register<FaceItem>("FaceBase");
    Register<WellItem>("WellBase");
    Register<TileFieldItem>("TileFieldBase");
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
    qmlRegisterSingletonType<LookItem>(Module, 1, 0, "Look", [](QQmlEngine*, QJSEngine*) { return new LookItem; });
}

} // namespace velmor
