#include "engine/core/Ref.h"

#include <fmt/core.h>

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/TypeName.h"

namespace {

struct SlotTable {
    std::deque<std::uint32_t> slots;  // a deque never moves its items
    std::vector<std::uint32_t*> unused;
};

/// Never destroyed, so that static Refs can be tested to the very end.
SlotTable& Table() {
    static auto& table = *new SlotTable();
    return table;
}

}  // namespace

Referable::Referable() {
    SlotTable& table = Table();
    if (table.unused.empty()) {
        table.unused.push_back(&table.slots.emplace_back(0));
    }
    life.slot = table.unused.back();
    life.generation = *life.slot;
    table.unused.pop_back();
}

Referable::~Referable() {
    EndLife();
}

void Referable::EndLife() {
    if (life.IsAlive()) {
        ++*life.slot;
        Table().unused.push_back(life.slot);
    }
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // the '*'
    throw std::runtime_error(fmt::format("an empty or destroyed Ref<{}> was used", name));
}
