/*
 * Puts the rejected index and the list's size into the exception text.
 */
#include "engine/core/List.h"

#include <fmt/core.h>

#include <stdexcept>

void ThrowIndexOutOfRange(long index, std::size_t count) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}
