#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Malformed XML, or an element or attribute that is not what its reader needs.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An XML element with all that is inside it, as a plain value.
class Xml {
public:
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Xml> children;

    /// The root element. Throws XmlError.
    static Xml Parse(std::string_view document);
    static bool IsValid(std::string_view document);
    /// A whole document with this element as its root.
    std::string ToString() const;

    /// The first child of that name, or null.
    const Xml* Find(std::string_view childName) const;
    /// The text of the first child of that name.
    std::string ChildText(std::string_view childName, std::string_view fallback = "") const;
    const std::string* FindAttribute(std::string_view attributeName) const;

    // These throw XmlError for what is missing or is not a number.
    const Xml& Child(std::string_view childName) const;
    const std::string& Attribute(std::string_view attributeName) const;
    int IntAttribute(std::string_view attributeName) const;
    float FloatAttribute(std::string_view attributeName) const;
    int AsInt() const;
    float AsFloat() const;
};
