#pragma once

#include <vector>

#include "engine/core/Ease.h"

class Json;

/// A function of time given by keys. It holds its end values beyond its ends; with no keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;  // how the curve arrives at this key
    };

    Curve() = default;
    explicit Curve(float constant) : keys{{0, constant}} {}
    explicit Curve(std::vector<Key> keysInOrder) : keys(std::move(keysInOrder)) {}

    /// A number, or a list of [time, value] and [time, value, ease].
    static Curve FromJson(const Json& json);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};
