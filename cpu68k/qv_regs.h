// Register-file and memory-operand access for lifted code.
// Registers are stored big-endian in qv_cpu::r; these helpers hide the byte
// order. A sized write to a data register changes only its low bytes.
#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>
#include "cpu68k/qv.h"

template <class T>
concept qv_size = std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, uint32_t>;

template <qv_size T> constexpr int qv_bytes = sizeof(T);
template <qv_size T> constexpr uint32_t qv_msb = uint32_t(1) << (8 * sizeof(T) - 1);

inline uint32_t qv_reg32(const qv_cpu& c, int off) {
    uint32_t v;
    std::memcpy(&v, c.r + off, 4);
    return __builtin_bswap32(v);
}
inline void qv_setreg32(qv_cpu& c, int off, uint32_t v) {
    v = __builtin_bswap32(v);
    std::memcpy(c.r + off, &v, 4);
}

// Data register n, sized: the low byte, word or the whole long.
// A word or byte is loaded and stored at its own size, so a sized write
// followed by a read of the same size forwards from the store.
template <qv_size T = uint32_t> inline T qv_d(const qv_cpu& c, int n) {
    if constexpr (sizeof(T) == 4) {
        return qv_reg32(c, QV_D0 + 4 * n);
    } else if constexpr (sizeof(T) == 2) {
        uint16_t v;
        std::memcpy(&v, c.r + QV_D0 + 4 * n + 2, 2);
        return __builtin_bswap16(v);
    } else {
        return c.r[QV_D0 + 4 * n + 3];
    }
}
template <qv_size T = uint32_t> inline void qv_set_d(qv_cpu& c, int n, T v) {
    if constexpr (sizeof(T) == 4) {
        qv_setreg32(c, QV_D0 + 4 * n, v);
    } else if constexpr (sizeof(T) == 2) {
        uint16_t be = __builtin_bswap16(v);
        std::memcpy(c.r + QV_D0 + 4 * n + 2, &be, 2);
    } else {
        c.r[QV_D0 + 4 * n + 3] = uint8_t(v);
    }
}
// Address register n (always the whole long; a word source is sign-extended
// by the caller as the 68000 does).
inline uint32_t qv_a(const qv_cpu& c, int n) { return qv_reg32(c, QV_A0 + 4 * n); }
inline void qv_set_a(qv_cpu& c, int n, uint32_t v) { qv_setreg32(c, QV_A0 + 4 * n, v); }
template <qv_size T = uint32_t> inline T qv_a_sized(const qv_cpu& c, int n) { return T(qv_a(c, n)); }

// Memory operands through the runtime (address masked to 24 bits there).
template <qv_size T> inline T qv_rd(qv_rt& rt, uint32_t addr) { return T(qv_read(rt, addr, int(sizeof(T)))); }
template <qv_size T> inline void qv_wr(qv_rt& rt, uint32_t addr, T v) { qv_write(rt, addr, int(sizeof(T)), v); }

// Sign extension.
inline uint32_t qv_sx8(uint32_t v) { return uint32_t(int32_t(int8_t(v))); }
inline uint32_t qv_sx16(uint32_t v) { return uint32_t(int32_t(int16_t(v))); }
