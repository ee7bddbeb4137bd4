#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Json;

/// The named layers that objects are on, from the list "layers" of "config/physics". Objects start on layer 0.
namespace Layers {

inline constexpr int kMaxCount = 32;

void Load();
int Count();

/// An unknown name throws.
int Index(std::string_view name);
int Read(const Json& name);
const std::string& Name(int layer);

}  // namespace Layers

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    static LayerMask Of(std::string_view name) { return Of(Layers::Index(name)); }

    /// A name, a list of names, or "all".
    static LayerMask FromJson(const Json& json);
    Json ToJson() const;

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};
