#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Binding.h"

/// What a control calls when it is used: first the operations that content binds, then the listeners that code adds.
template <class... Arguments>
class UiEvent {
public:
    using Listener = std::function<void(Arguments...)>;

    /// Wrap a listener that captures a component in Guarded, unless the control dies with it.
    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }

    void Invoke(Arguments... arguments) const {
        binding.Invoke(std::array<Json, sizeof...(Arguments)>{Json(arguments)...});
        for (const Listener& listener : std::vector(listeners)) {
            listener(arguments...);
        }
    }

    static UiEvent FromJson(const Json& json, Object* owner) {
        UiEvent event;
        event.binding = Binding::FromJson(json, owner);
        return event;
    }

    /// A copy starts without listeners, for they belong to the original.
    void Remap(const CopyMap& copies) {
        binding.Remap(copies);
        listeners.clear();
    }

private:
    Binding binding;
    std::vector<Listener> listeners;
};
