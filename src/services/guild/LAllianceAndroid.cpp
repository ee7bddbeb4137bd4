/*
 * Sends guild requests to Java and answers the caller even when a call cannot be made.
 * tryCallMethod finds the Java class, checks the argument types, makes a receiver and passes its
 * name as the last argument, by which Java's answer comes back. A missing class, an unsupported
 * type or a JavaError is answered at once with an empty text, as LAllianceDef answers each of its
 * calls.
 */
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "services/bridge/Branch.h"
#include "services/bridge/JavaClass.h"
#include "services/guild/LAllianceInf.h"
#include "services/log/LLog.h"

namespace {

constexpr const char* kText = "Ljava/lang/String;";
constexpr const char* kInteger = "I";

void Answer(const TextCallback& callback, const std::string& text) {
    if (callback) {
        callback(text);
    }
}

/// Nothing is left waiting for an answer to a call that was never made.
void Abandon(const Ref<LSDK_StringCallback>& receiver) {
    if (receiver) {
        receiver->callback = {};
        receiver->Owner().Destroy();
    }
}

}  // namespace

void LAllianceAndroid::queryAlliance(const std::map<std::string, std::string>& query, TextCallback callback) {
    Json object = Json::MakeObject();
    for (const auto& [key, value] : query) {
        object.Set(key, value);
    }
    tryCallMethod("queryAlliance", std::move(callback), {object.Dump()});
}

// Builds the JNI signature of a void method, with one more text at the end for the receiver's
// name: a text and an int give (Ljava/lang/String;ILjava/lang/String;)V. Empty means an
// unsupported type; a call without arguments still gives (Ljava/lang/String;)V.
std::string LAllianceAndroid::Signature(const std::vector<JavaValue>& arguments) {
    std::string types;
    for (const JavaValue& argument : arguments) {
        if (std::holds_alternative<std::string>(argument)) {
            types += kText;
        } else if (std::holds_alternative<int>(argument)) {
            types += kInteger;
        } else {
            return "";
        }
    }
    return "(" + types + kText + ")V";
}

bool LAllianceAndroid::FindJavaClass() {
    // A class once found is kept, while a failed search is tried again at the next call.
    if (!mJavaCls && Branch::IsDevice()) {
        mJavaCls = Java::FindClass(JavaNames::kAlliance);
    }
    if (!mJavaCls) {
        Log::Error("Find AllianceAPI Error");
    }
    return static_cast<bool>(mJavaCls);
}

void LAllianceAndroid::tryCallMethod(const std::string& method, TextCallback callback,
                                     std::vector<JavaValue> arguments) {
    if (!FindJavaClass()) {
        Answer(callback, "");
        return;
    }
    // Taken before the receiver's name joins the arguments, since Signature counts that text
    // itself.
    const std::string signature = Signature(arguments);
    if (signature.empty()) {
        Log::Error("type not support..");
        Answer(callback, "");
        return;
    }
    const Ref<LSDK_StringCallback> receiver = LSDK_StringCallback::Create(method, callback);
    // Without a callback there is no receiver, but Java still gets an empty name, so the number of
    // arguments stays the same.
    arguments.emplace_back(receiver ? receiver->Owner().Name() : std::string());
    try {
        mJavaCls.Invoke(method, std::move(arguments));
    } catch (const JavaError& error) {
        Log::Error("CallStaticVoidMethod Error: {}{}: {}", method, signature, error.what());
        // The receiver loses its callback before the empty answer goes out, so an answer that
        // still reaches it cannot run the callback a second time.
        Abandon(receiver);
        Answer(callback, "");
    }
}

void LAllianceDef::tryCallMethod(const std::string& method, TextCallback callback,
                                 std::vector<JavaValue> /*arguments*/) {
    LLog::d(method + " >>> Not imple on this platform");
    Answer(callback, "");
}

LAllianceInf& LAllianceAPI::Instance() {
    if (!mAllianceAPI) {
        mAllianceAPI = std::make_unique<LAllianceAndroid>();
    }
    return *mAllianceAPI;
}
