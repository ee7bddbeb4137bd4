/*
 * Drives the callbacks of running components and the destruction of objects, over state held at
 * file level. An enlisted component waits in one list until StartNewComponents starts it and
 * enters it into the lists that the phase calls walk. Doom only queues; DestroyPending empties the
 * queues in rounds, which Unload repeats for a whole scene. Beside this, an index by exact class
 * lets a search for a rare type avoid the walk through the hierarchy and still answer in the same
 * order.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace {

/// Callbacks of a destruction may create or destroy more; this bounds the rounds in case they never stop.
constexpr int kMostRounds = 16;

/// A component's place in a list, good until it next stops running.
struct Entry {
    Ref<Component> component;
    // Compared with the component's own count: an entry made at 3 is stale once that count is 4,
    // so nobody has to search the lists when a component stops.
    unsigned runCount;
};

std::vector<Object*> sceneRoots;
std::vector<Object*> templateRoots;
std::vector<Entry> unstarted;
std::array<std::vector<Entry>, 4> phaseLists;
std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
int clearCount = 0;

/// Past this many, sorting what the index holds costs more than walking the world.
constexpr std::size_t kMostFromIndex = 64;

/// The components of one class, as made; those destroyed since read as empty until they are swept out.
struct Kind {
    std::vector<Ref<Component>> members;
    std::size_t sizeAfterSweep = 0;

    void Sweep() {
        std::erase(members, nullptr);
        sizeAfterSweep = members.size();
    }
};

// Held by pointer, so that a Kind stays put while the vector grows; the map and the Asked records
// point to it. Kinds are only ever appended, which Asked::kindsSeen relies on.
std::vector<std::unique_ptr<Kind>> allKinds;  // in the order of their first member
std::unordered_map<std::type_index, Kind*> kindOfClass;

/// For a class that was asked for, the kinds that are it or derive from it.
struct Asked {
    std::vector<Kind*> matching;
    std::vector<Kind*> undecided;  // with no live member to tell by
    std::size_t kindsSeen = 0;
};

std::unordered_map<std::type_index, Asked> askedClasses;

/// The place of a component in the order in which World::Visit meets it, or nothing where the visit would not.
std::optional<std::vector<int>> PlaceInVisit(const Component& component, Hidden hidden) {
    // Written from the component up, then turned round. An object's components come before its children, whose
    // places are all at least 0.
    const auto& components = component.Owner().Components();
    const auto own = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // The -1 sorts an object's own components before its children. The second component of the
    // first root's fourth child gets {0, 3, -1, 1}, after {0, -1, 0} for the root's own first.
    std::vector<int> place{static_cast<int>(own - components.begin()), -1};
    const Object* object = &component.Owner();
    for (; object->Parent(); object = object->Parent().Pointer()) {
        if (!object->IsActive() && hidden == Hidden::Skip) {
            return std::nullopt;
        }
        place.push_back(object->SiblingIndex());
    }
    // The loop stops short of the root, so its state is tested here. A tree that hangs from no
    // scene root, such as a template, has no place even with Hidden::Include.
    const auto root = std::ranges::find(sceneRoots, object);
    if (root == sceneRoots.end() || (!object->IsShown() && hidden == Hidden::Skip)) {
        return std::nullopt;
    }
    place.push_back(static_cast<int>(root - sceneRoots.begin()));
    std::ranges::reverse(place);
    return place;
}

template <class Predicate>
Ref<Object> FirstShown(Predicate matches) {
    Ref<Object> found;
    World::Visit(Hidden::Skip, [&](Object& object) {
        if (matches(object)) {
            found = object;
        }
        return !found;
    });
    return found;
}

template <class Notice>
void NotifyRunning(Notice notice) {
    // The list is complete before the first call, so components made by a callback are not told.
    // IsRunning is asked at each turn, since an earlier callback may have stopped a later
    // component.
    for (const Ref<Component>& component : World::All<Component>()) {
        if (component->IsRunning()) {
            component->Safely([&] { notice(*component); });
        }
    }
}

}  // namespace

Ref<Object> World::Find(std::string_view path) {
    return FirstShown([path](const Object& object) { return object.PathEndsWith(path); });
}

List<Ref<Object>> World::FindAllWithTag(std::string_view tag) {
    List<Ref<Object>> found;
    Visit(Hidden::Skip, [&](Object& object) {
        if (object.Tag() == tag) {
            found.Add(object);
        }
        return true;
    });
    return found;
}

const std::vector<Object*>& World::Roots() {
    return sceneRoots;
}

std::vector<Object*>& World::RootList(bool inScene) {
    return inScene ? sceneRoots : templateRoots;
}

void World::SendMessage(std::string_view objectName, std::string_view operation, std::string_view text) {
    const Json argument = text;
    bool isTaken = false;
    if (const Ref<Object> receiver = Find(objectName)) {
        for (const Ref<Component>& component : receiver->GetAll<Component>()) {
            // The form with the text goes first, and the bare one is tried only if that is not
            // taken. Since |= does not short-circuit, the remaining components get the message
            // too.
            isTaken |= component->CallByName(operation, {&argument, 1}) || component->CallByName(operation);
        }
    }
    if (!isTaken) {
        Log::Warning("nobody takes the message \"{}\" to \"{}\"", operation, objectName);
    }
}

void World::Index(Component& component) {
    // typeid gives the dynamic class, so the component must be fully constructed by now; within a
    // base constructor it would name the base.
    Kind*& kind = kindOfClass[typeid(component)];
    if (kind == nullptr) {
        kind = allKinds.emplace_back(std::make_unique<Kind>()).get();
    }
    kind->members.push_back(component);
    constexpr std::size_t kLeastSwept = 16;
    // The first sweep comes at 32 members. If 20 survive it, the next comes at 40, so the cost of
    // sweeping stays in proportion to what is added.
    if (kind->members.size() >= 2 * std::max(kind->sizeAfterSweep, kLeastSwept)) {
        kind->Sweep();
    }
}

// Returns nothing when there are too many candidates, and the caller then walks the world instead.
std::optional<std::vector<Component*>> World::FewOfKind(const std::type_info& kind, bool (*isOne)(const Component&),
                                                        Hidden hidden) {
    Asked& asked = askedClasses[kind];
    for (; asked.kindsSeen < allKinds.size(); ++asked.kindsSeen) {
        asked.undecided.push_back(allKinds[asked.kindsSeen].get());
    }
    // All members of a kind share one exact class, so a single live one decides for the whole
    // kind, once. A kind without any stays undecided until a later call.
    std::erase_if(asked.undecided, [&](Kind* candidate) {
        const auto live =
            std::ranges::find_if(candidate->members, [](const Ref<Component>& member) { return !!member; });
        if (live == candidate->members.end()) {
            return false;
        }
        if (isOne(**live)) {
            asked.matching.push_back(candidate);
        }
        return true;
    });

    std::vector<std::pair<std::vector<int>, Component*>> found;
    for (Kind* matching : asked.matching) {
        // Swept first, so that the count is of live members and each can be dereferenced below.
        matching->Sweep();
        // Members without a place drop out of the count: if 10 of 40 were found and the next kind
        // has 30, that makes 40 and the index is still used.
        if (found.size() + matching->members.size() > kMostFromIndex) {
            return std::nullopt;
        }
        for (const Ref<Component>& member : matching->members) {
            if (std::optional<std::vector<int>> place = PlaceInVisit(*member, hidden)) {
                found.emplace_back(std::move(*place), member.Pointer());
            }
        }
    }
    std::ranges::sort(found);
    std::vector<Component*> components;
    for (const auto& [place, component] : found) {
        components.push_back(component);
    }
    return components;
}

void World::Enlist(Component& component) {
    static_assert(phaseLists.size() == Component::kPhaseCount);
    const Entry entry{component, component.runCount};
    // A component comes here first to await its Start, and again from StartNewComponents to join
    // the phases it does not ignore.
    if (!component.started) {
        unstarted.push_back(entry);
        return;
    }
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        if (!component.ignores[phase]) {
            phaseLists[phase].push_back(entry);
        }
    }
}

void World::StartNewComponents() {
    // The list grows while it is walked: what a Start shows is started too.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].component.Pointer();
        if (component && component->runCount == unstarted[i].runCount) {
            // Set before Enlist, which would otherwise append the component to this same list
            // again, without end.
            component->started = true;
            Enlist(*component);
            component->Safely([component] { component->Start(); });
        }
    }
    unstarted.clear();
}

void World::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    std::vector<Entry>& list = phaseLists[phase];
    // What is enabled on the way has its first call in the next frame.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since a callback may enable components and so make the list reallocate.
        const Entry entry = list[i];
        Component* component = entry.component.Pointer();
        if (component && component->runCount == entry.runCount && !component->ignores[phase]) {
            // Live entries move down over stale ones in their old order. `kept` never passes `i`,
            // so no unread entry is overwritten.
            list[kept++] = entry;
            component->Safely([&] { (component->*callback)(); });
        }
    }
    // With 5 entries at the start, 3 kept and 2 added on the way, this removes places 3 and 4 and
    // leaves the 3 followed by the 2 new ones.
    list.erase(list.begin() + kept, list.begin() + count);
}

void World::FixedUpdate() {
    RunPhase(Component::kFixedUpdate, &Component::FixedUpdate);
}

void World::Update() {
    RunPhase(Component::kUpdate, &Component::Update);
}

void World::LateUpdate() {
    RunPhase(Component::kLateUpdate, &Component::LateUpdate);
}

void World::Gui() {
    RunPhase(Component::kGui, &Component::OnGui);
}

void World::NotifyFocus(bool hasFocus) {
    NotifyRunning([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void World::NotifyPause(bool isPaused) {
    NotifyRunning([isPaused](Component& component) { component.OnPause(isPaused); });
}

void World::NotifyQuit() {
    NotifyRunning([](Component& component) { component.OnQuit(); });
}

void World::Doom(Object& object) {
    if (object.IsTemplate()) {
        throw std::logic_error(fmt::format("the template \"{}\" cannot be destroyed", object.Path()));
    }
    doomedObjects.push_back(object);
}

void World::Doom(Component& component) {
    doomedComponents.push_back(component);
}

void World::DestroyPending() {
    for (int round = 0; round < kMostRounds && !(doomedObjects.empty() && doomedComponents.empty()); ++round) {
        // The queue is swapped for an empty one before the walk, so that what a callback dooms
        // waits for the next round. Whatever is left after the last round stays queued for the
        // next call.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            // Empty if it was doomed twice or has gone with its object.
            if (component) {
                Remove(*component);
            }
        }
        DestroyTogether(std::exchange(doomedObjects, {}));
    }
}

void World::Unload() {
    // Repeated because callbacks may create new roots. Going through the queues also carries out
    // destructions that were already pending, even inside kept objects.
    for (int round = 0; round < kMostRounds; ++round) {
        for (Object* root : sceneRoots) {
            if (!root->isKept) {
                Doom(*root);
            }
        }
        DestroyPending();
    }
}

void World::Clear() {
    for (int round = 0; round < kMostRounds; ++round) {
        // Takes kept objects too. Templates go last, so that callbacks in the scene can still use
        // them.
        DestroyTogether({sceneRoots.begin(), sceneRoots.end()});
    }
    DestroyTogether({templateRoots.begin(), templateRoots.end()});
    unstarted.clear();
    phaseLists = {};
    doomedObjects.clear();
    doomedComponents.clear();
    ++clearCount;
}

int World::ClearCount() {
    return clearCount;
}

/// All are disabled, then all are told, and only then does any of them go: each callback can still use the others.
void World::DestroyTogether(std::vector<Ref<Object>> objects) {
    std::erase(objects, nullptr);
    for (const Ref<Object>& object : objects) {
        object->isDying = true;
        object->RefreshShown();
    }
    for (const Ref<Object>& object : objects) {
        // Hidden::Include, because components on inactive children must be retired too.
        for (const Ref<Component>& component : object->GetAllInChildren<Component>(Hidden::Include)) {
            component->Retire();
        }
    }
    for (const Ref<Object>& object : objects) {
        // If a parent and its child were both doomed, deleting the parent has already emptied the
        // child's reference.
        if (object) {
            Delete(*object);
        }
    }
}

void World::Remove(Component& component) {
    component.Retire();
    auto& components = component.Owner().components;
    // Looked up only after Retire, whose callbacks may change the list.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Holds the component until the function returns, so that its destructor runs when the owner's
    // list no longer contains it.
    const std::unique_ptr<Component> removed = std::move(*place);
    components.erase(place);
}

void World::Delete(Object& object) {
    // Children go before their parent, last one first. The loop relies on Unlink taking each child
    // out of this list.
    while (!object.children.empty()) {
        Delete(*object.children.back());
    }
    object.Unlink();
    delete &object;
}
