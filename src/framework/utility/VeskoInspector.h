#pragma once

#include <array>
#include <string>

/// Marks on fields that only the content editor reads: how it lays the field out.
enum class VeskoInspectorType { NONE, LABEL, TAG, BUTTON, HIDE, BOX_START, BOX_END, BAR };

struct VeskoInspector {
    VeskoInspectorType m_inspectorType = VeskoInspectorType::NONE;
};

struct VeskoInspectorLabel : VeskoInspector {
    explicit VeskoInspectorLabel(std::string label)
        : VeskoInspector{VeskoInspectorType::LABEL}, m_label(std::move(label)) {}

    std::string m_label;
    std::string toolTip;
    float height = 0;
    std::string keySet;
    std::string keyGet;
};

struct VeskoInspectorTag : VeskoInspector {
    explicit VeskoInspectorTag(std::string tag) : VeskoInspector{VeskoInspectorType::TAG}, m_tag(std::move(tag)) {}

    std::string m_tag;
};

/// A button that calls the named operation of the component.
struct VeskoInspectorButton : VeskoInspector {
    VeskoInspectorButton(std::string label, std::string method)
        : VeskoInspector{VeskoInspectorType::BUTTON}, m_btns{std::move(label), std::move(method)} {}

    std::array<std::string, 2> m_btns;
    bool isRefresh = false;
};

struct VeskoInspectorBoxStart : VeskoInspector {
    explicit VeskoInspectorBoxStart(bool isFirst) : VeskoInspector{VeskoInspectorType::BOX_START}, m_isFirst(isFirst) {}

    bool m_isFirst;
};

struct VeskoInspectorBoxEnd : VeskoInspector {
    VeskoInspectorBoxEnd() : VeskoInspector{VeskoInspectorType::BOX_END} {}
};
