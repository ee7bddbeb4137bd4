/*
 * Carries a purchase through the whole path for the payment tests: Buy starts it, the charge id on
 * its way to Java lands in charges, and the outcome lands in answers and message. The game must be
 * started before the first purchase. After StartHeld a charge stays open until AnswerCharge
 * replies.
 */
#pragma once

#include "engine/core/Json.h"
#include "engine/platform/Java.h"
#include "services/pay/LPayment.h"
#include "tests/game_support/GameTest.h"

/// The game on the local store, with a record of what was charged and how each purchase was answered.
class PayTest : public UnbootedGameTest {
protected:
    static constexpr int kDiamonds = 1;
    static constexpr int kCoins = 2;

    void Start(const std::string& settings = "{}") {
        Configure(settings);
        // The listener is set before the boot, so a charge made while the game starts is recorded
        // too.
        Java::Listen([this](const JavaCall& call) {
            if (call.method == "doCharge") {
                charges.push_back(std::get<int>(call.arguments[0]));
            }
        });
        Boot();
        RunFrames(2);
    }

    /// The test gives the answers itself.
    void StartHeld() { Start(R"({"host": {"answers": {"doCharge": null}}})"); }

    void Buy(int itemId) {
        const auto note = [this](const PayResult& result, int chargeId, int payType) {
            answers.push_back(fmt::format("{} {} {}", static_cast<int>(result.code), chargeId, payType));
            message = result.message;
        };
        LPayment::Instance()->StartBuyItem(itemId, 1, note, LogData::Get(LPayReason::购买物品, itemId, 1), false, true);
    }

    void AnswerCharge(const std::string& text) {
        Java::Send("JavaInterface", "handleResult", text);
        RunFrames(1);
    }

    static bool IsBusy() { return !LPayment::Instance()->IsCanPay(); }

    int GrantsOfPack(int itemId) const {
        // Matching the end of the line keeps a grant of pack 61 from counting as one of pack 6.
        const std::string mark = fmt::format("发放礼包:{}", itemId);
        return static_cast<int>(std::ranges::count_if(logLines, [&](auto& line) { return line.ends_with(mark); }));
    }

    std::vector<int> charges;
    std::vector<std::string> answers;  // "code chargeId payType"
    std::string message;
};
