// Cabinet link: the link chip the slave 68000 sees at 0xB80000 (registers)
// with the link RAM at 0xB00000, and the link layer that routes the chip's
// packets by link mode.
#pragma once
#include <cstdint>

enum {
    LINKCHIP_RING = 64,          // packets per ring (transmit and receive)
    LINKCHIP_PACKET_MAX = 256,   // words per packet
    LINKCHIP_RAM_WORDS = 0x2000, // link RAM, 16 KB
    LINK_PAYLOAD_PACKETS = 12,   // packets a frame's link payload carries
};

// Link chip modes (bits): interrupt mode, receive pre-increment, link RAM as
// host-order words. The link set-up always uses all three.
enum { LINKCHIP_MODE_IRQ = 1, LINKCHIP_MODE_PREINC = 2, LINKCHIP_MODE_HOSTWORDS = 4, LINKCHIP_MODE_DEFAULT = 7 };

// Link modes of the link layer.
enum { LINK_NONE = 0, LINK_LOOPBACK = 1, LINK_LOCKSTEP = 2, LINK_UNPLUGGED = 3, LINK_ONLINE = 4 };

struct link_packet {
    uint16_t n;                         // words, 1-256
    uint16_t w[LINKCHIP_PACKET_MAX];    // 9-bit words
};

// A ring of packets; a push into a full ring drops the oldest and counts it.
struct linkchip_ring {
    link_packet p[LINKCHIP_RING];
    int head;          // oldest packet
    int count;
    uint32_t dropped;
};

struct linkchip_state {
    uint16_t reg[8];
    uint8_t mode;
    bool held;          // a received block is held in the link RAM
    bool busy;          // the transmitter is busy until the next step
    linkchip_ring tx, rx;
    uint16_t* ram;      // LINKCHIP_RAM_WORDS words
    int (*irq)();       // interrupt callback
    uint32_t irqs;      // interrupts raised (statistics)
};

// The chip. Register numbers are taken & 7.
uint16_t linkchip_read(linkchip_state* c, int r);
void linkchip_write(linkchip_state* c, int r, uint16_t v);
void linkchip_step(linkchip_state* c);
void linkchip_set_mode(linkchip_state* c, int mode);
// All registers 0, both rings emptied, the held block and the busy flag
// cleared; ram and irq are the chip's link RAM and interrupt callback.
void linkchip_reset(linkchip_state* c, uint16_t* ram, int (*irq)());
// Writes a packet's words to the link RAM after register 6 (pre-increment,
// within word addresses 0x1000-0x1FFF) and holds the block.
void linkchip_deliver(linkchip_state* c, const link_packet* p);

bool linkchip_ring_push(linkchip_ring* r, const link_packet* p);   // false: the oldest was dropped
bool linkchip_ring_pop(linkchip_ring* r, link_packet* out);        // false: empty

// One cabinet's link: mode, chip and the payload of the current frame.
struct link_state {
    int mode;
    linkchip_state chip;
    link_packet payload[LINK_PAYLOAD_PACKETS];
    int payload_count;
    uint32_t payload_dropped;   // packets beyond 12 in a frame
    uint32_t unplugged_dropped; // packets sent while unplugged
};
extern link_state link_board;   // the board's cabinet
extern int link_log_level;      // KS_LINK_LOG (0-3), read by link_init

// Sets up a link: the chip reset onto the given RAM and interrupt, chip mode
// 7 (register 1 = 15), the payload emptied.
void link_setup(link_state* l, int mode, uint16_t* ram, int (*irq)());
// Sets up the board's link (board link RAM, board_link_irq) and installs the
// register and slice hooks of the board.
void link_init(int mode);

// The slave's register window (board hooks): with mode LINK_NONE register 0
// reads 4, the others 0, and writes are dropped.
uint16_t link_reg_read(int reg);
void link_reg_write(int reg, uint16_t value);

// Once per slice when the mode is not LINK_NONE: the chip's step, then every
// transmitted packet routed by the mode (loopback: into the receive ring;
// lockstep and online: into the frame's payload, 12 at most; unplugged:
// dropped).
void link_slice(link_state* l);
// A packet of the other cabinet: into the receive ring.
void link_receive(link_state* l, const link_packet* p);
// Two links in one process: each side's frame payload goes into the other's
// receive ring (in order) and both payloads are emptied.
void link_pair_exchange(link_state* a, link_state* b);

// Writes the cabinet position (0 or 1) into bit 0 of NVRAM byte 18 and the
// checksum byte 22; with shared_copy also into the shared words 0x900228
// and 0x900204, and 0x100 times it into 0x90020E.
void link_set_position(int position, bool shared_copy);
