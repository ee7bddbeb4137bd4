/*
 * Writes or spawns small JSON content through the engine fixture and checks what the renderer
 * would draw from it. Changes are made through material handles and read back through a model's
 * surface, so the tests cover the path from shared or owned material to picture. Faulty content is
 * checked by the text of its spawn error.
 */
#include "engine/render/Material.h"

#include "engine/core/Json.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/render/sprites/Sprite.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::HasSubstr;

class MaterialTest : public EngineTest {
protected:
    Ref<Model> SpawnModel(const std::string& fields) { return Spawn(R"({"Model": )" + fields + "}")->Get<Model>(); }
};

TEST_F(MaterialTest, ANamedMaterialIsSharedUntilARendererAsksForItsOwn) {
    WriteContent("materials/bark.json", R"({"shader": "Snow", "_MixNum": 0.25})");
    const Ref<Model> first = SpawnModel(R"({"materials": ["bark"]})");
    const Ref<Model> second = SpawnModel(R"({"materials": ["bark"]})");
    // Both models hold this same material, so one write reaches both; 0.5 differs from the file's
    // 0.25, which shows that the surface follows the live value.
    Material::Load("bark").SetFloat("_MixNum", 0.5f);
    EXPECT_EQ(first->GetSurface().snow, 0.5f);

    // The model's own material starts from the shared one's present 0.5, not from the file's 0.25.
    Material own = first->OwnMaterial();
    EXPECT_EQ(own.GetFloat("_MixNum"), 0.5f);
    own.SetFloat("_MixNum", 1);
    // Asking again gives the same material, not a fresh copy that would lose the 1.
    EXPECT_EQ(first->OwnMaterial(), own);
    EXPECT_EQ(first->GetSurface().snow, 1);
    EXPECT_EQ(second->GetSurface().snow, 0.5f);
}

TEST_F(MaterialTest, MaterialsThatNameOneSpriteShareItsTexture) {
    const Json star = Json::Parse(R"("fx/star")");
    const Texture first = Texture::FromJson(star);
    EXPECT_EQ(Texture::FromJson(star), first);
    EXPECT_NE(Texture::FromJson(Json::Parse(R"("fx/ring")")), first);
    EXPECT_EQ(first.Width(), ToInt(std::ceil(Sprite::Load("fx/star").Size().x)));
}

TEST_F(MaterialTest, TheSecondMaterialTintsTheWholeActorAndNoOther) {
    const Ref<Object> actor = Spawn(R"({"Model": [], "children": [{"children": [{"name": "Arm", "Model": []}]}]})");
    // Copied before any tint is set, so the twin shows whether the change leaks.
    const Ref<Object> twin = actor->Copy();
    const auto armOverlay = [](Ref<Object> root) {
        return root->Child(0)->Child(0)->Get<Model>()->GetSurface().overlay;
    };
    Material second = actor->Get<Model>()->OwnMaterials()[1];
    const Color plain = second.GetColor("_TintColor");

    // The overlay's alpha is twice the tint's: 0.25 gives 0.5.
    second.SetColor("_TintColor", {1, 0, 0, 0.25f});
    EXPECT_EQ(armOverlay(actor), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(armOverlay(twin).a, 0);

    second.SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_GT(armOverlay(actor).b, armOverlay(actor).r + 0.3f) << "frost is icy, not grey";

    // With the plain tint back, any overlay left can come only from the shader set next.
    second.SetColor("_TintColor", plain);
    second.SetShader(Shader::Find("Unlit/DisappearShader"));
    EXPECT_EQ(armOverlay(actor).a, 0);
    second.SetFloat("_Disappear", 11);
    EXPECT_GT(armOverlay(actor).a, 0.8f);
}

TEST_F(MaterialTest, FaultyContentIsNamed) {
    // The fog case has start equal to end: an empty range is refused too.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Model": {"materials": ["nothing"]}})", "no material \"nothing\""},
        {R"({"Model": {"materials": [{"shader": "Chrome"}]}})", "no shader \"Chrome\""},
        {R"({"Model": {"materials": [{"colour": "#FFFFFF"}]}})", "no \"colour\""},
        {R"({"Fog": {"start": 10, "end": 10}})", "fog must end"},
        {R"({"Sky": {"colors": []}})", "needs a colour"},
    };
    for (const auto& [json, problem] : cases) {
        EXPECT_THAT(SpawnError(json), HasSubstr(problem));
    }
}

}  // namespace
