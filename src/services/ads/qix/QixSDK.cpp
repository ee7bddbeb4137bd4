/*
 * Shows adverts through a Java class and reads the stored sums of money paid. Each advert request
 * on the device gets a receiver object of its own, whose name is handed to Java; Java's answer
 * comes to that object, which maps the message to a result code, calls the request's callback and
 * removes itself. In the editor the request succeeds at once without Java.
 */
#include "services/ads/qix/QixSDK.h"

#include <utility>

#include "engine/core/Strings.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "services/bridge/JavaClass.h"
#include "services/bridge/LSDK_StringCallback.h"
#include "services/bridge/Listeners.h"
#include "services/bridge/ServerAnswer.h"
#include "state/storage/LMD5Code.h"

namespace qix {

/// Takes the answer to one advert request. Each message's text is a PushType, and for two of them "_" and a number.
class QixAdResultCallback : public Component {
public:
    // Belongs to a single request and is emptied by the first readable answer.
    AdCallback OnResultEvt;

    void OnSuccess(const std::string& text) { Hear("OnSuccess", text, AdPlayResultCode::成功); }
    void OnVIPSkip(const std::string& text) { Hear("OnSuccess", text, AdPlayResultCode::VIP跳过); }
    void OnFail(const std::string& text) { Hear("OnFail", text, AdPlayResultCode::未知); }
    void OnNoData(const std::string& text) { Hear("OnNoData", text, AdPlayResultCode::无数据); }
    void OnPlaying(const std::string& text) { Hear("OnPlaying", text, AdPlayResultCode::其他广告播放中); }
    void OnLimit(const std::string& text) { Hear("OnLimit", text, AdPlayResultCode::上限); }
    void OnCD(const std::string& text) { HearWithNumber("OnCD:", text, AdPlayResultCode::CD); }
    void OnQixWallReward(const std::string& text) { HearWithNumber("OnQixWallReward:", text, AdPlayResultCode::成功); }

private:
    void HearWithNumber(const std::string& logLine, const std::string& text, AdPlayResultCode result) {
        // For example, "1_30" sent to OnCD becomes a Video answer with the number 30. Without a
        // second part the number is empty, which makes Hear drop the message.
        const List<std::string> parts = Split(text, "_");
        Hear(logLine + text, parts[0], result, parts.HasIndex(1) ? ParseFloat(parts[1]) : std::nullopt);
    }

    void Hear(const std::string& logLine, const std::string& typeText, AdPlayResultCode result,
              std::optional<float> number = 0) {
        Log::Info("{}", logLine);
        const std::optional<int> type = ParseInt(typeText);
        // Returning before the destroy keeps the receiver and its callback, so a readable answer
        // can still arrive later.
        if (!type || !number) {
            return;
        }
        Owner().Destroy();
        // The receiver lasts to the end of the frame, in which a second answer may still reach it.
        const bool succeeded = result == AdPlayResultCode::成功 || result == AdPlayResultCode::VIP跳过;
        // Emptying the member before the call is what keeps a second answer from reaching the
        // callback.
        Tell(std::exchange(OnResultEvt, {}), succeeded, static_cast<PushType>(*type), result, ToInt(*number));
    }
};

void Push::ShowAdAndVideo(int position, AdCallback resultCB) const {
    Log::Info("ShowAdAndVideo>>>{}", position);
    if (Branch::IsEditor()) {
        // The sign of the position decides the type: -4 answers as Video, 1 as AD. The callback
        // runs before this method returns.
        Tell(resultCB, true, position < 0 ? PushType::Video : PushType::AD, AdPlayResultCode::成功, 0);
    } else if (const JavaClass adverts{JavaNames::kAdverts}) {
        // Created only once the Java class is known to exist, so no receiver is left waiting for
        // an answer that cannot come. The callback is in place before Java is called.
        const Ref<Object> receiver = CreateReceiverObject("AdCallback_");
        receiver->Add<QixAdResultCallback>()->OnResultEvt = std::move(resultCB);
        adverts.Call("ShowWithCallbackName", position, receiver->Name());
    }
}

List<int> Push::getVideoDisplayPosInfo() const {
    const std::string text = JavaClass(JavaNames::kAdverts).Ask<std::string>("getVideoPosInfo");
    List<int> slots;
    for (const std::string& entry : ServerAnswer::TextsOf(Json::TryParse(text).value_or(Json()))) {
        // Entries that are not numbers are left out: "1", "x" and "4" give 1 and 4.
        if (const std::optional<int> slot = ParseInt(entry)) {
            slots.Add(*slot);
        }
    }
    return slots;
}

float Payment::TotalPay() const {
    // The stored key is the encoded form of the name, so the code that writes the sum must encode
    // the same text.
    return Store::GetFloat(LMD5Code::Encode("TotalPay_"));
}

float Payment::TodayPay() const {
    // Taken once, so that year, month and day belong to the same moment. The key changes with the
    // day, and its numbers are not padded: the fifth of March ends in "-3-5", not "-03-05".
    const DateTime now = DateTime::Now();
    return Store::GetFloat(
        LMD5Code::Encode("TodayPay_" + fmt::format("{0}-{1}-{2}", now.Year(), now.Month(), now.Day())));
}

}  // namespace qix

using qix::QixAdResultCallback;

ENUM(qix::PushType, AD, Video, QixWall);
ENUM(qix::AdPlayResultCode, 成功, VIP跳过, CD, 上限, 其他广告播放中, 无数据, 跳过, 未知);
// Messages find their handler by these names, so renaming a method changes the message it answers.
REGISTER(QixAdResultCallback, Component,
         CALLS(OnSuccess, OnVIPSkip, OnFail, OnNoData, OnPlaying, OnLimit, OnCD, OnQixWallReward));
