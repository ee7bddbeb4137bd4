#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

/// All objects in play, and the lists of their running components.
class World {
public:
    /// The first shown object with that name, or whose path ends so.
    static Ref<Object> Find(std::string_view path);
    static List<Ref<Object>> FindAllWithTag(std::string_view tag);

    /// The first component of a type, in hierarchy order.
    template <class T>
    static Ref<T> First(Hidden hidden = Hidden::Skip) {
        Ref<T> found;
        Visit(hidden, [&](const Object& object) {
            found = object.Get<T>();
            return !found;
        });
        return found;
    }

    /// In hierarchy order. A kind of which there are few is found without a walk through the whole world.
    template <class T>
    static List<Ref<T>> All(Hidden hidden = Hidden::Skip) {
        List<Ref<T>> found;
        if constexpr (!std::is_base_of_v<T, Component>) {
            const auto isOne = [](const Component& component) -> bool { return dynamic_cast<const T*>(&component); };
            if (const std::optional<std::vector<Component*>> few = FewOfKind(typeid(T), isOne, hidden)) {
                for (Component* component : *few) {
                    found.Add(dynamic_cast<T*>(component));
                }
                return found;
            }
        }
        Visit(hidden, [&](const Object& object) {
            const List<Ref<T>> own = object.GetAll<T>();
            found.insert(found.end(), own.begin(), own.end());
            return true;
        });
        return found;
    }

    /// Object::Visit over every root.
    template <class Visitor>
    static void Visit(Hidden hidden, const Visitor& visitor) {
        for (const Object* root : Roots()) {
            if ((root->IsShown() || hidden == Hidden::Include) && !root->Visit(hidden, visitor)) {
                return;
            }
        }
    }

    static const std::vector<Object*>& Roots();

    /// Calls an operation, with the text or with no argument, on each component of the named shown object that has
    /// it. A message that nobody takes is logged and dropped.
    static void SendMessage(std::string_view objectName, std::string_view operation, std::string_view text);

    // For the engine's frame:

    static void StartNewComponents();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    static void Gui();
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool isPaused);
    static void NotifyQuit();

    /// Carries out the pending destructions.
    static void DestroyPending();

    /// Destroys at once everything that is not kept across scenes.
    static void Unload();

    /// Destroys everything, templates too.
    static void Clear();
    /// How many times Clear has ended a world: what belongs to one world can be told from what belongs to the next.
    static int ClearCount();

private:
    friend class Component;
    friend class Object;
    friend class ObjectBuilder;

    static std::vector<Object*>& RootList(bool inScene);
    static void Index(Component& component);
    static std::optional<std::vector<Component*>> FewOfKind(const std::type_info& kind, bool (*isOne)(const Component&),
                                                            Hidden hidden);
    static void Enlist(Component& component);
    static void Doom(Object& object);
    static void Doom(Component& component);
    static void RunPhase(Component::Phase phase, void (Component::*callback)());
    static void DestroyTogether(std::vector<Ref<Object>> objects);
    static void Remove(Component& component);
    static void Delete(Object& object);
};
