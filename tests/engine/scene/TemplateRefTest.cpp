/*
 * Checks that templates named in a list are read on first use and not with the list. A component
 * registered here holds such a list, and the test dereferences its entries one at a time.
 */
#include "engine/scene/TemplateRef.h"

#include <gmock/gmock.h>

#include "engine/reflect/Register.h"
#include "tests/engine/scene/Probe.h"

namespace {

using testing::HasSubstr;

/// Names its templates, as the list of every tank does.
class Stable : public Component {
public:
    List<TemplateRef> horses;
};

class TemplateRefTest : public SceneTest {};

TEST_F(TemplateRefTest, ATemplateIsMadeWhenItIsFirstUsedAndAMissingOneFailsWhereItIsNamed) {
    WriteContent("templates/pony.json", R"({"Probe": {"number": 3}})");
    // A word stands where a number belongs, so this template cannot be read. The spawn below still
    // succeeds, because naming it does not read it.
    WriteContent("templates/nag.json", R"({"Probe": {"number": "three"}})");
    const Ref<Object> stable = Spawn(R"({"Stable": {"horses": ["@pony", "@nag"]}})");
    const List<TemplateRef>& horses = stable->Get<Stable>()->horses;
    EXPECT_EQ(horses[0]->Get<Probe>()->number, 3);
    EXPECT_EQ(horses[0]->Copy()->Get<Probe>()->number, 3);
    EXPECT_THROW(*horses[1], ContentError) << "the faulty template was not read with the list that names it";

    EXPECT_THAT(SpawnError(R"({"Stable": {"horses": ["@zebra"]}})"), HasSubstr("there is no template \"@zebra\""));
    EXPECT_THAT(SpawnError(R"({"Stable": {"horses": ["pony"]}})"), HasSubstr("write \"@pony\""));
}

}  // namespace

REGISTER(Stable, Component, FIELDS(horses));
