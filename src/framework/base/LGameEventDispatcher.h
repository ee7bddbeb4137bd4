#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

/// The base of every event record. A listener must not keep the record.
struct LGameEvent {
    explicit LGameEvent(std::string_view tag) : _TAG(tag) {}
    virtual ~LGameEvent() = default;

    std::string _TAG;
};

/// A listener. Two are equal when they call the same operation on the same object.
class OnEvent {
public:
    using Function = void (*)(Referable* sender, const LGameEvent& evt);

    OnEvent(Function function) : function(function) {}

    /// OnEvent::Of<&Data::OnItemChanged>(*this). It falls silent when its target is destroyed.
    template <auto operation, class Target>
    static OnEvent Of(Target& target) {
        OnEvent listener(nullptr);
        listener.target = target;
        listener.method = [](Referable& self, Referable* sender, const LGameEvent& evt) {
            (static_cast<Target&>(self).*operation)(sender, evt);
        };
        return listener;
    }

    void operator()(Referable* sender, const LGameEvent& evt) const;
    bool operator==(const OnEvent&) const = default;

private:
    Function function;
    Ref<Referable> target;
    void (*method)(Referable& self, Referable* sender, const LGameEvent& evt) = nullptr;
};

/// The event bus. Listeners hear the events of their tag in the order in which they were added; adding and removing
/// during a dispatch take effect at its end.
class LGameEventDispatcher {
public:
    static void addListener(std::string_view tag, const OnEvent& evt);
    static void removeListener(std::string_view tag, const OnEvent& evt);
    /// Forgets every listener, of every tag.
    static void removeAllListeners();
    static void dispatcherEvent(Referable* sender, const LGameEvent& evt);
};
