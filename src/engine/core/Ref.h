#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

/// Tells whether a Referable still exists, without touching it.
class LifeToken {
public:
    bool IsAlive() const { return slot != nullptr && *slot == generation; }

private:
    friend class Referable;

    // Slots are never freed; ending a life raises the number in its slot.
    std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;
};

/// The base of everything that a Ref can point at.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    LifeToken Life() const { return life; }

protected:
    /// Empties every Ref to this, ahead of the destructor.
    void EndLife();

private:
    LifeToken life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed. Using an empty one throws.
/// T may be incomplete where the Ref is declared, and may be an interface that a Referable implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), life(pointer ? LifeOf(*pointer) : LifeToken()) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& referent) : Ref(static_cast<T*>(&referent)) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Pointer())) {}

    /// The target, or null.
    T* Pointer() const { return life.IsAlive() ? target : nullptr; }

    explicit operator bool() const { return life.IsAlive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!life.IsAlive()) {
            ThrowEmptyRef(typeid(T*));
        }
        return target;
    }

    /// The same target as another class; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Pointer());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Pointer() == other.Pointer();
    }

    bool operator==(const T* other) const { return Pointer() == other; }

private:
    static LifeToken LifeOf(const T& referent) {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return referent.Life();
        } else {
            return dynamic_cast<const Referable&>(referent).Life();
        }
    }

    T* target = nullptr;
    LifeToken life;
};
