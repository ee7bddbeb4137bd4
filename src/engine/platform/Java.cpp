#include "engine/platform/Java.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/scene/World.h"

namespace {

struct Message {
    std::string object;
    std::string operation;
    std::string text;
};

struct Bridge {
    std::unique_ptr<JavaHost> host;
    std::function<void(const JavaCall&)> listener;
    std::set<std::string> heldMethods;
    std::vector<Message> messages;
};

Bridge bridge;

}  // namespace

JavaValue JavaObject::Invoke(const std::string& method, std::vector<JavaValue> arguments) const {
    if (!*this || !bridge.host) {
        throw JavaError("no Java object to call " + method + " on");
    }
    const JavaCall call{className, method, std::move(arguments)};
    if (bridge.listener) {
        bridge.listener(call);
    }
    const size_t messagesBefore = bridge.messages.size();
    JavaValue result = bridge.host->Answer(call);
    if (bridge.heldMethods.contains(method)) {
        bridge.messages.resize(messagesBefore);
    }
    return result;
}

JavaObject Java::FindClass(std::string name) {
    std::ranges::replace(name, '/', '.');
    return bridge.host && bridge.host->HasClass(name) ? JavaObject(std::move(name)) : JavaObject();
}

void Java::Send(std::string object, std::string operation, std::string text) {
    bridge.messages.push_back({std::move(object), std::move(operation), std::move(text)});
}

void Java::Install(std::unique_ptr<JavaHost> host) {
    bridge.host = std::move(host);
}

void Java::Listen(std::function<void(const JavaCall&)> listener) {
    bridge.listener = std::move(listener);
}

void Java::Hold(const std::string& method, bool held) {
    if (held) {
        bridge.heldMethods.insert(method);
    } else {
        bridge.heldMethods.erase(method);
    }
}

void Java::DeliverMessages() {
    // Answers to the calls that these messages lead to wait for the next frame.
    for (const Message& message : std::exchange(bridge.messages, {})) {
        World::SendMessage(message.object, message.operation, message.text);
    }
}

void Java::Reset() {
    bridge = {};
}
