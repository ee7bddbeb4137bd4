#pragma once

#include <functional>
#include <map>

/// An event with any number of handlers, which hear it in the order in which they were added.
template <class... Arguments>
class Listeners {
public:
    using Handler = std::function<void(Arguments...)>;

    /// Gives the number by which Remove knows the handler.
    int Add(Handler handler) {
        handlers.emplace(++lastId, std::move(handler));
        return lastId;
    }

    void Remove(int id) { handlers.erase(id); }
    void Clear() { handlers.clear(); }
    bool IsEmpty() const { return handlers.empty(); }

    /// A handler may add and remove others; that counts from the next time.
    void Raise(Arguments... arguments) const {
        for (const auto& [id, handler] : std::map(handlers)) {
            handler(arguments...);
        }
    }

private:
    std::map<int, Handler> handlers;
    int lastId = 0;
};

/// Runs a callback unless it is empty. It takes a copy, since the callback may replace the one that was kept.
template <class Signature, class... Arguments>
void Tell(std::function<Signature> callback, const Arguments&... arguments) {
    if (callback) {
        callback(arguments...);
    }
}
