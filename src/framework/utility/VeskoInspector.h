#pragma once

#include <array>
#include <string>

#include "engine/core/List.h"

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

/// A field's Chinese caption in the editor, optionally with buttons to save and load the component.
struct CNName {
    explicit CNName(std::string name, bool showSaveLoadBtn = false)
        : cnName(std::move(name)), showSaveLoadBtn(showSaveLoadBtn) {}

    std::string cnName;
    bool showSaveLoadBtn;
    bool enable = true;
};

/// Shows a field in the editor only while other fields hold the given values.
struct UToggleField {
    UToggleField(std::string name, bool isTrue) : name(std::move(name)), isTrues{isTrue}, flagofShow("bool") {}
    UToggleField(std::string names, List<bool> isTrues)
        : name(std::move(names)), isTrues(std::move(isTrues)), flagofShow("bools") {}
    UToggleField(std::string enumName, int value, bool checkIs)
        : name(std::move(enumName)), values{value}, flagofShow(checkIs ? "enum_True" : "enum_False") {}
    UToggleField(std::string enumName, List<int> values, bool checkIs)
        : name(std::move(enumName)), values(std::move(values)), flagofShow(checkIs ? "enums_True" : "enums_False") {}

    std::string name;  // names are separated by commas
    List<bool> isTrues;
    List<int> values;
    std::string flagofShow;
};

namespace KV {

struct VisibilityWithBoolAttribute {
    std::string boolName;
    bool isShowWithTrue = true;
};

struct VisibilityWithEnumAttribute {
    std::string enumName;
    bool isShowWithEqual = true;
    List<int> enumIndexs;
};

struct VisibilityWithBoolAndEnumAttribute {
    std::string boolName;
    bool isShowWithTrue = true;
    std::string enumName;
    bool isShowWithEqual = true;
    List<int> enumIndexs;
};

}  // namespace KV
