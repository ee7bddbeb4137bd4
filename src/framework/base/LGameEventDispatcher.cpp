/*
 * Keeps a list of listeners for each tag and calls them under one lock, so other threads wait
 * until a dispatch is over. Adding and removing both go through queues, which ApplyChanges()
 * empties: at once while isDispatching is false, otherwise when a dispatch ends.
 */
#include "framework/base/LGameEventDispatcher.h"

#include <map>
#include <mutex>

#include "engine/core/List.h"

namespace {

struct Change {
    std::string tag;
    OnEvent listener;
};

// Recursive, because a listener that adds, removes or dispatches takes it again on the same
// thread.
std::recursive_mutex lockObj;
std::map<std::string, List<OnEvent>> events;
std::vector<Change> cacheadd;
std::vector<Change> cacheRemove;
bool isDispatching = false;

// Additions go first, so a listener queued for both under one tag ends up removed, whichever
// request came first. Adding one that is already in the list changes nothing.
void ApplyChanges() {
    for (const auto& [tag, listener] : std::exchange(cacheadd, {})) {
        if (!events[tag].Contains(listener)) {
            events[tag].Add(listener);
        }
    }
    for (const auto& [tag, listener] : std::exchange(cacheRemove, {})) {
        events[tag].Remove(listener);
    }
}

void Request(std::vector<Change>& queue, std::string_view tag, const OnEvent& listener) {
    const std::scoped_lock lock(lockObj);
    queue.push_back({std::string(tag), listener});
    if (!isDispatching) {
        ApplyChanges();
    }
}

}  // namespace

void OnEvent::operator()(Referable* sender, const LGameEvent& evt) const {
    if (function) {
        function(sender, evt);
    } else if (target) {
        method(*target, sender, evt);
    }
}

void LGameEventDispatcher::addListener(std::string_view tag, const OnEvent& evt) {
    Request(cacheadd, tag, evt);
}

void LGameEventDispatcher::removeListener(std::string_view tag, const OnEvent& evt) {
    Request(cacheRemove, tag, evt);
}

void LGameEventDispatcher::removeAllListeners() {
    const std::scoped_lock lock(lockObj);
    events.clear();
    cacheadd.clear();
    cacheRemove.clear();
}

void LGameEventDispatcher::dispatcherEvent(Referable* sender, const LGameEvent& evt) {
    const std::scoped_lock lock(lockObj);
    isDispatching = true;
    const List<OnEvent>& listeners = events[evt._TAG];
    // A nested dispatch applies the queued changes, so the list can change under this loop.
    const int count = listeners.Count();
    // Listeners appended meanwhile lie beyond the starting count and wait for a later dispatch. If
    // the list shrinks from 3 to 2, the loop ends at 2 rather than read past the end.
    for (int i = 0; i < std::min(count, listeners.Count()); ++i) {
        // A copy, because the list's own element may move or go while the listener runs.
        const OnEvent listener = listeners[i];
        listener(sender, evt);
    }
    ApplyChanges();
    isDispatching = false;
}
