/*
 * Runs one test for each layout name that AllLayouts gives, in both languages and on three window
 * shapes. Each combination gets a new driver, whose audit checks the layout as it opens; its
 * templates are then cloned, so that errors in them reach the driver's error watch as well.
 */
#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "support/SampleRealm.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"

#include <gmock/gmock.h>

using namespace velmor;

namespace {

struct Display {
    const char* name;
    SceneOptions options;
};

const Display Displays[] = {{"16:9", {.windowSize{1280, 720}}},
                            {"20:9 with a notch", {.windowSize{1600, 720}, .sideInset = 60}},
                            {"4:3", {.windowSize{1024, 768}}}};

// Clones each template beside its source, then does the same inside the copy before destroying it,
// so nested templates are bound too and no copy outlives its turn.
void BindTemplates(const Node& layout)
{
    for (const Node& source : binding::Descendants(layout, &binding::IsTemplate)) {
        const Node copy = binding::Clone(source, source.Parent());
        BindTemplates(copy);
        copy.Destroy();
    }
}

class EveryLayout : public testing::TestWithParam<std::string> {};

TEST_P(EveryLayout, BindsItsControllersAndFits)
{
    for (const bool english : {true, false}) {
        TestServices services;
        SampleRealm realm(english ? UILanguage::EN : UILanguage::VN);
        for (const Display& display : Displays) {
            SCOPED_TRACE(Format("{0} at {1}", english ? "English" : "Vietnamese", display.name));
            UiDriver ui(services.Clock(), display.options);
            Scene& scene = ui.GetScene();
            scene.SetTranslation(english ? "" : "vi");

            const Node gameArea = ui.Open("EmptyArea");
            gameArea.SetSize(scene.SafeArea().size);
            gameArea.SetPosition({});
            const Node layout = scene.Instantiate(GetParam(), gameArea);
            if (layout.Size().x == 0 || layout.Size().y == 0)
                layout.FillParent();
            // Audited before the templates are cloned, as the copies would otherwise be judged as
            // part of the layout.
            EXPECT_THAT(ui.Audit(), testing::IsEmpty());
            BindTemplates(layout);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayout, testing::ValuesIn(AllLayouts()),
                         [](const auto& info) { return info.param; });

} // namespace
