// Sprite generator: list walk, shapes, tile codes, scaling with flips,
// anchors, clip windows and priority. Every index into sprite RAM and the
// tile data is masked or bounded, so no sprite RAM content reaches past them.
#include "video/spr.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define SPR_SHUFFLE 1
#include <tmmintrin.h>
#else
#define SPR_SHUFFLE 0
#endif
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"

uint16_t spr_layer[SPR_H][SPR_W];

namespace {

std::vector<uint8_t> spr_rom_image;       // the loaded ROM files, in order
const uint8_t spr_clear_row[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};   // an empty tile's row
const uint8_t* spr_rom_data = nullptr;
uint32_t spr_rom_count = 0;               // whole tiles available

inline uint16_t spr_word(uint32_t i) { return board_mem.spr[i & 0xFFFF]; }

// The words of a list that the walk reads: the entries (8 words each) and
// the link words, from sprite RAM as it stands or from the list spr_latch
// took.
struct spr_list_words {
    const uint16_t* entries;   // SPR_ENTRY_WORDS
    const uint16_t* links;     // SPR_LIST_MAX
};

// The list as spr_latch took it, and whether spr_draw draws it.
uint16_t spr_taken_entries[SPR_ENTRY_WORDS];
uint16_t spr_taken_links[SPR_LIST_MAX];
bool spr_taken = false;

inline int spr_sext(uint32_t v, int bits) {
    uint32_t m = 1u << (bits - 1);
    v &= (1u << bits) - 1;
    return int(v ^ m) - int(m);
}

struct spr_rect {
    int x0, y0, x1, y1;   // inclusive; empty when x0 > x1 or y0 > y1
};

// Clip window j in picture pixels, cut to the picture.
spr_rect spr_clip(uint32_t j, int xoff, int yoff) {
    uint32_t w = SPR_W_CLIPS + 4 * (j & 15);
    spr_rect r;
    r.x0 = int(int16_t(spr_word(w))) - xoff;
    r.x1 = int(int16_t(spr_word(w + 1))) - xoff;
    r.y0 = int(int16_t(spr_word(w + 2))) - yoff;
    r.y1 = int(int16_t(spr_word(w + 3))) - yoff;
    if (r.x0 < 0) r.x0 = 0;
    if (r.y0 < 0) r.y0 = 0;
    if (r.x1 > SPR_W - 1) r.x1 = SPR_W - 1;
    if (r.y1 > SPR_H - 1) r.y1 = SPR_H - 1;
    return r;
}

// The anchor of a shape (bits 0-7, bit 8 negates) scaled from the shape's
// size in pixels to the drawn size.
int spr_anchor(uint16_t a, int drawn, int natural) {
    int v = (a & 0xFF) * drawn / natural;
    return (a & 0x100) ? -v : v;
}

// Puts n pens into a layer row with the colour code; pen 255 leaves the
// pixel as it is. Masks rather than branches: see-through pens come
// irregularly.
void spr_put_row(uint16_t* out, const uint8_t* pens, int n, uint16_t colour) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), clear = _mm_set1_epi16(SPR_PEN_CLEAR);
    const __m128i code = _mm_set1_epi16(short(colour));
    auto put = [&](int at) {
        __m128i p = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pens + at)), zero);
        __m128i keep = _mm_cmpeq_epi16(p, clear);
        __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + at));
        return _mm_or_si128(_mm_and_si128(keep, o), _mm_andnot_si128(keep, _mm_or_si128(p, code)));
    };
    if (n >= 8) {
        // The last eight pixels from the row as it was (before the groups
        // below overwrite some of them, with the same values), stored last.
        __m128i tail = put(n - 8);
        for (; i + 8 <= n; i += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), put(i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n - 8), tail);
        return;
    }
#endif
    for (; i < n; i++) {
        uint16_t m = uint16_t(0u - uint32_t(pens[i] != SPR_PEN_CLEAR));
        out[i] = uint16_t((out[i] & ~m) | ((colour | pens[i]) & m));
    }
}

#if SPR_SHUFFLE
// Whether the processor has SSSE3 (found at start-up, before main: the
// feature checks are readied first).
bool spr_has_shuffle = (__builtin_cpu_init(), __builtin_cpu_supports("ssse3"));

// Scaled columns sixteen at a time where a block's sources lie within
// sixteen bytes (a sprite drawn at least about as wide as its shape): block
// j is the sixteen bytes of the row from base[j], shuffled by rel.
struct spr_blocks {
    int n;                       // blocks
    int base[SPR_W / 16 + 1];
    alignas(16) uint8_t rel[SPR_W + 16];
};

// False when some block's sources lie further apart.
bool spr_blocks_make(spr_blocks& b, const uint8_t* col_src, int n) {
    b.n = (n + 15) / 16;
    for (int j = 0; j < b.n; j++) {
        int lo = 255, hi = 0;
        for (int i = 16 * j; i < 16 * j + 16 && i < n; i++) {
            lo = col_src[i] < lo ? col_src[i] : lo;
            hi = col_src[i] > hi ? col_src[i] : hi;
        }
        if (hi - lo > 15) return false;
        b.base[j] = lo;
        for (int i = 16 * j; i < 16 * j + 16; i++) b.rel[i] = uint8_t(i < n ? col_src[i] - lo : 0);
    }
    return true;
}

// The row's pens (src, with sixteen readable bytes past any base) into out
// (room for whole blocks).
__attribute__((target("ssse3"))) void spr_blocks_gather(const spr_blocks& b, const uint8_t* src, uint8_t* out) {
    for (int j = 0; j < b.n; j++) {
        __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + b.base[j]));
        __m128i sel = _mm_load_si128(reinterpret_cast<const __m128i*>(b.rel + 16 * j));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * j), _mm_shuffle_epi8(row, sel));
    }
}
#endif

// The shape rows of the sprite being drawn (sixteen readable bytes past any
// shuffle base), the same scaled to the drawn width (room for whole blocks
// of sixteen), and per drawn row the shape row it shows.
alignas(16) uint8_t spr_rows[256][256 + 16];
alignas(16) uint8_t spr_scaled[256][SPR_W + 16];
uint8_t spr_row_of[SPR_H];

// Draws the entry whose eight words are at ew into spr_layer.
void spr_draw_entry(const uint16_t* ew, int xoff, int yoff) {
    uint16_t shape = ew[0] & 0x7FF;
    int dw = ew[4] & 0x3FF, dh = ew[5] & 0x3FF;
    if (dw == 0 || dh == 0) return;
    bool hflip = ew[4] & 0x8000, vflip = ew[5] & 0x8000;
    uint16_t attr = ew[6];

    uint32_t sw = SPR_W_SHAPES + 4 * shape;
    uint32_t first = spr_word(sw);
    uint16_t size = spr_word(sw + 1);
    int across = (size >> 4) & 15, down = size & 15;
    if (!across) across = 16;
    if (!down) down = 16;
    int nat_w = 16 * across, nat_h = 16 * down;

    int left = int(int16_t(ew[2])) - spr_anchor(spr_word(sw + 2), dw, nat_w) - xoff;
    int top = int(int16_t(ew[3])) - spr_anchor(spr_word(sw + 3), dh, nat_h) - yoff;
    spr_rect clip = spr_clip(attr >> 8, xoff, yoff);
    int x0 = left > clip.x0 ? left : clip.x0;
    int x1 = left + dw - 1 < clip.x1 ? left + dw - 1 : clip.x1;
    int y0 = top > clip.y0 ? top : clip.y0;
    int y1 = top + dh - 1 < clip.y1 ? top + dh - 1 : clip.y1;
    if (x0 > x1 || y0 > y1) return;

    // Source column (within the shape's width) of every drawn column.
    uint8_t col_src[SPR_W];
    for (int x = x0; x <= x1; x++) {
        int sx = (x - left) * nat_w / dw;
        col_src[x - x0] = uint8_t(hflip ? nat_w - 1 - sx : sx);
    }
    bool direct = dw == nat_w && !hflip;   // drawn columns are the shape's own
#if SPR_SHUFFLE
    spr_blocks blocks;
    bool shuffled = !direct && spr_has_shuffle && spr_blocks_make(blocks, col_src, x1 - x0 + 1);
#endif
    uint16_t colour = uint16_t((attr & 15) << 8);
    // First the pens of every shape row shown (a drawn row repeats the row
    // above when both come from the same shape row), then the drawn rows:
    // a row read just after it was made would wait on its own stores.
    int n = x1 - x0 + 1, prev_sy = -1, made = -1;
    for (int y = y0; y <= y1; y++) {
        int sy = (y - top) * nat_h / dh;
        if (vflip) sy = nat_h - 1 - sy;
        if (sy != prev_sy) {
            prev_sy = sy;
            uint8_t* src = spr_rows[++made];
            int ty = sy >> 4, row = sy & 15;
            // The shape's pixel row: the tile rows across; an empty tile, or
            // one past the ROM, reads as see-through.
            for (int tx = 0; tx < across; tx++) {
                uint16_t code = spr_word(SPR_W_TILECODES + ((first + uint32_t(ty * across + tx)) & 0x7FFF));
                uint32_t tile = code & 0x7FFF;
                const uint8_t* r = (code & 0x8000) || tile >= spr_rom_count
                                       ? spr_clear_row
                                       : spr_rom_data + size_t(tile) * SPR_TILE_BYTES + size_t(row) * 16;
                std::memcpy(src + 16 * tx, r, 16);
            }
            if (!direct) {
                uint8_t* scaled = spr_scaled[made];
#if SPR_SHUFFLE
                if (shuffled)
                    spr_blocks_gather(blocks, src, scaled);
                else
#endif
                    for (int i = 0; i < n; i++) scaled[i] = src[col_src[i]];
            }
        }
        spr_row_of[y - y0] = uint8_t(made);
    }
    for (int y = y0; y <= y1; y++) {
        int k = spr_row_of[y - y0];
        const uint8_t* pens = direct ? spr_rows[k] + (x0 - left) : spr_scaled[k];
        spr_put_row(spr_layer[y] + x0, pens, n, colour);
    }
}

}  // namespace

bool spr_rom_load() {
    static const char* const roles[] = {"sprite0", "sprite1", "sprite2", "sprite3",
                                        "sprite4", "sprite5", "sprite6", "sprite7"};
    static_assert(sizeof roles / sizeof roles[0] * BOARD_SPRITE_ROM_ROOM == size_t(SPR_TILES_MAX) * SPR_TILE_BYTES,
                  "the sprite ROMs' rooms make the tile run");
    // Each file has its own room of the board, whatever the other lines and
    // files: a missing one leaves its tiles see-through and moves nothing.
    const size_t room = BOARD_SPRITE_ROM_ROOM;
    const board_rom_entry* table = nullptr;
    const int lines = board_rom_table(&table);
    std::vector<uint8_t> img;
    size_t used = 0;
    std::string under;   // the files read that hold less than one tile
    int unders = 0;
    uint32_t under_size = 0;
    bool tiles = false;   // a file read holds a whole tile
    for (size_t k = 0; k < sizeof roles / sizeof roles[0]; k++) {
        uint32_t size = 0;
        const uint8_t* p = board_opt_rom(roles[k], &size);
        if (!p) continue;
        if (size >= SPR_TILE_BYTES) {
            tiles = true;
        } else {
            for (int i = 0; i < lines; i++)
                if (!std::strcmp(table[i].role, roles[k]))
                    under += (unders++ ? ", " : "") + board_printable(table[i].file);
            under_size = size;
        }
        size_t at = k * room;
        size_t span = size < room ? size : room;
        img.resize(at + room, SPR_PEN_CLEAR);
        std::memcpy(img.data() + at, p, span);
        used = at + span;
    }
    img.resize(tiles ? used : 0);   // without a whole tile nothing can be drawn
    spr_rom_image.swap(img);
    spr_rom_set(spr_rom_image.data(), uint32_t(spr_rom_image.size()));
    if (spr_rom_count == 0) {
        if (unders == 1)
            std::fprintf(stderr, "[kbrd] sprite ROM %s holds less than one tile (%u of %d bytes): no sprites\n",
                         under.c_str(), unsigned(under_size), int(SPR_TILE_BYTES));
        else if (unders > 1)
            std::fprintf(stderr, "[kbrd] sprite ROMs %s hold less than one tile each: no sprites\n", under.c_str());
        else
            std::fprintf(stderr, "[kbrd] sprite ROMs missing: no sprites\n");
        return false;
    }
    return true;
}

void spr_rom_set(const uint8_t* tiles, uint32_t bytes) {
    spr_rom_data = tiles;
    uint32_t n = tiles ? bytes / SPR_TILE_BYTES : 0;
    spr_rom_count = n < SPR_TILES_MAX ? n : uint32_t(SPR_TILES_MAX);
}

uint32_t spr_rom_tiles() { return spr_rom_count; }

void spr_ram_write(uint32_t addr, int size, uint32_t value) {
    addr &= 0xFFFFFF;
    if (addr < 0x700000 || addr > 0x71FFFF) return;
    board_write(BOARD_SLAVE, addr, size, value);
}

int spr_x_offset() { return spr_sext(board_mem.spr_regs[1], 10); }
int spr_y_offset() { return spr_sext(board_mem.spr_regs[0], 9) + 32; }

bool spr_mixing_on() { return (board_mem.pal_b[0] >> 8) & 5; }

void spr_latch() {
    std::memcpy(spr_taken_entries, board_mem.spr + SPR_W_ENTRIES, sizeof spr_taken_entries);
    std::memcpy(spr_taken_links, board_mem.spr + SPR_W_LINKS, sizeof spr_taken_links);
    spr_taken = true;
}

void spr_latch_register() {
    board_hooks.vblank = spr_latch;
    spr_latch();
}

void spr_latch_release() {
    spr_taken = false;
    if (board_hooks.vblank == spr_latch) board_hooks.vblank = nullptr;
}

int spr_draw() {
    std::memset(spr_layer, 0xFF, sizeof spr_layer);
    const spr_list_words list_words =
        spr_taken ? spr_list_words{spr_taken_entries, spr_taken_links}
                  : spr_list_words{board_mem.spr + SPR_W_ENTRIES, board_mem.spr + SPR_W_LINKS};
    // The list: positions 0-255, each naming an entry; bit 8 ends the list
    // after its entry. A list without an end stops after 256 positions.
    uint8_t list[SPR_LIST_MAX];
    int n = 0;
    for (uint32_t p = 0; p < SPR_LIST_MAX; p++) {
        uint16_t link = list_words.links[p];
        list[n++] = uint8_t(link);
        if (link & 0x100) break;
    }
    // Higher priority (attribute bits 4-7) is drawn over lower; within one
    // priority a later list position is drawn over an earlier one. Clip
    // windows and offsets as they stand.
    int xoff = spr_x_offset(), yoff = spr_y_offset();
    for (int pri = 0; pri < 16; pri++)
        for (int i = 0; i < n; i++) {
            const uint16_t* ew = list_words.entries + 8 * list[i];
            if (((ew[6] >> 4) & 15) == pri) spr_draw_entry(ew, xoff, yoff);
        }
    return n;
}
