/*
 * Spawns each actor template of the listed folders and walks through the state behaviours in its
 * animators' graphs, looking for sound fields without a clip. Every behaviour is made anew from
 * its type, filled from the graph and examined by reflection, so a new class with a clip field is
 * covered without a change here.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/reflect/ClassInfo.h"
#include "tests/game_support/LevelTest.h"

namespace {

using ActorSoundTest = LevelTest;

/// The clip fields of a state's behaviour, or its lists of clips, that its graph leaves empty.
std::vector<std::string> EmptyClips(Animator& animator, const AnimatorState& state,
                                    const AnimatorState::Behaviour& behaviour) {
    const std::unique_ptr<StateBehaviour> made = behaviour.type->Create<StateBehaviour>();
    void* const instance = InstanceOf(*made);
    behaviour.type->ReadFields(instance, behaviour.fields, &animator.Owner());
    std::vector<std::string> empty;
    // The JSON serves only to list the field names; the values themselves are reached through
    // their places.
    const Json fields = behaviour.type->FieldsToJson(instance);
    for (const auto& [name, value] : fields.Members()) {
        const Place place = *behaviour.type->Field(instance, name);
        const AudioClip* clip = place.As<AudioClip>();
        const List<AudioClip>* clips = place.As<List<AudioClip>>();
        // A field of another type gives null for both pointers and is passed over. A list counts
        // as empty even if just one of its entries has no clip.
        if ((clip && !*clip) || (clips && (clips->empty() || clips->Contains(AudioClip())))) {
            empty.push_back(fmt::format("{} {}.{}", state.name, behaviour.type->Name(), name));
        }
    }
    return empty;
}

TEST_F(ActorSoundTest, EveryStepOfAnActorThatPlaysASoundHasOne) {
    StartLevel();
    int behaviours = 0;
    for (const std::string folder : {"bosses", "monsters", "flyers", "tanks", "planes"}) {
        for (const std::string& name : Content::Names("templates/" + folder, ".json")) {
            SCOPED_TRACE(folder + "/" + name);
            const Ref<Object> actor = Spawn(fmt::format(R"({{ "base": "{}/{}", "active": false }})", folder, name));
            for (const Ref<Animator>& animator : actor->GetAllInChildren<Animator>(Hidden::Include)) {
                // An animator without a graph has no states to check.
                if (!animator->graph.graph) {
                    continue;
                }
                for (const AnimatorState& state : animator->graph.graph->states) {
                    for (const AnimatorState::Behaviour& behaviour : state.behaviours) {
                        EXPECT_THAT(EmptyClips(*animator, state, behaviour), testing::IsEmpty());
                        ++behaviours;
                    }
                }
            }
            actor->Destroy();
        }
    }
    // Without this the test would also pass if no template or graph were found and nothing had
    // been checked.
    EXPECT_GT(behaviours, 100);
}

}  // namespace
