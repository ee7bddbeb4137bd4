/*
 * Keeps the object tree: links objects to parents, finds them by path, and spreads visibility down
 * to their components. A child sits in its parent's list, a root in a World list chosen by
 * isInScene. Creation and copying go through an ObjectBuilder, which links the finished tree into
 * the scene. A change of parent or of the active flag ends in RefreshShown, which settles the
 * flags of the subtree and then lets the affected components react.
 */
#include "engine/scene/Object.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

RECORD(Object, CALLS(Name, IsActive, IsShown, SetActive, Show, Hide, Destroy, ChildCount, Position, SetPosition,
                     LocalPosition, SetLocalPosition, EulerAngles, SetEulerAngles, LocalScale));

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
    EndLife();
    while (!components.empty()) {
        // Taken off the list first, so that a destructor that looks at its object finds only whole components.
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

std::vector<const std::type_info*>& Object::ClassesAddedByCode() {
    static std::vector<const std::type_info*> classes;
    return classes;
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    ObjectBuilder builder;
    builder.MakeTree(Json::MakeObject(), name);
    return builder.PutIntoPlay(parent);
}

Ref<Object> Object::Copy(Ref<Object> newParent) const {
    ObjectBuilder builder;
    builder.MakeCopy(*this);
    return builder.PutIntoPlay(newParent);
}

Ref<Object> Object::Copy(Vec3 position, Quat rotation, Ref<Object> newParent) const {
    ObjectBuilder builder;
    Object& copy = builder.MakeCopy(*this);
    // The copy is still a root here, so the world placement is turned into local values for the
    // parent-to-be by hand. With an unturned, unscaled parent at (10, 0, 0), position (12, 0, 0)
    // becomes (2, 0, 0). The source's local scale stays.
    copy.SetLocalPosition(newParent ? newParent->InverseTransformPoint(position) : position);
    copy.SetLocalRotation(newParent ? Inverse(newParent->Rotation()) * rotation : rotation);
    return builder.PutIntoPlay(newParent, Keep::World);
}

void Object::Destroy() {
    World::Doom(*this);
}

void Object::KeepAcrossScenes() {
    Root().isKept = true;
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

// Matches names from the end, one per level. For "Panel/Button" an object named Button leaves
// "Panel/", and its parent is asked about "Panel". For "MyButton" it leaves "My", which has no
// slash, so a partial name does not match.
bool Object::PathEndsWith(std::string_view ending) const {
    if (!ending.ends_with(name)) {
        return false;
    }
    ending.remove_suffix(name.size());
    if (ending.empty()) {
        return true;
    }
    return ending.ends_with('/') && parent && parent->PathEndsWith(ending.substr(0, ending.size() - 1));
}

void Object::SetActive(bool newActive) {
    if (active != newActive) {
        active = newActive;
        RefreshShown();
    }
}

bool Object::IsTemplate() const {
    return parent ? parent->IsTemplate() : !isInScene;
}

void Object::RefreshShown() {
    std::vector<Component*> affected;
    SpreadShown(parent ? parent->shown : isInScene, affected);
    // The flags of the whole subtree are settled before the first callback, which may change them again.
    for (Component* component : affected) {
        component->RefreshRunning();
    }
}

void Object::SpreadShown(bool isParentShown, std::vector<Component*>& affected) {
    const bool nowShown = isParentShown && active && !isDying;
    // An unchanged flag ends the walk, since the flags below follow from it. Hiding the parent of
    // an inactive child therefore leaves that child's components alone.
    if (shown == nowShown) {
        return;
    }
    shown = nowShown;
    for (const auto& component : components) {
        affected.push_back(component.get());
        if (!shown) {
            component->StopAllRoutines();
            component->owesOnHidden = true;
        }
    }
    for (Object* child : children) {
        child->SpreadShown(shown, affected);
    }
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (newParent == parent) {
        return;
    }
    if (IsTemplate() || (newParent && newParent->IsTemplate())) {
        throw std::logic_error(fmt::format("\"{}\" cannot move into or out of a template", Path()));
    }
    if (newParent && newParent->IsInside(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot move below itself", Path()));
    }
    // Copied by value, because relinking makes the cached placement stale and it is then
    // recomputed under the new parent.
    const WorldPlacement before = UpToDateWorld();
    Unlink();
    // A former child may still carry false here, as only a root's flag counts. Link reads the flag
    // to choose the root list when there is no new parent.
    isInScene = true;
    isKept = false;
    Link(newParent.Pointer());
    if (keep == Keep::World) {
        SetWorldPlacement(before);
    }
    TellParentChanged(keep);
    RefreshShown();
    for (const Ref<Component>& component : GetAllInChildren<Component>()) {
        if (component->IsRunning()) {
            component->Safely([&] { component->OnAncestryChanged(); });
        }
    }
}

void Object::TellParentChanged(Keep keep) {
    for (const Ref<Component>& component : GetAll<Component>()) {
        component->Safely([&] { component->OnParentChanged(keep); });
    }
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : World::RootList(isInScene);
}

void Object::Link(Object* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    MarkWorldStale();
}

void Object::Unlink() {
    // The newest objects come and go most often.
    std::vector<Object*>& siblings = Siblings();
    // base() points one past the match: for b in [a, b, c] it points at c, and one less is b. The
    // object must be in the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent = nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", Path(), index));
    }
    return children[index];
}

List<Ref<Object>> Object::Children() const {
    return {children.begin(), children.end()};
}

Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child of a name is followed: if it lacks the rest of the path, a later
    // namesake is not tried.
    const auto child = std::ranges::find(children, path.substr(0, slash), &Object::name);
    if (child == children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts after the removal: moving a to 2 in [a, b, c, d] goes through [b, c, d] to
    // [b, c, a, d].
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// Stores and indexes the component without refreshing whether it runs, which lets ObjectBuilder
// fill a tree first. Add goes on to RefreshRunning.
void Object::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    components.push_back(std::move(component));
    World::Index(*components.back());
}

void Object::Add(std::unique_ptr<Component> component) {
    Attach(std::move(component));
    components.back()->RefreshRunning();
}
