#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/scene/Component.h"

class InputField;

/// A key of the calculator, or a token of what was typed: a number, or an operation.
struct Calculator {
    std::string name;  // a digit, "+", "-", "*", "/", "c" or "="; as a token, a number or an operator
    bool isOperation = false;
};

/// A four-function calculator of whole numbers. Times and divide go before plus and minus, and equal ones from the
/// left. A division by zero, or a number beyond the range of an int, shows an error in place of a result.
class JiSuanQiPanel : public Component {
public:
    static constexpr std::string_view kErrorText = "错误";

    Ref<InputField> showScreen;
    List<Calculator> calculatorList;  // by key index
    bool recordNextInput = false;     // the key before was an operation
    bool isClickEqual = false;
    List<Calculator> recordInputNum;  // numbers and operators, in order
    std::string numStr;               // the digits of the number being typed

    void ClickNu(int num);
    void ClearCalculator();
    void AddInputNum(std::string name, bool isOpe);
    void InsertInputNum(int index, std::string name, bool isOpe);
    void Calculate();
    bool IsContainPrecedence() const;
    static bool IsPrecedence(std::string_view operation);

    std::string ScreenText() const;

private:
    void PressDigit(const std::string& digit);
    void PressEqual();
    void PressOperator(const std::string& operation);
    void LogTokens(std::string_view caption) const;
    /// The first operator to work out, by precedence.
    int NextOperator() const;
    static std::optional<int> Apply(std::string_view operation, std::string_view left, std::string_view right);
    void SetScreen(std::string text);
    void ShowError();

    std::string screenText;  // kept too when there is no field
};
