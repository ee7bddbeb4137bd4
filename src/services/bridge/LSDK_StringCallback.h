#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

using TextCallback = std::function<void(const std::string& answer)>;
using StatusCallback = std::function<void(bool succeeded, const std::string& answer)>;

/// A new object for Java to answer one request on. It outlives scene loads, and no two have the same name: the
/// prefix and the clock's ticks.
Ref<Object> CreateReceiverObject(const std::string& prefix);

/// Passes the answer to one Java request on to a callback, and then removes itself.
class LSDK_StringCallback : public Component {
public:
    TextCallback callback;
    bool autoDestroy = true;

    /// An empty callback makes nothing.
    static Ref<LSDK_StringCallback> Create(const std::string& tag, TextCallback callback);

    /// The callback also learns whether the answer's "status" is 1.
    static Ref<LSDK_StringCallback> Create(const std::string& tag, StatusCallback callback);

    /// The name of a new receiver, to hand to Java; empty for an empty callback.
    static std::string NameFor(const std::string& tag, TextCallback callback);

    void OnResult(const std::string& data);
};
