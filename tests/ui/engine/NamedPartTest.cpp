#include "engine/Widgets.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"

#include <gmock/gmock.h>

using namespace velmor;
using testing::HasSubstr;

namespace {

TEST(NamedPart, IsMadeBesideItsTemplateWithItsPropertiesAndAnUnknownNameIsAnError)
{
    TestServices services;
    UiDriver ui(services.Clock());
    const Node probe = ui.Open("NamedPartProbe");

    const Node named = probe.FindNode("named");
    const Node copy = binding::Clone(named, named.Parent());
    ui.Step();
    EXPECT_EQ(copy.Parent(), probe);
    EXPECT_EQ(Label(copy).GetText(), "made late");
    EXPECT_TRUE(ui.Shows("'made late'"));
    // A second copy comes from the same loaded file.
    EXPECT_EQ(Label(binding::Clone(named, probe)).GetText(), "made late");

    try {
        binding::Clone(probe.FindNode("unknown"), probe);
        ADD_FAILURE() << "a layout that does not exist was copied";
    } catch (const LayoutError& error) {
        EXPECT_THAT(error.what(), HasSubstr("NoSuchLayout"));
    }
}

// A copy given a property its layout lacks fails alone: the layout itself, which every copy and screen of that name
// shares, is still whole.
TEST(NamedPart, GivenAPropertyItsLayoutLacksIsAnErrorOfThatCopyAlone)
{
    TestServices services;
    UiDriver ui(services.Clock());
    const Node probe = ui.Open("NamedPartProbe");
    const std::size_t children = probe.Children().size();

    try {
        binding::Clone(probe.FindNode("misnamed"), probe);
        ADD_FAILURE() << "a copy was given a property that its layout lacks";
    } catch (const LayoutError& error) {
        EXPECT_THAT(error.what(), HasSubstr("'misnamed'"));
        EXPECT_THAT(error.what(), HasSubstr("nosuch"));
    }
    EXPECT_EQ(probe.Children().size(), children) << "nothing of the failed copy is left";
    EXPECT_EQ(Label(binding::Clone(probe.FindNode("named"), probe)).GetText(), "made late");
}

} // namespace
