/*
 * Writes small JSON documents, has them expanded or spawned, and checks the resulting JSON, the
 * objects or the error text. Expansion fills in parameters and formulas, repeats children and lays
 * a document over its base; building then resolves references between the objects. Probe is the
 * component on which the tests read the values that arrived. The fixture's cart is the base of
 * many of the cases, so a change to its defaults shifts the numbers they expect.
 */
#include "engine/content/Content.h"

#include "engine/content/ContentCheck.h"
#include "engine/scene/Templates.h"
#include "tests/engine/scene/Probe.h"

namespace {

using testing::HasSubstr;

// Gives each test a cart whose load follows from its wheels: 2 wheels make a load of 20, unless a
// caller passes a load of its own. The axle gets one child per wheel, Wheel0 at x = 0, Wheel1 at x
// = 1 and so on.
class ContentTest : public SceneTest {
protected:
    ContentTest() {
        WriteContent("templates/cart.json", R"({
            "params": {"wheels": 2, "load": "=wheels * 10"},
            "tag": "Cart", "Probe": "$load",
            "children": [{"name": "Axle", "children": [{"each": "$wheels", "name": "Wheel${i}", "at": ["$i", 0, 0]}]}]
        })");
    }

    // Uses a new name for each call, so that a document already made under an earlier name cannot
    // be returned for the new text.
    Json Expanded(const std::string& written) {
        const std::string name = fmt::format("document{}", ++documentCount);
        WriteContent(name + ".json", written);
        return Content::Document(name);
    }

    int documentCount = 0;
};

TEST_F(ContentTest, TextsAndListsExpand) {
    // The formulas keep the usual precedence, and a remainder takes the sign of its left side: -(4
    // + 1) * 2 is -10, % 7 gives -3, and less v[2] = 3 that is -6. A list times a number works
    // item by item. With "each": 4 the condition keeps i = 1 and 3, hence 0.25 and 0.75. A doubled
    // sign stands for the plain character.
    const std::pair<const char*, const char*> cases[] = {
        {R"("$v")", "[1,2,3]"},
        {R"x("=-(n + 1) * 2 % 7 - v[2]")x", "-6"},
        {R"("=v * n + 1")", "[5,9,13]"},
        {R"("=n >= 4 && !false ? 'big' : 'small'")", R"("big")"},
        {R"x("=max(floor(2.7), cos(0))")x", "2"},
        {R"({"k${n}": "a${n / 8}b"})", R"({"k4":"a0.5b"})"},
        {R"(["$$n", "==", "$", "a=b"])", R"(["$n","=","$","a=b"])"},
        {R"([0, "...$v"])", "[0,1,2,3]"},
        {R"([{"each": 4, "if": "=i % 2", "a": "=i / count"}])", R"([{"a":0.25},{"a":0.75}])"},
        {R"([{"each": [{"w": 1}, {"w": 2}], "params": {"d": "=w * n"}, "a": "$d"}])", R"([{"a":4},{"a":8}])"},
    };
    for (const auto& [written, expected] : cases) {
        const std::string document = std::string(R"({"params": {"n": 4, "v": [1, 2, 3]}, "value": )") + written + "}";
        EXPECT_EQ(Expanded(document)["value"].Dump(), expected) << written;
    }
}

TEST_F(ContentTest, AVariantOverridesEditsAndPassesParametersOn) {
    WriteContent("templates/wagon.json", R"({
        "base": "cart", "with": {"wheels": 3}, "tag": null, "Probe": {"target": "Wheel2"},
        "edit": {"Wheel0": null, "Axle/Wheel1": {"scale": 2}}, "children": [{"base": "cart"}]
    })");
    // The wagon declares no parameters itself, so the load of 7 goes on to its base, the cart.
    const Ref<Object> wagon = Templates::Build("wagon", Json::Parse(R"({"load": 7})"));
    EXPECT_EQ(wagon->Name(), "wagon");
    // A null in the variant clears the tag "Cart" it would inherit.
    EXPECT_EQ(wagon->Tag(), "");
    // The variant sets only the target of the Probe, so the number from the base remains.
    EXPECT_EQ(wagon->Get<Probe>()->number, 7);
    // Wheel2 exists only because the variant asks for three wheels; the default of two ends at
    // Wheel1.
    EXPECT_EQ(wagon->Get<Probe>()->target, wagon->Find("Axle/Wheel2"));
    EXPECT_FALSE(wagon->Find("Axle/Wheel0"));
    EXPECT_EQ(wagon->Find("Axle/Wheel1")->LocalScale(), Vec3(2));
    // The edit changes the scale alone, and the place from the template stays.
    EXPECT_EQ(wagon->Find("Axle/Wheel1")->LocalPosition(), kRight);
    // The cart among the children is built separately, with its own defaults of 2 wheels and a
    // load of 20.
    EXPECT_EQ(wagon->Find("cart")->Get<Probe>()->number, 20);
}

TEST_F(ContentTest, ADocumentKnowsTheFilesItWasBuiltOnAsTheyWereCalled) {
    WriteContent("templates/plain.json", "{}");
    WriteContent("templates/fancy.json", R"({"base": "cart"})");
    WriteContent("templates/trailer.json", R"({"params": {"look": "plain"}, "children": [{"base": "$look"}]})");
    WriteContent("templates/train.json", R"({"children": [{"base": "trailer", "with": {"look": "fancy"}}]})");
    Content::Document("train");
    // The call replaces "plain" by "fancy", so plain.json is never used and must be absent, while
    // the cart comes in through fancy.
    EXPECT_EQ(Content::BasesOf("train"), (std::set<std::string>{"trailer", "fancy", "cart"}));
    // Once made, a base is not made again for the next document: what it was built on is still known.
    WriteContent("templates/caravan.json", R"({"children": [{"base": "trailer", "with": {"look": "fancy"}}]})");
    Content::Document("caravan");
    EXPECT_EQ(Content::BasesOf("caravan"), Content::BasesOf("train"));
    // So far the trailer has been made only as a base with other parameters. It gets an entry of
    // its own when asked for as a document, so this check has to come before the next line.
    EXPECT_EQ(Content::BasesOf("trailer"), (std::set<std::string>{}));
    Content::Document("trailer");
    EXPECT_EQ(Content::BasesOf("trailer"), (std::set<std::string>{"plain"}));
}

TEST_F(ContentTest, RowsAndScattersPlaceTheirChildren) {
    const Ref<Object> row =
        Spawn(R"({"children": [{"base": "cart", "at": [1, 0, 0], "row": {"count": 3, "step": [0, 0, 5]}}]})");
    // Copies are counted from 0, so the third lies two steps of 5 from the start.
    EXPECT_EQ(row->Child(2)->Position(), Vec3(1, 0, 10));

    const Ref<Object> field = Spawn(R"({"children": [
        {"base": ["cart"], "scatter": {"count": 10, "from": [-5, 0, 0], "to": [-1, 0, 100], "scale": [1, 2]}}]})");
    ASSERT_EQ(field->ChildCount(), 10);
    for (int i = 0; i < 10; ++i) {
        // Each child has its own tenth of the length: child 3 is expected around z = 35, the
        // middle of 30 to 40.
        EXPECT_THAT(field->Child(i)->Position(), IsNear(Vec3(-3, 0, i * 10 + 5), 5));
    }
    EXPECT_NE(field->Child(0)->LocalScale(), field->Child(1)->LocalScale());
}

TEST_F(ContentTest, AReferenceFindsTheNearestObjectOfThatName) {
    const Ref<Object> root = Spawn(R"({"children": [
        {"name": "Gun"}, {"name": "Left", "children": [{"name": "Gun"}, {"name": "Sight", "Probe": {"target": "Gun"}}]}]})");
    // The root has a Gun as well, but the one beside the Sight is nearer.
    EXPECT_EQ(root->GetInChildren<Probe>()->target, root->Find("Left/Gun"));
}

TEST_F(ContentTest, EveryMistakeNamesItsFileAndPlace) {
    WriteContent("templates/loop.json", R"({"base": "loop"})");
    // Each text is a part of the message, mostly the path to the faulty field and then the reason,
    // so the wording is under test too. In the case with "@cart" that template has a Probe, and so
    // the complaint must be about "a" alone.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{}, {"Prob": {}}]})", R"(.json: children[1].Prob: there is no component "Prob")"},
        {R"({"Probe": {"numbr": 1}})", R"(.json: Probe.numbr: Probe has no field "numbr")"},
        {R"({"Probe": {"runTimeOnly": 1}})", "Probe.runTimeOnly: Probe has no field"},
        {R"({"Probe": {"number": 1.5}})", "Probe.number: expected a whole number, found 1.5"},
        {R"({"Probe": {"mood": "Sad"}})", R"(Probe.mood: "Sad" is not one of Calm, 生气)"},
        {R"({"Probe": {"links": [{"object": "Gun"}]}})", R"(Probe.links[0].object: there is no object "Gun")"},
        {R"({"Probe": {"links": [{"probes": ["@cart", "a"]}]}, "children": [{"name": "a"}]})", "a\" has no Probe"},
        {R"({"Probe": {"target": "a"}, "children": [{"each": 2, "name": "a"}]})", "names more than one object"},
        {R"({"Probe": {"target": "@nothing"}})", "there is no template"},
        {R"({"Probe": {"binding": "Probe.Fly"}})", R"(Probe.binding: there is no operation "Probe.Fly")"},
        {R"({"position": [0, 0, 0]})", R"(an object has no "position")"},
        {R"({"turn": [0, 0]})", "turn: expected 3 numbers"},
        {R"({"at": "$where"})", R"(at: there is no parameter "where")"},
        {R"({"at": "=1 / 0"})", "at: the result is not a number"},
        {R"({"layer": "Sea"})", R"(layer: there is no layer "Sea")"},
        {R"({"tag": "a", "tag": "b"})", R"(the key "tag" stands twice)"},
        {"{\n\"tag\" \"a\"}", ".json: parse error at line 2"},
        {R"({"base": "../cart"})", "base: there is no content file"},
        {R"({"base": "loop"})", "templates/loop.json: its bases go round in a circle"},
        {R"({"base": "cart", "with": {"wings": 1}})", R"(with.wings: templates/cart.json has no parameter "wings")"},
        {R"({"base": "cart", "with": {"load": "hay"}})", "with.load: expected a whole number"},
        {R"({"base": "cart", "edit": {"Horn": {}}})", R"(edit.Horn: there is no object "Horn" to edit)"},
    };
    for (const auto& [written, error] : cases) {
        EXPECT_THAT(SpawnError(written), HasSubstr(error)) << written;
    }
    // After all these failures no Probe may have recorded an event.
    EXPECT_EQ(Probe::TakeEvents(), "");
}

TEST_F(ContentTest, AChainOfChoicesTooLongForTheStackIsRefused) {
    std::string chain;
    // Each choice opens the next in its last branch, so depth grows with length. The closing 1
    // completes the formula, leaving the depth as the only reason to refuse it.
    for (int i = 0; i < 200000; ++i) {
        chain += "1 ? 1 : ";
    }
    EXPECT_THAT(SpawnError(R"({"Probe": {"number": "=)" + chain + R"(1"}})"), HasSubstr("nested too deeply"));
}

TEST_F(ContentTest, TheCheckLoadsFilesThatNothingUses) {
    // Nothing refers to this panel, so its mistake can come to light only if the check goes
    // through the folder itself.
    WriteContent("panels/Unused.json", R"({"Probe": {"numbr": 1}})");
    EXPECT_THAT(ContentCheck::RunAll(), testing::Contains(HasSubstr("panels/Unused.json: Probe.numbr")));
}

TEST_F(ContentTest, AnEmptyTableIsNotAMissingOne) {
    WriteContent("tables/blank.xml", "");
    // An empty file gives a text of no length, and a missing one gives no value; callers can tell
    // them apart.
    EXPECT_EQ(Content::Table("blank"), "");
    EXPECT_EQ(Content::Table("absent"), std::nullopt);
}

}  // namespace
