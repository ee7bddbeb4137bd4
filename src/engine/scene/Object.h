#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Component;

/// What stays as it is when an object changes its parent.
enum class Keep { World, Local };

/// Whether a search looks at objects that are not shown.
enum class Hidden { Skip, Include };

/// A named place in the world that carries components and child objects.
///
/// An object is *shown* when it and all its ancestors are active. A *template* is an object that belongs to no scene:
/// it is never shown, and exists to be read and copied.
class Object final : public Referable {
public:
    /// A new, empty, active object.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);

    /// A deep copy named NAME(Clone), with the same local placement and active flag. References inside the subtree
    /// lead to the copies. If the copy is shown, its components are created and enabled before this returns.
    Ref<Object> Copy(Ref<Object> newParent = nullptr) const;
    Ref<Object> Copy(Vec3 position, Quat rotation, Ref<Object> newParent = nullptr) const;

    /// Takes effect at the end of the frame, for the whole subtree.
    void Destroy();

    /// Lets the object's root, with all below it, outlive scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }

    /// The names from the root down, joined by '/'.
    std::string Path() const;

    /// Whether the path's last names are those of `ending`.
    bool PathEndsWith(std::string_view ending) const;

    /// Components are created, enabled and disabled inside these calls, parents first.
    void SetActive(bool newActive);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActive() const { return active; }
    bool IsShown() const { return shown; }
    bool IsTemplate() const;

    // Hierarchy

    Ref<Object> Parent() const { return parent; }
    Object& Root();
    void SetParent(Ref<Object> newParent, Keep keep = Keep::World);

    /// Whether this is `ancestor` or lies below it.
    bool IsInside(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }

    /// A bad index throws.
    Ref<Object> Child(int index) const;

    /// A snapshot, safe to walk while the hierarchy changes.
    List<Ref<Object>> Children() const;

    /// The list itself, for walks that call no game code.
    const std::vector<Object*>& ChildPointers() const { return children; }

    /// A child by name, or a descendant by its path from here; hidden ones too.
    Ref<Object> Find(std::string_view path) const;

    int SiblingIndex() const;

    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(kMaxInt); }

    // Components. T may be a base class or an interface. What is not found is an empty Ref.

    template <class T>
    Ref<T> Add() {
        static_cast<void>(isAddedByCode<T>);
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Add(std::move(component));
        return added;
    }

    /// Every T of an Add<T> anywhere in the program, whether or not that call ever runs.
    static std::vector<const std::type_info*>& ClassesAddedByCode();

    /// The component is created and enabled at once if the object is shown.
    void Add(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    bool Has() const {
        return static_cast<bool>(Get<T>());
    }

    template <class T>
    Ref<T> GetOrAdd() {
        return Has<T>() ? Get<T>() : Add<T>();
    }

    template <class T>
    List<Ref<T>> GetAll() const {
        List<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// The first one on this object or, depth first, below it. Hidden::Skip leaves out inactive descendants.
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
        Ref<T> found;
        Visit(hidden, [&](const Object& object) {
            found = object.Get<T>();
            return !found;
        });
        return found;
    }

    template <class T>
    List<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
        List<Ref<T>> found;
        Visit(hidden, [&](const Object& object) {
            object.Collect(found);
            return true;
        });
        return found;
    }

    /// The first one on this object or an ancestor.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Calls the visitor on this object and its descendants, depth first, until it answers false. The visitor must
    /// not change the hierarchy.
    template <class Visitor>
    bool Visit(Hidden hidden, const Visitor& visitor) const {
        if (!visitor(const_cast<Object&>(*this))) {
            return false;
        }
        for (const Object* child : children) {
            if ((child->active || hidden == Hidden::Include) && !child->Visit(hidden, visitor)) {
                return false;
            }
        }
        return true;
    }

    // Placement relative to the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Placement in the world

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return UpToDateWorld().rotation; }
    Vec3 EulerAngles() const { return ::EulerAngles(Rotation()); }

    /// The product of the scales from the root down.
    Vec3 WorldScale() const { return UpToDateWorld().scale; }
    const Mat4& WorldMatrix() const { return UpToDateWorld().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    /// Changes whenever the world placement may have changed.
    unsigned PlacementVersion() const { return UpToDateWorld().version; }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    /// Moves or turns along the world's axes.
    void MoveBy(Vec3 offset) { SetPosition(Position() + offset); }
    void RotateInWorld(Vec3 degrees) { SetRotation(Euler(degrees) * Rotation()); }

    /// Moves or turns along the object's own axes, ignoring its scale.
    void Translate(Vec3 offset) { MoveBy(TransformDirection(offset)); }
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }

    /// Looking at its own position changes nothing.
    void LookAt(Vec3 point, Vec3 up = kUp);

    /// Points take the scale, directions do not.
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Vec3 TransformDirection(Vec3 localDirection) const { return Rotation() * localDirection; }
    Vec3 InverseTransformDirection(Vec3 worldDirection) const { return Inverse(Rotation()) * worldDirection; }

private:
    friend class ObjectBuilder;
    friend class World;

    struct WorldPlacement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        unsigned version = 0;
        bool isStale = true;  // then so are all descendants
    };

    template <class T>
    static inline const bool isAddedByCode = ClassesAddedByCode().emplace_back(&typeid(T)) != nullptr;

    explicit Object(std::string name);
    ~Object() override;

    template <class T>
    void Collect(List<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.Add(match);
            }
        }
    }

    const WorldPlacement& UpToDateWorld() const {
        if (world.isStale) {
            ComputeWorld();
        }
        return world;
    }

    void ComputeWorld() const;
    void MarkWorldStale();
    void SetWorldPlacement(const WorldPlacement& placement);

    void Attach(std::unique_ptr<Component> component);
    std::vector<Object*>& Siblings() const;
    void Link(Object* newParent);
    void Unlink();
    void RefreshShown();
    void TellParentChanged(Keep keep);
    void SpreadShown(bool isParentShown, std::vector<Component*>& affected);

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    bool shown = false;
    bool isInScene = false;  // of a root: false for templates and while it is being built
    bool isKept = false;     // of a root
    bool isDying = false;

    Object* parent = nullptr;
    std::vector<Object*> children;  // owned; World deletes them
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPlacement world;
};
