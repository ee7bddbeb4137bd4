/*
 * Gives each Java request a scene object of its own, whose name Java is told and whose OnResult
 * hands the answer to a callback. Create makes the object and stores the callback, NameFor does
 * the same but returns just the name, and OnResult runs the callback and by default removes the
 * receiver. The status form wraps its callback into the text form, so one path serves both.
 */
#include "services/bridge/LSDK_StringCallback.h"

#include <algorithm>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/platform/DateTime.h"
#include "engine/reflect/Register.h"
#include "services/bridge/ServerAnswer.h"

REGISTER(LSDK_StringCallback, Component, STATE(autoDestroy), CALLS(OnResult));

Ref<Object> CreateReceiverObject(const std::string& prefix) {
    static std::int64_t lastTicks = 0;
    // Two calls within one tick, or a clock that was set back, still give different names: with
    // lastTicks at 500 and the clock at 500 or 480, the next name ends in 501.
    lastTicks = std::max(DateTime::Now().Ticks(), lastTicks + 1);
    const Ref<Object> receiver = Object::Create(prefix + std::to_string(lastTicks));
    receiver->KeepAcrossScenes();
    return receiver;
}

Ref<LSDK_StringCallback> LSDK_StringCallback::Create(const std::string& tag, TextCallback callback) {
    if (!callback) {
        return nullptr;
    }
    const Ref<LSDK_StringCallback> receiver =
        CreateReceiverObject(tag + "_Result_Callback_")->Add<LSDK_StringCallback>();
    receiver->callback = std::move(callback);
    return receiver;
}

Ref<LSDK_StringCallback> LSDK_StringCallback::Create(const std::string& tag, StatusCallback callback) {
    if (!callback) {
        return nullptr;
    }
    return Create(tag, [callback](const std::string& answer) { callback(ServerAnswer(answer).Succeeded(), answer); });
}

std::string LSDK_StringCallback::NameFor(const std::string& tag, TextCallback callback) {
    const Ref<LSDK_StringCallback> receiver = Create(tag, std::move(callback));
    return receiver ? receiver->Owner().Name() : "";
}

void LSDK_StringCallback::OnResult(const std::string& data) {
    // The receiver lasts to the end of the frame, in which a second answer may still reach it.
    const TextCallback answer = autoDestroy ? std::exchange(callback, {}) : callback;
    // An object with this text in its name stays alive and loses just the component.
    if (autoDestroy && Contains(Owner().Name(), "SDKLinkUI")) {
        DestroyComponent();
    } else if (autoDestroy) {
        Owner().Destroy();
    }
    if (answer) {
        answer(data);
    }
}
