#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

[[noreturn]] void ThrowIndexOutOfRange(long index, std::size_t count);

/// The game's vector: a bad index throws, so that it is a fault and not a crash.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List(Base items) : Base(std::move(items)) {}

    decltype(auto) operator[](long index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](long index) const { return Base::operator[](Checked(index)); }
    decltype(auto) Last() { return (*this)[Count() - 1]; }
    decltype(auto) Last() const { return (*this)[Count() - 1]; }

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(long index) const { return index >= 0 && index < Count(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// The place of the first equal item, or -1.
    int IndexOf(const T& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

    void Add(T item) { this->push_back(std::move(item)); }
    void RemoveAt(long index) { this->erase(this->begin() + Checked(index)); }

    /// Removes the first equal item, and tells whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(static_cast<Base&>(*this), predicate);
    }

    /// For walking a list that the loop's body may change.
    List Copy() const { return *this; }

private:
    std::size_t Checked(long index) const {
        if (!HasIndex(index)) {
            ThrowIndexOutOfRange(index, this->size());
        }
        return static_cast<std::size_t>(index);
    }
};
