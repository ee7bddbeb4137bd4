/*
 * Reads a curve from JSON, checking that the key times never fall, and evaluates it by a binary
 * search that relies on this order.
 */
#include "engine/core/Curve.h"

#include "engine/core/Json.h"
#include "engine/reflect/Enums.h"

Curve Curve::FromJson(const Json& json) {
    if (!json.IsArray()) {
        return Curve(json.AsFloat());
    }
    std::vector<Key> keys;
    for (const Json& item : json.Items()) {
        if (item.Count() != 2 && item.Count() != 3) {
            item.Fail("a key is [time, value] or [time, value, ease]");
        }
        const Key key{item[0].AsFloat(), item[1].AsFloat(), item.Count() == 3 ? ReadEnum<Ease>(item[2]) : Ease::Linear};
        if (!keys.empty() && key.time < keys.back().time) {
            item.Fail("the keys must be in order of time");
        }
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // Finds the first key later than `time`, so the two times below differ, and of keys at one
    // time the last one holds: [1, 0], [1, 5] gives 5 at time 1.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Key& previous = *(next - 1);
    // Unclamped, so that OutBack can go beyond the key's value.
    return LerpUnclamped(previous.value, next->value, Eased(next->ease, InverseLerp(previous.time, next->time, time)));
}
