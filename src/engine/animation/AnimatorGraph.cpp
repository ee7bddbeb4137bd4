/*
 * Turns a graph's JSON into the states, transitions and clips that animators play, and makes the
 * choices that depend only on that data and the parameter values. Load returns the graph already
 * read from the same JSON, or lets a GraphReader fill a new one. Parameters are read first,
 * because tests and variants turn their names into indices; state names follow, then whatever
 * refers to them. The clips of all states and variants go into one list, which variants index.
 * Content errors go through Json::Fail, and the code behind such a call counts on it not
 * returning.
 */
#include "engine/animation/AnimatorGraph.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Strings.h"
#include "engine/reflect/ClassInfo.h"

namespace {

constexpr float kDefaultBlendSeconds = 0.1f;
// Advancing a state divides by the clip length, so a length of zero must not get through.
constexpr float kShortestClip = 0.01f;
// The state itself is depth 0, so nine shared clips can nest inside one another and a tenth fails.
constexpr int kDeepestClipNesting = 8;

/// The members of an optional object, without those that are null.
Json::MemberList MembersOf(const Json* object) {
    Json::MemberList members = object && !object->IsNull() ? object->Members() : Json::MemberList();
    // Works on a copy, so a member written as null counts as absent while the document stays as it
    // is.
    std::erase_if(members, [](const Json::Member& member) { return member.second.IsNull(); });
    return members;
}

/// An optional value that may also be a list of such.
Json::Array OneOrMany(const Json* json) {
    if (!json || json->IsNull()) {
        return {};
    }
    // A lone value becomes a list of one. Nulls inside a written list are kept.
    return json->IsArray() ? json->Items() : Json::Array{*json};
}

void AllowOnlyClipKeys(const Json& json) {
    json.AllowOnly({"length", "loop", "clip", "ease", "parts", "events"});
}

void ReadTracks(const Json* parts, const AnimationTrack::Context& context, std::vector<AnimationTrack>& tracks) {
    for (const auto& [names, channels] : MembersOf(parts)) {
        for (const auto& [channel, track] : MembersOf(&channels)) {
            tracks.emplace_back(names, channel, track, context);
        }
    }
}

// For example, [0.5, "Hand:Spawn?", 3] becomes time 0.5, parts "Hand", operation "Spawn",
// optional, with the single argument 3. Without a colon the parts are ".". The JSON is kept as the
// source, so that errors found while binding can still point at it.
AnimationEvent ReadEvent(const Json& json) {
    if (!json.IsArray() || json.Count() < 2 || json[0].AsFloat() < 0 || json[0].AsFloat() > 1) {
        json.Fail("an event is [time from 0 to 1, operation, arguments...]");
    }
    const std::string& call = json[1].AsString();
    const std::size_t colon = call.find(':');
    const bool hasParts = colon != std::string::npos;
    AnimationEvent event{.time = json[0].AsFloat(),
                         .parts = hasParts ? call.substr(0, colon) : ".",
                         .operation = hasParts ? call.substr(colon + 1) : call,
                         .isOptional = call.ends_with('?'),
                         .arguments = Json::Array(json.Items().begin() + 2, json.Items().end()),
                         .source = json};
    if (event.isOptional) {
        // The mark that ends the call also ends the operation, so there is a character to remove.
        event.operation.pop_back();
    }
    return event;
}

// Checks here that the class exists, is a StateBehaviour and can be created, since each machine
// later creates it without asking again. The fields stay unread until there is an instance to
// fill.
AnimatorState::Behaviour ReadBehaviour(const std::string& className, const Json& fields) {
    const ClassInfo* type = ClassInfo::Find(className);
    if (!type || !type->IsA(typeid(StateBehaviour)) || !type->CanCreate()) {
        fields.Fail(fmt::format("unknown state behaviour \"{}\"", className));
    }
    return {type, fields};
}

std::vector<AnimatorState::Behaviour> ReadBehaviours(const Json* json) {
    if (json && json->IsString()) {
        // A bare class name stands for a behaviour without fields; the empty object takes its
        // place in the document from the string.
        return {ReadBehaviour(json->AsString(), Json::MakeObject().PlacedAt(*json))};
    }
    std::vector<AnimatorState::Behaviour> behaviours;
    for (const auto& [className, fields] : MembersOf(json)) {
        behaviours.push_back(ReadBehaviour(className, fields));
    }
    return behaviours;
}

/// Fills a graph from its JSON.
class GraphReader {
public:
    // The root refers to the graph's own source, which must therefore be set before the reader is
    // made.
    explicit GraphReader(AnimatorGraph& graph) : graph(graph), root(graph.source) {}

    void Read() {
        root.AllowOnly({"parameters", "states", "default", "blend", "clips", "always"});
        graph.parameters = AnimatorParameters::FromJson(Json::MakeObject(MembersOf(root.Find("parameters"))));
        ReadTracks(root.Find("always"), {.parameters = graph.parameters, .period = 1}, graph.always);
        CheckSharedClips();
        ReadStates();
        // Without a default the index stays 0, the first state.
        if (const Json* name = root.Find("default")) {
            graph.defaultState = RequireState(name->AsString(), *name);
        }
        // Sorts in descending order, as the first transition that holds is taken: those with a
        // trigger come first, then those with more tests. One trigger test (true, 1) thus beats
        // three plain tests (false, 3). The sort is stable, so equals keep the order in which they
        // were read.
        std::ranges::stable_sort(graph.fromAnyState, std::greater(), [](const AnimatorTransition& transition) {
            return std::pair(transition.hasTrigger, transition.tests.size());
        });
    }

private:
    // Reads each shared clip once and discards the result, so that mistakes show even in clips
    // that no state uses.
    void CheckSharedClips() const {
        for (const auto& [name, json] : MembersOf(root.Find("clips"))) {
            AllowOnlyClipKeys(json);
            AnimationClip unused;
            ExtendClip(unused, json);
        }
    }

    void ReadStates() {
        Json::MemberList states = MembersOf(root.Find("states"));
        if (states.empty()) {
            // A graph without states gets a single unnamed one, so that the default index 0 is
            // valid.
            states.emplace_back("", Json::MakeObject());
        }
        // All names come first, since transitions may lead to later states.
        for (const auto& [name, json] : states) {
            graph.states.push_back({.name = name});
        }
        for (int index = 0; index < std::ssize(states); ++index) {
            ReadState(index, states[index].second);
        }
    }

    void ReadState(int index, const Json& json) {
        json.AllowOnly({"length", "loop", "clip", "ease", "parts", "events", "when", "to", "next", "blend", "behaviour",
                        "by", "variants"});
        // The reference stays valid because the list of states no longer grows at this point.
        AnimatorState& state = graph.states[index];
        // The state's own blend wins over the graph's, and that over the constant.
        state.blendSeconds = json.FloatOr("blend", root.FloatOr("blend", kDefaultBlendSeconds));
        state.behaviours = ReadBehaviours(json.Find("behaviour"));
        ReadVariants(state, json);

        // Entries of a list are alternatives, each a transition of its own, while the tests within
        // one entry must all hold.
        for (const Json& condition : OneOrMany(json.Find("when"))) {
            graph.fromAnyState.push_back(ReadTransition(index, condition));
            // A condition with nothing but "after" ends up here. It has to be refused, because the
            // machine reads the first test of such transitions unasked.
            if (graph.fromAnyState.back().tests.empty()) {
                condition.Fail("names no parameter");
            }
        }
        for (const auto& [target, conditions] : MembersOf(json.Find("to"))) {
            for (const Json& condition : OneOrMany(&conditions)) {
                state.exits.push_back(ReadTransition(RequireState(target, condition), condition));
            }
        }
        // Holds as soon as the clip has run once. It is added last, so an exit from "to" that
        // holds at the same moment is preferred.
        if (const Json* next = json.Find("next"); next && !next->IsNull()) {
            state.exits.push_back({.target = RequireState(next->AsString(), *next), .after = 1});
        }
    }

    // The state's own keys form a common clip, which each variant copies and extends. A variant
    // replaces length and loop but adds to the tracks and events: with a common length of 2, a
    // variant that says 1 gets 1 and still keeps the common tracks.
    void ReadVariants(AnimatorState& state, const Json& json) {
        AnimationClip common;
        ExtendClip(common, json);
        const Json::MemberList variants = MembersOf(json.Find("variants"));
        state.variantParameter = graph.parameters.NamedBy(json, "by");
        // Equal when one of the two is there without the other: no variants but a "by", or
        // variants but no "by".
        if (variants.empty() == json.Has("by")) {
            json.Fail("\"by\" and \"variants\" go together");
        }
        if (variants.empty()) {
            // The value 0 is never compared, since ChooseClip takes the first variant when no
            // parameter is named.
            AddVariant(state, 0, common);
        }
        for (const auto& [valueText, variant] : variants) {
            const std::optional<float> value = ParseFloat(valueText);
            if (!value) {
                variant.Fail("a variant is named by a number");
            }
            AllowOnlyClipKeys(variant);
            AnimationClip clip = common;
            ExtendClip(clip, variant);
            AddVariant(state, *value, std::move(clip));
        }
    }

    // Takes the clip's index from the list's size before the clip is added. Events are sorted only
    // now, when those of shared clips, state and variant have come together.
    void AddVariant(AnimatorState& state, float value, AnimationClip clip) {
        std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
        state.variants.push_back({value, static_cast<int>(graph.clips.size())});
        graph.clips.push_back(std::move(clip));
    }

    // Shared clips are applied first, in their order, so what the JSON itself says overrides them.
    // Whatever neither mentions keeps the value that the clip came with.
    void ExtendClip(AnimationClip& clip, const Json& json, int depth = 0) const {
        for (const Json& name : OneOrMany(json.Find("clip"))) {
            if (depth > kDeepestClipNesting) {
                name.Fail("the clip contains itself");
            }
            ExtendClip(clip, SharedClip(name), depth + 1);
        }
        clip.length = json.FloatOr("length", clip.length);
        clip.loops = json.BoolOr("loop", clip.loops);
        if (clip.length < kShortestClip) {
            json.Fail(fmt::format("the length must be at least {} s", kShortestClip));
        }

        AnimationTrack::Context context{graph.parameters};
        if (const Json* ease = json.Find("ease")) {
            // Applies to the parts of this JSON alone; tracks from shared clips were read with
            // their own ease.
            context.ease = AnimationTrack::ReadEase(*ease);
        }
        ReadTracks(json.Find("parts"), context, clip.tracks);
        for (const Json& event : OneOrMany(json.Find("events"))) {
            clip.events.push_back(ReadEvent(event));
        }
    }

    const Json& SharedClip(const Json& name) const {
        const Json* clips = root.Find("clips");
        const Json* clip = clips ? clips->Find(name.AsString()) : nullptr;
        if (!clip || clip->IsNull()) {
            name.Fail(fmt::format("unknown clip \"{}\"", name.AsString()));
        }
        return *clip;
    }

    // The key "after" is taken as a time, so a parameter of that name cannot be tested here.
    AnimatorTransition ReadTransition(int target, const Json& condition) const {
        AnimatorTransition transition{.target = target, .after = condition.FloatOr("after", 0)};
        for (const auto& [name, wanted] : condition.Members()) {
            if (name != "after") {
                transition.tests.push_back(ReadTest(name, wanted));
                transition.hasTrigger |= graph.parameters[transition.tests.back().parameter].isTrigger;
            }
        }
        return transition;
    }

    // An object gives a range without its bounds: {"above": 0.5} passes 0.6 but not 0.5. Anything
    // else is a value or a list of values, one of which must match exactly, with true read as 1.
    AnimatorTransition::Test ReadTest(const std::string& name, const Json& wanted) const {
        AnimatorTransition::Test test{.parameter = graph.parameters.Require(name, wanted)};
        if (wanted.IsObject()) {
            wanted.AllowOnly({"above", "below"});
            test.above = wanted.FloatOr("above", test.above);
            test.below = wanted.FloatOr("below", test.below);
            return test;
        }
        for (const Json& value : OneOrMany(&wanted)) {
            test.oneOf.push_back(ReadParameterValue(value));
        }
        // An empty list or a null must fail, because Holds would take it for an unlimited range.
        if (test.oneOf.empty()) {
            wanted.Fail("gives no value");
        }
        return test;
    }

    int RequireState(const std::string& name, const Json& where) const {
        const int index = graph.FindState(name);
        if (index == AnimatorGraph::kNoState) {
            where.Fail(fmt::format("unknown state \"{}\"", name));
        }
        return index;
    }

    AnimatorGraph& graph;
    const Json& root;
};

}  // namespace

// Without tests only the time counts. It is compared as a float, so a double a hair below 1 that
// rounds to 1 already satisfies an "after" of 1.
bool AnimatorTransition::Holds(std::span<const float> parameters, double normalizedTime) const {
    const auto passes = [&](const Test& test) {
        const float value = parameters[test.parameter];
        return test.oneOf.empty() ? value > test.above && value < test.below
                                  : std::ranges::find(test.oneOf, value) != test.oneOf.end();
    };
    return static_cast<float>(normalizedTime) >= after && std::ranges::all_of(tests, passes);
}

// With variants at 0 and 1, a parameter of 0.4 picks the first. At 0.5 both are equally near, and
// the one listed first wins.
int AnimatorState::ChooseClip(std::span<const float> parameters) const {
    if (variantParameter == AnimatorParameters::kNone) {
        return variants.front().clip;
    }
    const auto distance = [&](const Variant& variant) {
        return std::abs(variant.value - parameters[variantParameter]);
    };
    return std::ranges::min(variants, {}, distance).clip;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Load(const Json& json) {
    // A graph keeps its JSON alive, so an identity cannot be reused while its entry is valid.
    static std::unordered_map<const void*, std::weak_ptr<const AnimatorGraph>> loaded;
    // Expired entries go before the search, so that lock cannot give null for a graph that is
    // gone.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
    if (const auto found = loaded.find(json.Identity()); found != loaded.end()) {
        return found->second.lock();
    }
    auto graph = std::make_shared<AnimatorGraph>();
    graph->source = json;
    GraphReader(*graph).Read();
    // Stored only after reading has succeeded, so a graph that failed is read anew next time.
    loaded[json.Identity()] = graph;
    return graph;
}

int AnimatorGraph::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? kNoState : static_cast<int>(found - states.begin());
}
