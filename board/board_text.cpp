// Values from outside as messages show them.
#include <cstdio>

#include "board/board.h"

namespace {

// The length of the UTF-8 sequence at s (at most n bytes) and its code point,
// or 0 when the bytes there are no well-formed sequence.
size_t board_utf8_at(const unsigned char* s, size_t n, uint32_t* cp) {
    unsigned char c = s[0];
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (len == 0 || len > n || c > 0xF4) return 0;
    uint32_t v = c & (0x3F >> (len - 1));
    for (size_t i = 1; i < len; i++) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        v = (v << 6) | (s[i] & 0x3F);
    }
    static const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < least[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;   // overlong, surrogate
    *cp = v;
    return len;
}

// Characters that change the order or the lines in which a terminal shows
// text: the C1 controls, the line and paragraph separators and the
// bidirectional marks, embeddings, overrides and isolates.
bool board_reorders(uint32_t cp) {
    return cp < 0xA0 || cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x2028 && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string board_printable(const char* s, size_t n) {
    std::string out;
    if (!s) return out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    char hex[12];
    for (size_t i = 0; i < n && p[i];) {
        unsigned char c = p[i];
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += char(c);
            i++;
        } else if (c == '\\' || c == '\n' || c == '\t' || c == '\r') {
            out += '\\';
            out += c == '\\' ? '\\' : c == '\n' ? 'n' : c == '\t' ? 't' : 'r';
            i++;
        } else if (c < 0x80) {   // the other C0 controls and DEL
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            i++;
        } else {
            size_t rest = 0;
            while (rest < 4 && rest < n - i && p[i + rest]) rest++;
            uint32_t cp = 0;
            size_t len = board_utf8_at(p + i, rest, &cp);
            if (len == 0) {   // no UTF-8: the byte
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
                i++;
            } else if (board_reorders(cp)) {
                std::snprintf(hex, sizeof hex, "\\u%04X", unsigned(cp));
                out += hex;
                i += len;
            } else {
                out.append(s + i, len);
                i += len;
            }
        }
    }
    return out;
}

size_t board_text_cut(const char* s, size_t n, size_t most) {
    if (n <= most) return n;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    // Back over at most three continuation bytes to where a character
    // could start: when one starts there and ends past the cut, the cut
    // goes before it; bytes that are no UTF-8 are cut as they are.
    size_t lead = most;
    while (lead > 0 && most - lead < 3 && (p[lead] & 0xC0) == 0x80) lead--;
    uint32_t cp = 0;
    size_t len = board_utf8_at(p + lead, n - lead, &cp);
    return len && lead + len > most ? lead : most;
}

std::string board_quoted(const char* s, size_t n) {
    std::string shown = board_printable(s, n), out = "\"";
    for (char c : shown) {
        if (c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}
