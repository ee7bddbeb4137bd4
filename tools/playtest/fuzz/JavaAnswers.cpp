#include <set>

#include "engine/platform/Java.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "playtest/Playtest.h"
#include "playtest/fuzz/Fuzz.h"
#include "services/bridge/LSDK_StringCallback.h"
#include "services/bridge/ServerAnswer.h"

namespace {

constexpr float kStartup = 5;         // seconds; the publisher's objects stand from the first scene on
constexpr int kFramesForAnswers = 2;  // one for the message, one for what the host answers to the calls it leads to

/// The objects that the host sends its answers to, by the names that it gives them.
const std::set<std::string, std::less<>> kReceivers = {"SDKLinkUI", "JavaInterface", "FailPayManager"};

/// Receivers that other publishers' builds bring, or that stand for one request only: they are made here, on objects
/// named with this prefix and the class's name.
constexpr std::string_view kMadePrefix = "Java";
const char* const kMadeReceivers[] = {
    "LSDK_StringCallback", "LCommonRank",   "LCommonPVPRank",      "SDKCallbackInf",        "SDKLinkUI",
    "QixPayCallback",      "OnShareResult", "QixAdResultCallback", "OnPlayGameSDKCallback", "UTarvel"};

void MakeReceivers() {
    for (const char* name : kMadeReceivers) {
        const Ref<Object> object = Object::Create(fmt::format("{}{}", kMadePrefix, name));
        object->Add(ClassInfo::Find(name)->Create<Component>());
        if (const Ref<LSDK_StringCallback> callback = object->Get<LSDK_StringCallback>()) {
            // As its callers do: read the answer, and stay for the next.
            callback->callback = [](const std::string& answer) { ServerAnswer(answer).Succeeded(); };
            callback->autoDestroy = false;
        }
    }
}

/// The operations of the component's class and its bases that take one text.
void AddTextCalls(const Component& component, std::set<std::string>& names) {
    const Json text = "";
    for (const ClassInfo* type = &component.Class(); type; type = type->Base()) {
        for (const CallInfo& call : type->OwnCalls()) {
            try {
                if (call.argumentCount == 1) {
                    call.checkArguments({&text, 1}, &component.Owner());
                    names.insert(std::string(call.name));
                }
            } catch (const std::exception&) {
                // It takes something else.
            }
        }
    }
}

/// "Receiver.Operation" for every handler of a Java answer.
std::vector<std::string> Handlers() {
    std::set<std::string> handlers;
    World::Visit(Hidden::Include, [&handlers](const Object& object) {
        if (kReceivers.contains(object.Name()) || object.Name().starts_with(kMadePrefix)) {
            std::set<std::string> names;
            for (const Ref<Component>& component : object.GetAll<Component>()) {
                AddTextCalls(*component, names);
            }
            for (const std::string& name : names) {
                handlers.insert(object.Name() + "." + name);
            }
        }
        return true;
    });
    return {handlers.begin(), handlers.end()};
}

/// Answers of the shapes that the publisher gives: statuses, JSON objects with data, entries, codes and lists.
const std::vector<std::string> kAnswers = {
    "1",
    "0_30",
    R"({"status": 1, "data": ["1_2_100", "3_0_1"], "param": {"isShowCostConfirm": 1, "channelIcon": "1"}})",
    R"({"status": "1", "data": {"rank": 3, "list": [{"name": "a", "score": 10}]}, "todayTotal": 6})",
    R"({"code": 0, "msg": "ok", "chargeId": 13, "data": "1_2_100"})",
    "13|callbackObject|callbackMethod",
    "1_5_3",
    "",
};

/// Found once the game has started.
std::vector<std::string> handlers;

std::vector<std::string> JavaSeeds(Playtest& game) {
    game.Launch();
    game.RunFor(kStartup);
    MakeReceivers();
    game.RunFrame();
    handlers = Handlers();
    std::vector<std::string> seeds;
    for (const std::string& handler : handlers) {
        for (const std::string& answer : kAnswers) {
            seeds.push_back(handler + "\n" + answer);
        }
    }
    return seeds;
}

bool TryJava(Playtest& game, const std::string& input) {
    const std::size_t lineEnd = input.find('\n');
    const std::string handler = input.substr(0, lineEnd);
    if (lineEnd == std::string::npos || std::ranges::find(handlers, handler) == handlers.end()) {
        return false;
    }
    const std::size_t dot = handler.find('.');
    Java::Send(handler.substr(0, dot), handler.substr(dot + 1), input.substr(lineEnd + 1));
    for (int frame = 0; frame < kFramesForAnswers; ++frame) {
        game.RunFrame();
    }
    return true;
}

const FuzzTarget kJava("java", {"\"status\":", "\"data\":", "\"param\":", "\"code\":", "\"list\":", "_30", "|"},
                       JavaSeeds, TryJava);

}  // namespace
