#pragma once
// The type hash: djb2 over a type name's bytes, the one implementation. Component type ids are these hashes
// and are written into saved games, and the element and menu factories are keyed by them, so the rule may
// never change: h := 5381, then h := h * 33 + byte for each byte taken as a
// signed 8-bit value, all modulo 2^32 ("abc" gives 193485963).

#include <cstdint>
#include <string_view>

constexpr uint32_t HashTypeName(std::string_view name) {
    uint32_t hash = 5381;
    for (char byte : name)
        hash = hash * 33u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(byte)));
    return hash;
}
