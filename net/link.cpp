// The link layer: the board's register window onto the link chip, the
// per-slice routing of transmitted packets by link mode, the frame payload,
// and the cabinet position in the NVRAM.
#include <cstdio>
#include <cstdlib>

#include "board/board.h"
#include "net/link.h"

// Joins a cabinet's link chip to the board. link_init sets up link_board and installs the hooks;
// register writes then queue packets in the chip's transmit ring, and link_slice empties that ring
// according to the mode. Lockstep and online packets gather in payload until payload_count is set
// back to 0, as link_pair_exchange does after handing them over. Packets from the other side enter
// through link_receive and wait in the receive ring for a chip step.
link_state link_board;
int link_log_level;

namespace {

void link_step_hook(int) {
    if (link_board.mode != LINK_NONE) link_slice(&link_board);
}

int link_env_log_level() {
    const char* v = std::getenv("KS_LINK_LOG");
    if (!v || !*v) return 0;
    int n = std::atoi(v);
    return n < 0 ? 0 : n;
}

}  // namespace

void link_setup(link_state* l, int mode, uint16_t* ram, int (*irq)()) {
    l->mode = mode >= LINK_NONE && mode <= LINK_ONLINE ? mode : LINK_NONE;
    linkchip_reset(&l->chip, ram, irq);
    // Must follow the reset, which zeroes register 1: with its latch bits clear, the first step
    // would raise an interrupt.
    linkchip_set_mode(&l->chip, LINKCHIP_MODE_DEFAULT);
    l->payload_count = 0;
    l->payload_dropped = 0;
    l->unplugged_dropped = 0;
}

void link_init(int mode) {
    static bool env_read = false;
    if (!env_read) {
        link_log_level = link_env_log_level();
        env_read = true;
    }
    link_setup(&link_board, mode, board_mem.link, board_link_irq);
    board_hooks.link_reg_read = link_reg_read;
    board_hooks.link_reg_write = link_reg_write;
    board_hooks.link_step = link_step_hook;
}

uint16_t link_reg_read(int reg) {
    reg &= 7;
    // Matches a freshly reset chip: transmitter free (bit 2 set), no block held (bit 1 clear).
    if (link_board.mode == LINK_NONE) return reg == 0 ? 4 : 0;
    return linkchip_read(&link_board.chip, reg);
}

void link_reg_write(int reg, uint16_t value) {
    reg &= 7;
    if (link_board.mode == LINK_NONE) return;
    if (link_log_level >= 3)
        std::fprintf(stderr, "[LINK3] f%u w reg%u %04X\n", unsigned(board_frame), unsigned(reg), unsigned(value));
    linkchip_write(&link_board.chip, reg, value);
}

void link_slice(link_state* l) {
    if (l->mode == LINK_NONE) return;
    // Stepping before routing means a packet looped back below reaches the link RAM in a later
    // slice at the earliest.
    linkchip_step(&l->chip);
    link_packet p;
    while (linkchip_ring_pop(&l->chip.tx, &p)) {
        switch (l->mode) {
        case LINK_LOOPBACK:
            linkchip_ring_push(&l->chip.rx, &p);
            break;
        case LINK_LOCKSTEP:
        case LINK_ONLINE:
            // A full payload loses the newest packet, whereas a full ring loses its oldest.
            if (l->payload_count < LINK_PAYLOAD_PACKETS)
                l->payload[l->payload_count++] = p;
            else
                l->payload_dropped++;
            break;
        default:   // unplugged
            l->unplugged_dropped++;
            break;
        }
    }
}

void link_receive(link_state* l, const link_packet* p) { linkchip_ring_push(&l->chip.rx, p); }

void link_pair_exchange(link_state* a, link_state* b) {
    for (int i = 0; i < a->payload_count; i++) link_receive(b, &a->payload[i]);
    for (int i = 0; i < b->payload_count; i++) link_receive(a, &b->payload[i]);
    a->payload_count = b->payload_count = 0;
}

void link_set_position(int position, bool shared_copy) {
    uint8_t pos = uint8_t(position & 1);
    board_mem.nvram[18] = uint8_t((board_mem.nvram[18] & ~1u) | pos);
    // Byte 18 has just changed, so the checksum must be redone after it.
    board_nvram_fix_sum();
    if (shared_copy) {
        board_mem.shared[0x228 >> 1] = pos;
        board_mem.shared[0x204 >> 1] = pos;
        board_mem.shared[0x20E >> 1] = uint16_t(0x100 * pos);
    }
}
