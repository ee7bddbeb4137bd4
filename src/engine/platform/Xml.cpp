/*
 * Turns XML text into a tree of plain Xml values and back; pugixml's own types stay inside this
 * file's parsing and writing. Find and FindAttribute answer null for what is absent, while Child,
 * Attribute and the number readers throw XmlError, so a caller picks between handling absence and
 * failing.
 */
#include "engine/platform/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Strings.h"

namespace {

/// Elements are copied and destroyed by recursion, and a document may come from outside.
constexpr int kDeepestNesting = 200;

Xml FromNode(const pugi::xml_node& node, int depth) {
    // The root is at depth 0, so an element at depth 200 is still read and one at 201 throws.
    if (depth > kDeepestNesting) {
        throw XmlError("XML is nested too deeply");
    }
    Xml element;
    element.name = node.name();
    // pugixml gives the first piece of text here, so text that follows a child element is not
    // kept.
    element.text = node.text().get();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        // pugixml lists text among the children too; only elements become Xml children.
        if (child.type() == pugi::node_element) {
            element.children.push_back(FromNode(child, depth + 1));
        }
    }
    return element;
}

// An xml_node is a light handle, so the copy passed by value still appends to the same document.
void AppendNode(pugi::xml_node parent, const Xml& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) {
        node.append_attribute(name.c_str()).set_value(value.c_str());
    }
    if (!element.text.empty()) {
        node.text().set(element.text.c_str());
    }
    for (const Xml& child : element.children) {
        AppendNode(node, child);
    }
}

template <class Number>
Number Required(std::optional<Number> number, const Xml& element, std::string_view text) {
    if (!number) {
        throw XmlError(fmt::format("<{}>: \"{}\" is not a number of the right kind", element.name, text));
    }
    return *number;
}

}  // namespace

Xml Xml::Parse(std::string_view document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    if (!result) {
        const auto before = document.substr(0, static_cast<size_t>(result.offset));
        throw XmlError(fmt::format("XML line {}: {}", std::ranges::count(before, '\n') + 1, result.description()));
    }
    return FromNode(parsed.document_element(), 0);
}

bool Xml::IsValid(std::string_view document) {
    try {
        // Valid means that Parse accepts it, the nesting limit included. The whole tree is built
        // and dropped, so checking first and then parsing does the work twice.
        Parse(document);
        return true;
    } catch (const XmlError&) {
        return false;
    }
}

std::string Xml::ToString() const {
    pugi::xml_document document;
    AppendNode(document, *this);
    std::ostringstream stream;
    document.save(stream, "  ");
    return stream.str();
}

const Xml* Xml::Find(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Xml::name);
    // The first child of that name wins. The pointer leads into children, so it lasts only until
    // that list changes.
    return found == children.end() ? nullptr : &*found;
}

std::string Xml::ChildText(std::string_view childName, std::string_view fallback) const {
    const Xml* child = Find(childName);
    // The fallback stands in for a missing element only; one that is present but empty gives an
    // empty string.
    return child ? child->text : std::string(fallback);
}

const std::string* Xml::FindAttribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) {
            return &value;
        }
    }
    return nullptr;
}

const Xml& Xml::Child(std::string_view childName) const {
    const Xml* child = Find(childName);
    if (!child) {
        throw XmlError(fmt::format("<{}> has no <{}>", name, childName));
    }
    return *child;
}

const std::string& Xml::Attribute(std::string_view attributeName) const {
    const std::string* value = FindAttribute(attributeName);
    if (!value) {
        throw XmlError(fmt::format("<{}> has no attribute \"{}\"", name, attributeName));
    }
    return *value;
}

int Xml::IntAttribute(std::string_view attributeName) const {
    // A missing attribute and one that does not read as an int both end in XmlError, which lets
    // the store's import skip the entry with a single catch.
    const std::string& value = Attribute(attributeName);
    return Required(ParseInt(value), *this, value);
}

float Xml::FloatAttribute(std::string_view attributeName) const {
    const std::string& value = Attribute(attributeName);
    return Required(ParseFloat(value), *this, value);
}

int Xml::AsInt() const {
    return Required(ParseInt(text), *this, text);
}

float Xml::AsFloat() const {
    return Required(ParseFloat(text), *this, text);
}
