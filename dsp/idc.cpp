// Inter-DSP transfer, output records, direct quads, polygon table and the
// end of a DSP frame.
#include "dsp/idc.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "board/board.h"
#include "dsp/bx7dsp.h"
#include "dsp/c25.h"

idc_state_t idc;

namespace {

std::vector<uint32_t> idc_point_rom;   // IDC_POINT_ENTRIES entries when present
idc_quad_sink idc_sink;
idc_frame_hook idc_hook;

inline uint16_t idc_shared(uint32_t off) { return board_mem.dspram[off & 0x7FFF]; }

void idc_world_changed() { c25_epoch++; }

}  // namespace

// ---- point ROM --------------------------------------------------------------

void idc_point_load(const uint8_t* image, uint32_t size) {
    idc_point_rom.clear();
    idc_point_rom.shrink_to_fit();
    if (!image || size < 4) return;
    idc_point_rom.assign(IDC_POINT_ENTRIES, 0);
    uint32_t n = size / 4;
    if (n > IDC_POINT_ENTRIES) n = IDC_POINT_ENTRIES;
    for (uint32_t i = 0; i < n; i++) {
        const uint8_t* b = image + 4 * i;
        idc_point_rom[i] = (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
    }
}

bool idc_point_present() { return !idc_point_rom.empty(); }

uint32_t idc_point(uint32_t index) {
    if (idc_point_rom.empty()) return 0;
    return idc_point_rom[index & (IDC_POINT_ENTRIES - 1)];
}

// ---- picture callbacks ------------------------------------------------------

void idc_set_sinks(idc_quad_sink sink, idc_frame_hook hook) {
    idc_sink = sink;
    idc_hook = hook;
}

bool idc_emit(const engine_quad* q) {
    if (idc.frame_quads >= IDC_FRAME_QUADS) {
        idc.dropped++;
        return false;
    }
    idc.frame_quads++;
    idc.quads++;
    if (idc_sink) idc_sink(q);
    return true;
}

void idc_allowance() {
    idc.work = 0;
    idc.frame_quads = 0;
}

// ---- reset and frame end -------------------------------------------------------

void idc_reset() {
    idc.fifo_head = idc.fifo_count = 0;
    idc.grant = 0;
    idc.empty_poll = 0;
    idc.word_put = 0;
    idc.source = 0;
    idc.parked = 0;
    idc.park_pos = 0;
    idc.master_done = 0;
    idc.port8_last = idc.port11_last = 0;
    idc.point_addr = idc.point_latch = 0;
    idc.point_pending = 0;
    idc.quad_count = 0;
    idc.out_count = 0;
    std::fill(std::begin(idc.out), std::end(idc.out), uint16_t(0xFFFF));
    idc.poly_addr = 0;
    idc.ctrl = 0;
    idc.slave_restart = 0;
    idc_world_changed();
}

void idc_frame_end() {
    idc.frame_ends++;
    if (idc_hook) idc_hook();
    c25_master.ifr |= C25_INT0;
    idc.source = 0;
    idc.parked = 0;
    idc.master_done = 0;
    idc.word_put = 0;
    idc.out_count = 0;
    idc.slave_restart = 1;
    idc_world_changed();
}

// ---- FIFO -------------------------------------------------------------------

bool idc_fifo_put(uint16_t w) {
    if (idc.fifo_count >= IDC_FIFO_SIZE) return false;
    uint32_t pos = idc.fifo_head + idc.fifo_count;
    if (pos >= IDC_FIFO_SIZE) pos -= IDC_FIFO_SIZE;
    idc.fifo[pos] = w;
    idc.fifo_count++;
    idc.words_put++;
    idc.word_put = 1;
    idc_world_changed();
    if (idc.fifo_count >= IDC_FIFO_SIZE) {
        c25_set_error(&c25_master, "IDC overflow");
        return false;
    }
    return true;
}

uint16_t idc_fifo_take(bool* changed) {
    if (idc.fifo_count == 0) {
        *changed = false;
        return 0;
    }
    uint16_t w = idc.fifo[idc.fifo_head];
    if (++idc.fifo_head >= IDC_FIFO_SIZE) idc.fifo_head = 0;
    idc.fifo_count--;
    if (idc.grant) idc.grant--;
    *changed = true;
    return w;
}

uint16_t idc_grant_poll(bool* changed) {
    if (idc.grant < idc.fifo_count) {
        idc.grant++;
        *changed = true;
        return uint16_t(idc.grant);
    }
    *changed = false;
    if (idc.fifo_count == 0) idc.empty_poll = 1;
    // The transfer source must be set while the DSPs boot (the boot's direct
    // transfers and done edge end no frame). Once the first frame after a
    // release has ended, a frame whose master gave its done edge without a
    // chain (a watchdog abort right after its frame-start block) ends as
    // well, so that the next INT0 comes and re-arms the watchdog.
    if (idc.word_put && idc.master_done && (idc.source || dsp_frames_running())) {
        idc_frame_end();
        *changed = true;
    }
    return uint16_t(idc.grant);
}

// ---- transfer walker ----------------------------------------------------------

void idc_start(uint16_t source) {
    idc.source = source;
    idc.parked = 0;
    if (source) idc_transfer(1);
}

namespace {

void idc_runaway(uint32_t off) {
    char text[C25_ERROR_TEXT];
    std::snprintf(text, sizeof text, "IDC transfer runaway at %04X", unsigned(0x8000 | (off & 0x7FFF)));
    c25_set_error(&c25_master, text);
}

// Expands one object block [W][n][n words] at off through the point ROM.
// Returns false after the overflow or runaway error.
bool idc_object(uint32_t off) {
    uint16_t w = idc_shared(off);
    uint16_t n = idc_shared(off + 1);
    if (!idc_point_present()) {
        bx7dsp_note_no_point_rom();
        return true;
    }
    uint32_t list = idc_point(w);
    for (uint32_t i = 0; i < 0x10000; i++) {
        uint32_t group = idc_point(list + i);
        if (group == 0xFFFFFF) break;
        if (++idc.work > IDC_FRAME_WORK) {
            idc_runaway(off);
            return false;
        }
        uint16_t g = uint16_t(idc_point(group));
        if (g <= 2) continue;
        if (!idc_fifo_put(0) || !idc_fifo_put(uint16_t(n + 1))) return false;
        for (uint32_t k = 0; k < n; k++)
            if (!idc_fifo_put(idc_shared(off + 2 + k))) return false;
        if (!idc_fifo_put(0) || !idc_fifo_put(uint16_t(g + 1))) return false;
        for (uint32_t k = 1; k <= g; k++)
            if (!idc_fifo_put(uint16_t(idc_point(group + k)))) return false;
    }
    return true;
}

}  // namespace

// The walk is bounded by IDC_RUNAWAY blocks and links per call and by the
// frame's IDC_FRAME_WORK (blocks, links and group-list entries of every
// walk); the FIFO bounds the words put.
void idc_transfer(int first) {
    if (!idc.source || c25_master.error_text[0]) return;
    uint32_t off = idc.source & 0x7FFF;
    idc.parked = 0;
    if (!(idc.source & 0x8000)) {
        // Direct form: [n][n words] ... ended by a length word 0xFFFF.
        for (uint32_t steps = 0;; steps++) {
            if (steps >= IDC_RUNAWAY || ++idc.work > IDC_FRAME_WORK) {
                idc_runaway(off);
                return;
            }
            uint16_t n = idc_shared(off);
            if (n == 0xFFFF) {
                idc.source = 0;
                return;
            }
            if (!idc_fifo_put(n)) return;
            for (uint32_t k = 1; k <= n; k++)
                if (!idc_fifo_put(idc_shared(off + k))) return;
            off = (off + 1 + n) & 0x7FFF;
        }
    }
    if (first) {
        // The frame block: its count plus one, then the count's words.
        uint16_t c = idc_shared(off);
        if (!idc_fifo_put(uint16_t(c + 1))) return;
        for (uint32_t k = 1; k <= c; k++)
            if (!idc_fifo_put(idc_shared(off + k))) return;
        off = (off + 1 + c) & 0x7FFF;
    }
    for (uint32_t steps = 0;; steps++) {
        if (steps >= IDC_RUNAWAY || ++idc.work > IDC_FRAME_WORK) {
            idc_runaway(off);
            return;
        }
        uint16_t w = idc_shared(off);
        if (w == 0xFFFF) {
            uint32_t link = idc_shared(off + 1) & 0x7FFF;
            if (link == off) {
                idc.parked = 1;
                idc.park_pos = uint16_t(off);
                return;
            }
            off = link;
            idc.source = uint16_t(0x8000 | off);
            continue;
        }
        if (!idc_object(off)) return;
        off = (off + 2 + idc_shared(off + 1)) & 0x7FFF;
    }
}

void idc_shared_written(uint32_t offset) {
    if (!idc.parked || ((idc.park_pos + 1u) & 0x7FFF) != (offset & 0x7FFF)) return;
    idc.source = uint16_t(0x8000 | idc.park_pos);
    idc_world_changed();
    idc_transfer(0);
}

// ---- slave output records -------------------------------------------------------

namespace {

void idc_out_error(const char* text) {
    c25_set_error(&c25_slave, text);
}

inline int32_t idc_sx(uint16_t w) { return int32_t(int16_t(w)); }

void idc_out_vertex(engine_quad* q, int corner, uint32_t k) {
    uint32_t base = 2 + 3 * k;   // k <= 255: inside the 4,096-word buffer
    q->x[corner] = idc_sx(idc.out[base]);
    q->y[corner] = idc_sx(idc.out[base + 1]);
    q->z[corner] = idc_sx(idc.out[base + 2]);
}

// A record's quad, or its polygon-table entry's faces up to the entry's last
// face (at most one pass over the table); a face past the frame's allowance
// ends the record.
void idc_out_record() {
    uint16_t code = idc.out[1];
    engine_quad q;
    if (code & 0x8000) {
        for (int i = 0; i < 4; i++) idc_out_vertex(&q, i, uint32_t(i));
        q.attr = code;
        idc_emit(&q);
    } else {
        uint32_t off = uint32_t(code) * 6;
        for (uint32_t face = 0; face < IDC_POLYTAB_SIZE / 6; face++) {
            const uint8_t* p = idc.polytab;
            uint8_t a = p[off % IDC_POLYTAB_SIZE];
            uint8_t b = p[(off + 1) % IDC_POLYTAB_SIZE];
            for (int i = 0; i < 4; i++) idc_out_vertex(&q, i, p[(off + 2 + i) % IDC_POLYTAB_SIZE]);
            q.attr = ((uint32_t(a) << 8) | b) & 0x7FFF;
            if (!idc_emit(&q) || (a & 0x80)) break;
            off = (off + 6) % IDC_POLYTAB_SIZE;
        }
    }
    for (uint32_t i = 0; i < idc.out_count; i++) idc.out[i] = 0xFFFF;
    idc.out_count = 0;
}

}  // namespace

void idc_out_word(uint16_t w) {
    if (idc.out_count >= IDC_OUT_SIZE) {
        char text[C25_ERROR_TEXT];
        std::snprintf(text, sizeof text, "slave output overflow (%04X)", unsigned(idc.out[0]));
        idc_out_error(text);
        idc.out_count = 0;
    }
    if (idc.out_count == 0 && w == 0) {
        idc_out_error("slave output record of length 0");
        idc.out_count = 0;
        return;
    }
    idc.out[idc.out_count++] = w;
    if (idc.out_count == uint32_t(idc.out[0]) + 1) idc_out_record();
}

// ---- master direct-quad port ------------------------------------------------------

void idc_quad_word(uint16_t w) {
    if (idc.quad_count < IDC_QUAD_PORT_SIZE) idc.quad_port[idc.quad_count++] = w;
}

void idc_quad_edge(uint16_t value) {
    bool rise = (value & 1) && !(idc.port11_last & 1);
    idc.port11_last = value;
    if (!rise) return;
    if (idc.quad_count == 13 && (idc.quad_port[0] & 0x8000)) {
        engine_quad q;
        for (int i = 0; i < 4; i++) {
            q.x[i] = idc_sx(idc.quad_port[1 + 3 * i]);
            q.y[i] = idc_sx(idc.quad_port[2 + 3 * i]);
            q.z[i] = idc_sx(idc.quad_port[3 + 3 * i]);
        }
        q.attr = idc.quad_port[0];
        idc_emit(&q);
    }
    idc.quad_count = 0;
}

// ---- 68000 side ----------------------------------------------------------------

void idc_ctrl_write(uint16_t value, uint16_t lanes) {
    idc.ctrl = uint16_t((idc.ctrl & ~lanes) | (value & lanes));
    idc.poly_addr = 0;
}

void idc_polytab_byte(uint8_t b) {
    idc.polytab[idc.poly_addr] = b;
    idc.poly_addr = (idc.poly_addr + 1) % IDC_POLYTAB_SIZE;
}

void idc_bank_write(uint32_t index, uint16_t value, uint16_t lanes) {
    uint16_t& w = idc.bank[(idc.ctrl >> 5) & 1][index % IDC_BANK_WORDS];
    w = uint16_t((w & ~lanes) | (value & lanes));
}
