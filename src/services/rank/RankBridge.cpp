/*
 * Gives a bridge the object it sits on and its Java class, and delivers answers to its entry
 * points by name.
 */
#include "services/rank/RankBridge.h"

#include <fmt/format.h>

#include "engine/reflect/Register.h"

REGISTER(RankBridge, Component);

void RankBridge::OnCreate() {
    Owner().KeepAcrossScenes();
    // On any other object mJavaClass stays unset, and Send then turns to the editor's server or
    // answers empty.
    if (Owner().Name() == LTarvel::kObjectName) {
        mJavaClass = JavaClass(JavaClassName());
    }
}

void RankBridge::Post(LServerTest& server, const std::string& path, Fields fields, TextCallback onAnswer) {
    Run(server.getFromServer(path, std::move(fields), Guarded(std::move(onAnswer))));
}

void RankBridge::Answer(const std::string& entry, const std::string& text) {
    const Json answer = text;
    CallByName(entry, std::span(&answer, 1));
}

Ref<Object> RankBridge::Host() {
    if (const Ref<Object> sdk = World::Find(LTarvel::kObjectName)) {
        return sdk;
    }
    Log::Error("你的场景中必须要有一个SDKLinkUI对象");
    // Requests made from this object still get an answer.
    const Ref<Object> loose = Object::Create("RankBridge");
    loose->KeepAcrossScenes();
    return loose;
}

std::string FieldText(float value) {
    return fmt::format("{}", value);
}
