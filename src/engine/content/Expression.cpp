/*
 * Evaluates the expressions of content files while reading them, without building a tree.
 * `Evaluate` hands the text to an `Evaluator`, whose operations call one another from the loosest
 * binding, `Choice`, down to `Operand`, and take what they read off the front of `rest`. Names are
 * looked up in the `Scope` chain. Since reading and computing are one step, a part whose result is
 * dropped is computed too. Errors are raised through `place`, the JSON value that holds the
 * expression.
 */
#include "engine/content/Expression.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <map>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

const Json* Scope::Find(std::string_view name) const {
    // The innermost definition hides outer ones of the same name. Null means that no scope in the
    // chain has it.
    const Json* own = values.Find(name);
    return own || !outer ? own : outer->Find(name);
}

namespace {

using Numbers = std::vector<double>;

struct Function {
    std::size_t argumentCount;
    double (*apply)(const Numbers&);
};

double SeededRandom(const Numbers& n) {
    // The bits of the seed are used, not its whole part, so 1 and 1.5 are different seeds. No
    // state is kept between calls: the same seed gives the same number, and a draw of 0.25 in
    // random(7, 10, 20) gives 12.5.
    RandomSequence sequence(std::bit_cast<std::uint64_t>(n[0]));
    return n[1] + (n[2] - n[1]) * sequence.Float();
}

// `Call` compares the argument count before applying, which is what lets these index `n` without a
// check. Angles are in degrees.
const std::map<std::string_view, Function> kFunctions = {
    {"sin", {1, [](const Numbers& n) { return std::sin(glm::radians(n[0])); }}},
    {"cos", {1, [](const Numbers& n) { return std::cos(glm::radians(n[0])); }}},
    {"abs", {1, [](const Numbers& n) { return std::abs(n[0]); }}},
    {"sqrt", {1, [](const Numbers& n) { return std::sqrt(n[0]); }}},
    {"floor", {1, [](const Numbers& n) { return std::floor(n[0]); }}},
    {"min", {2, [](const Numbers& n) { return std::min(n[0], n[1]); }}},
    {"max", {2, [](const Numbers& n) { return std::max(n[0], n[1]); }}},
    {"random", {3, SeededRandom}},
};

bool IsLetter(char character) {
    return std::isalpha(static_cast<unsigned char>(character)) || character == '_';
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// A recursive-descent evaluator; each operation reads one level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view expression, const Scope& scope, const Json& place)
        : rest(expression), scope(scope), place(place) {}

    Json Whole() {
        const Json result = Choice();
        // What is left over is an error, so "1 2" does not pass as 1.
        if (!Trim(rest).empty()) {
            Fail(fmt::format("cannot read \"{}\"", rest));
        }
        return result;
    }

private:
    static constexpr int kDeepestNesting = 64;

    /// Counts the levels that an operation is inside, since each costs stack.
    class Deeper {
    public:
        explicit Deeper(Evaluator& evaluator) : evaluator(evaluator) {
            // A bracket costs two levels, one in `Choice` and one in `Signed`, so 64 levels allow
            // 31 nested brackets.
            if (++evaluator.depth > kDeepestNesting) {
                evaluator.Fail("the expression is nested too deeply");
            }
        }
        // A copy would lower the depth a second time.
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;
        ~Deeper() { --evaluator.depth; }

    private:
        Evaluator& evaluator;
    };

    // A choice can hold further choices without brackets, so it counts as a level too.
    Json Choice() {
        const Deeper deeper(*this);
        const Json condition = Either();
        if (!Take("?")) {
            return condition;
        }
        const Json yes = Choice();
        Expect(":");
        const Json no = Choice();
        // Both branches have been computed by now, so "n == 0 ? 0 : 1 / n" still fails for n = 0.
        return IsTrue(condition) ? yes : no;
    }

    Json Either() {
        Json result = Both();
        while (Take("||")) {
            // Read into a variable first: inside the `||` below it would be skipped when the left
            // side is true, and its text would stay unread.
            const Json other = Both();
            result = IsTrue(result) || IsTrue(other);
        }
        return result;
    }

    Json Both() {
        Json result = Comparison();
        while (Take("&&")) {
            const Json other = Comparison();
            result = IsTrue(result) && IsTrue(other);
        }
        return result;
    }

    Json Comparison() {
        const Json left = Sum();
        if (Take("==")) {
            return left == Sum();
        }
        if (Take("!=")) {
            return left != Sum();
        }
        // The two-character signs come before "<" and ">", which would otherwise take their first
        // character and leave "=" behind. There is no loop, so "1 < 2 < 3" is refused by `Whole`.
        if (Take("<=")) {
            return Number(left) <= Number(Sum());
        }
        if (Take(">=")) {
            return Number(left) >= Number(Sum());
        }
        if (Take("<")) {
            return Number(left) < Number(Sum());
        }
        return Take(">") ? Json(Number(left) > Number(Sum())) : left;
    }

    Json Sum() {
        Json result = Product();
        // The loop groups from the left: 10 - 4 - 3 is 6 - 3, which is 3.
        while (const char sign = TakeOneOf("+-")) {
            result = Calculate(sign, result, Product());
        }
        return result;
    }

    Json Product() {
        Json result = Signed();
        while (const char sign = TakeOneOf("*/%")) {
            result = Calculate(sign, result, Signed());
        }
        return result;
    }

    Json Signed() {
        const Deeper deeper(*this);
        const char sign = TakeOneOf("-!");
        const Json operand = sign ? Signed() : Selection();
        if (sign == '!') {
            return !IsTrue(operand);
        }
        // Negation is 0 minus the operand, so a list is negated item by item.
        return sign ? Calculate('-', 0, operand) : operand;
    }

    Json Selection() {
        Json result = Operand();
        while (const char sign = TakeOneOf(".[")) {
            const Json whole = Here(result);
            if (sign == '.') {
                result = whole[Name()];
            } else {
                const Json key = Here(Choice());
                result = key.IsString() ? whole[key.AsString()] : whole[key.AsInt()];
                Expect("]");
            }
        }
        return result;
    }

    Json Operand() {
        if (Take("(")) {
            const Json result = Choice();
            Expect(")");
            return result;
        }
        if (Take("'")) {
            const std::string_view text = TakeWhile([](char character) { return character != '\''; });
            Expect("'");
            return text;
        }
        if (!rest.empty() && (IsDigit(rest.front()) || rest.front() == '.')) {
            return NumberLiteral();
        }
        // The '$' is optional inside an expression: "$a + $b" and "a + b" mean the same.
        Take("$");
        const std::string_view name = Name();
        return Take("(") ? Call(name) : Variable(name);
    }

    Json NumberLiteral() {
        double number = 0;
        const std::from_chars_result end = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (end.ec != std::errc()) {
            Fail(fmt::format("cannot read \"{}\"", rest));
        }
        rest.remove_prefix(end.ptr - rest.data());
        return number;
    }

    Json Variable(std::string_view name) const {
        if (const Json* value = scope.Find(name)) {
            return *value;
        }
        // Reached after the scope has been searched, so a parameter with one of these names hides
        // the constant.
        if (name != "true" && name != "false" && name != "null") {
            Fail(fmt::format("there is no parameter \"{}\"", name));
        }
        return Json::Parse(name);
    }

    Json Call(std::string_view name) {
        Numbers arguments;
        do {
            arguments.push_back(Number(Choice()));
        } while (Take(","));
        Expect(")");
        const auto function = kFunctions.find(name);
        if (function == kFunctions.end() || function->second.argumentCount != arguments.size()) {
            Fail(fmt::format("there is no function \"{}\" of {} numbers", name, arguments.size()));
        }
        return Finite(function->second.apply(arguments));
    }

    /// Lists of numbers are worked item by item.
    Json Calculate(char sign, const Json& left, const Json& right) const {
        if (left.IsArray() || right.IsArray()) {
            Json results = Json::MakeArray();
            for (int i = 0; i < std::max(left.Count(), right.Count()); ++i) {
                // A single value is paired with each item of the other side, [1, 2, 3] * 2 giving
                // [2, 4, 6]. Nested lists work through the recursion.
                const auto itemOf = [&](const Json& side) { return side.IsArray() ? Here(side)[i] : side; };
                results.Add(Here(Calculate(sign, itemOf(left), itemOf(right))));
            }
            return results;
        }
        const double a = Number(left);
        const double b = Number(right);
        switch (sign) {
            case '+':
                return Finite(a + b);
            case '-':
                return Finite(a - b);
            case '*':
                return Finite(a * b);
            case '/':
                return Finite(a / b);
            default:
                return Finite(std::fmod(a, b));
        }
    }

    Json Finite(double number) const {
        // Stops division by zero, the root of a negative number and a remainder by zero, so that
        // neither infinity nor NaN becomes a result.
        if (!std::isfinite(number)) {
            Fail("the result is not a number");
        }
        return number;
    }

    std::string_view Name() {
        const std::string_view name =
            TakeWhile([](char character) { return IsLetter(character) || IsDigit(character); });
        if (name.empty()) {
            Fail(fmt::format("expected a name or a number at \"{}\"", rest));
        }
        return name;
    }

    std::string_view TakeWhile(bool (*belongs)(char)) {
        const std::string_view taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
        rest.remove_prefix(taken.size());
        return taken;
    }

    bool Take(std::string_view token) {
        // Blanks are dropped even if the token does not follow. A space counts as one, a tab does
        // not.
        TakeWhile([](char character) { return character == ' '; });
        const bool isNext = rest.starts_with(token);
        if (isNext) {
            rest.remove_prefix(token.size());
        }
        return isNext;
    }

    /// The sign that was taken, or 0.
    char TakeOneOf(std::string_view signs) {
        for (const char& sign : signs) {
            if (Take({&sign, 1})) {
                return sign;
            }
        }
        return 0;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) {
            Fail(fmt::format("expected \"{}\" at \"{}\"", token, rest));
        }
    }

    // Gives a value the place of the expression, so that a wrong type is reported where it is used
    // rather than where the parameter was written.
    Json Here(const Json& value) const { return value.PlacedAt(place); }
    double Number(const Json& value) const { return Here(value).AsDouble(); }
    [[noreturn]] void Fail(std::string_view problem) const { place.Fail(problem); }

    // The part not read yet, a view into the caller's text. Names and quoted texts are cut from it
    // as views too, so that text must outlive the evaluator.
    std::string_view rest;
    const Scope& scope;
    const Json& place;
    int depth = 0;
};

}  // namespace

bool IsTrue(const Json& value) {
    const bool isEmptyList = value.IsArray() && value.Count() == 0;
    // An empty object counts as true, and so does the text "false".
    return !value.IsNull() && value != Json(false) && value != Json(0) && value != Json("") && !isEmptyList;
}

Json Evaluate(std::string_view expression, const Scope& scope, const Json& place) {
    const Json result = Evaluator(expression, scope, place).Whole();
    // A value that already has a place, such as a parameter's, keeps it, so later errors can point
    // to where it was written. One without gets that of the expression.
    return result.Where().empty() ? result.PlacedAt(place) : result;
}
