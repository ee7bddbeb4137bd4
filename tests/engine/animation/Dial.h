#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// Has fields for clips to key, and notes the calls of events and behaviours.
class Dial : public Component {
public:
    float level = 0;
    Color color;
    std::string label = "rest";

    std::vector<std::string> calls;
    std::function<void()> onEnable;

    void Note(const std::string& text) { calls.push_back(text); }
    void Fire(int type, float delay);
    void HideOwner() { Owner().Hide(); }

    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

private:
    void OnEnable() override;
};
