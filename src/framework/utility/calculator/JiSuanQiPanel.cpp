/*
 * An integer calculator driven by key indexes. Digits gather in numStr; an operator or "=" moves
 * them into the token list recordInputNum, and the screen text is kept in step. "=" reduces the
 * list one operation at a time, multiplication and division first, until a single number or an
 * error is left.
 */
#include "framework/utility/calculator/JiSuanQiPanel.h"

#include <algorithm>
#include <limits>

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "engine/ui/InputField.h"
#include "framework/base/WDebug.h"

RECORD(Calculator, FIELDS(name, isOperation));
REGISTER(JiSuanQiPanel, Component, FIELDS(showScreen, calculatorList), CALLS(ClickNu, ClearCalculator));

namespace {

bool IsOperator(std::string_view name) {
    return name == "+" || name == "-" || name == "*" || name == "/";
}

bool IsDigits(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

// Results are worked out in 64 bits and brought back here, so one that doesn't fit an int becomes
// a failure instead of wrapping.
std::optional<int> ToInt(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

void JiSuanQiPanel::ClickNu(int num) {
    if (!calculatorList.HasIndex(num)) {
        WDebug::WLogWarning("计算器没有按键", num);
        return;
    }
    // The number is a position in calculatorList, not a digit; the key's name and isOperation
    // decide what happens.
    const Calculator key = calculatorList[num];
    // The first key after "=" starts afresh, and the result isn't carried over: 2+3= and then +
    // gives "0+", not "5+". This must come before the key is handled, or its input would be wiped.
    if (isClickEqual) {
        ClearCalculator();
        isClickEqual = false;
    }
    if (!key.isOperation) {
        PressDigit(key.name);
    } else if (key.name == "c") {
        ClearCalculator();
    } else if (key.name == "=") {
        PressEqual();
    } else if (IsOperator(key.name)) {
        PressOperator(key.name);
    }
}

void JiSuanQiPanel::PressDigit(const std::string& digit) {
    if (!IsDigits(digit)) {
        return;
    }
    numStr += digit;
    WDebug::WLog("当前保存数字：" + numStr);
    SetScreen(ScreenText() + digit);
    // A digit ends the state in which another operator would replace the last one.
    recordNextInput = false;
}

void JiSuanQiPanel::PressEqual() {
    isClickEqual = true;
    // With no digits waiting, AddInputNum puts in "0", so "5+=" is worked out as 5+0.
    AddInputNum(numStr, false);
    numStr.clear();
    Calculate();
    std::string typed = "计算器输入的数:";
    for (const Calculator& token : recordInputNum) {
        typed += token.name;
    }
    WDebug::WLog(typed);
}

void JiSuanQiPanel::PressOperator(const std::string& operation) {
    // A second operator in a row replaces the first in both the tokens and the screen: "5+" and
    // then "*" becomes "5*".
    if (recordNextInput && !recordInputNum.empty() && recordInputNum.back().isOperation) {
        WDebug::WLog("前后都是运算符修正输入");
        recordInputNum.back().name = operation;
        std::string screen = ScreenText();
        screen.back() = operation.front();
        SetScreen(screen);
    } else if (ScreenText().empty()) {
        WDebug::WLog("第一个输入为运算符修正输入");
        // An opening operator gets a zero in front, so "-5" is worked out as 0-5. Tokens and
        // screen both receive it.
        SetScreen("0" + operation);
        AddInputNum("0", false);
        AddInputNum(operation, true);
    } else {
        AddInputNum(numStr, false);
        AddInputNum(operation, true);
        SetScreen(ScreenText() + operation);
    }
    // The digits now live in the token list; left here, they would run into the next number.
    numStr.clear();
    recordNextInput = true;
}

void JiSuanQiPanel::ClearCalculator() {
    SetScreen("");
    numStr.clear();
    recordInputNum.clear();
    recordNextInput = false;
}

void JiSuanQiPanel::AddInputNum(std::string name, bool isOpe) {
    recordInputNum.Add({name.empty() ? "0" : std::move(name), isOpe});
}

void JiSuanQiPanel::InsertInputNum(int index, std::string name, bool isOpe) {
    const int at = std::clamp(index, 0, static_cast<int>(recordInputNum.size()));
    recordInputNum.insert(recordInputNum.begin() + at, Calculator{std::move(name), isOpe});
}

bool JiSuanQiPanel::IsPrecedence(std::string_view operation) {
    return operation == "*" || operation == "/";
}

bool JiSuanQiPanel::IsContainPrecedence() const {
    return std::ranges::any_of(recordInputNum, [](const Calculator& token) { return IsPrecedence(token.name); });
}

// Finds the leftmost operator, looking only at * and / while any remain. Operators of equal rank
// thus run from left to right. Returns -1 when there is none.
int JiSuanQiPanel::NextOperator() const {
    const bool high = IsContainPrecedence();
    WDebug::WLog(high ? "执行高级运算符" : "执行普通运算符");
    for (int i = 0; i < std::ssize(recordInputNum); ++i) {
        const Calculator& token = recordInputNum[i];
        if (token.isOperation && (!high || IsPrecedence(token.name))) {
            return i;
        }
    }
    return -1;
}

std::optional<int> JiSuanQiPanel::Apply(std::string_view operation, std::string_view left, std::string_view right) {
    const std::optional<int> a = ParseInt(left);
    const std::optional<int> b = ParseInt(right);
    if (!a || !b) {
        return std::nullopt;
    }
    // Any product of two ints fits in 64 bits, so no step here can overflow.
    const std::int64_t x = *a;
    const std::int64_t y = *b;
    if (operation == "+") {
        return ToInt(x + y);
    }
    if (operation == "-") {
        return ToInt(x - y);
    }
    if (operation == "*") {
        return ToInt(x * y);
    }
    // Division drops the fraction towards zero: 7/2 is 3. A zero divisor falls through to the
    // empty result, which shows as an error.
    if (operation == "/" && y != 0) {
        return ToInt(x / y);
    }
    return std::nullopt;
}

void JiSuanQiPanel::Calculate() {
    // Each round replaces three tokens with one, so the loop must end. 2+3*4 finds * at 3 and
    // becomes 2+12, then finds + at 1 and becomes 14.
    while (std::ssize(recordInputNum) > 1) {
        LogTokens("当前保存列表里面的字符：");
        const int at = NextOperator();
        // An operator needs a token on either side; this also catches the -1 and keeps the indexes
        // below in range.
        if (at < 1 || at + 1 >= std::ssize(recordInputNum)) {
            ShowError();
            return;
        }
        const std::optional<int> result =
            Apply(recordInputNum[at].name, recordInputNum[at - 1].name, recordInputNum[at + 1].name);
        if (!result) {
            ShowError();
            return;
        }
        recordInputNum.erase(recordInputNum.begin() + at - 1, recordInputNum.begin() + at + 2);
        InsertInputNum(at - 1, std::to_string(*result), false);
    }
    if (recordInputNum.size() == 1 && !recordInputNum.front().isOperation && ParseInt(recordInputNum.front().name)) {
        WDebug::WLog("输出运算结果");
        SetScreen(recordInputNum.front().name);
    } else {
        ShowError();
    }
}

void JiSuanQiPanel::LogTokens(std::string_view caption) const {
    std::string line(caption);
    for (const Calculator& token : recordInputNum) {
        line += token.name;
    }
    WDebug::WLog(line);
}

std::string JiSuanQiPanel::ScreenText() const {
    // The screen field is optional. Without it, the panel works from its own copy of the text.
    return showScreen ? showScreen->GetText() : screenText;
}

void JiSuanQiPanel::SetScreen(std::string text) {
    if (showScreen) {
        // Must come before the move below, which leaves text without a dependable value.
        showScreen->SetText(text);
    }
    screenText = std::move(text);
}

void JiSuanQiPanel::ShowError() {
    WDebug::WLogWarning("计算器算不出结果");
    // Leftover tokens are dropped. The message stays until the next key, as PressEqual has already
    // set isClickEqual.
    recordInputNum.clear();
    SetScreen(std::string(kErrorText));
}
