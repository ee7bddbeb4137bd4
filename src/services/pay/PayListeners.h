#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// The listeners of one payment event. Each belongs to a component and goes with it; a fault in one spares the others.
template <class... Arguments>
class PayListeners {
public:
    using Listener = std::function<void(Arguments...)>;

    void Add(Component& owner, Listener listener) { entries.Add({owner, std::move(listener)}); }

    void Remove(Component& owner) {
        entries.RemoveIf([&](const Entry& entry) { return entry.owner == Ref<Component>(owner); });
    }

    int Count() const { return entries.Count(); }

    void Tell(Arguments... arguments) const {
        for (const Entry& entry : entries.Copy()) {
            if (entry.owner) {
                entry.owner->Safely([&] { entry.listener(arguments...); });
            }
        }
    }

private:
    struct Entry {
        Ref<Component> owner;
        Listener listener;
    };

    List<Entry> entries;
};
