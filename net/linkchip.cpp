// The link chip: eight registers, a transmit and a receive ring of packets,
// block delivery into the link RAM and the interrupt latches of register 1.
#include <cstring>

#include "net/link.h"

// Models the chip as two packet rings around the link RAM. Writing register 5 copies words from
// the RAM at register 7 into the transmit ring and marks the chip busy. Each linkchip_step ends
// that busy state, delivers at most one received packet if no block is held, then raises an
// interrupt if register 1 allows it. A held block stops further deliveries until register 0 is
// written with bit 1 clear.
bool linkchip_ring_push(linkchip_ring* r, const link_packet* p) {
    bool kept = true;
    if (r->count >= LINKCHIP_RING) {
        r->head = (r->head + 1) % LINKCHIP_RING;
        r->count--;
        r->dropped++;
        kept = false;
    }
    link_packet& dst = r->p[(r->head + r->count) % LINKCHIP_RING];
    uint16_t n = p->n <= LINKCHIP_PACKET_MAX ? p->n : uint16_t(LINKCHIP_PACKET_MAX);
    dst.n = n;
    std::memcpy(dst.w, p->w, n * sizeof dst.w[0]);
    r->count++;
    return kept;
}

bool linkchip_ring_pop(linkchip_ring* r, link_packet* out) {
    if (r->count <= 0) return false;
    const link_packet& src = r->p[r->head];
    out->n = src.n;
    std::memcpy(out->w, src.w, src.n * sizeof out->w[0]);
    r->head = (r->head + 1) % LINKCHIP_RING;
    r->count--;
    return true;
}

uint16_t linkchip_read(linkchip_state* c, int r) {
    r &= 7;
    // Bits 1 and 2 come from held and busy, whatever was written: a held block with a free
    // transmitter reads 6 in these bits.
    if (r == 0) return uint16_t((c->reg[0] & ~6u) | (c->held ? 2u : 0u) | (c->busy ? 0u : 4u));
    if (r == 5) return c->busy ? c->reg[5] : 0;
    return c->reg[r];
}

// Sends min(v & 0x1FF, 256) words from the link RAM at register 7.
static void linkchip_send(linkchip_state* c, uint16_t v) {
    link_packet p;
    uint32_t n = v & 0x1FF;
    if (n > LINKCHIP_PACKET_MAX) n = LINKCHIP_PACKET_MAX;
    uint32_t start = c->reg[7] & 0x1FFF;
    bool wrap = start & 0x1000;
    for (uint32_t i = 0; i < n; i++) {
        uint32_t a = start + i;
        // A start in the upper half stays there (0x1FFF is followed by 0x1000); a lower start may
        // run on past 0x0FFF.
        a = wrap ? (0x1000 | (a & 0xFFF)) : (a & 0x1FFF);
        p.w[i] = c->ram ? uint16_t(c->ram[a] & 0x1FF) : 0;
    }
    p.n = uint16_t(n);
    linkchip_ring_push(&c->tx, &p);
    c->busy = true;
}

void linkchip_write(linkchip_state* c, int r, uint16_t v) {
    r &= 7;
    c->reg[r] = v;
    switch (r) {
    case 0:
        if (!(v & 2)) c->held = false;
        break;
    case 1:
        c->reg[1] = v & 15;
        break;
    case 5:
        // While busy, the value is stored but nothing is sent or queued for later.
        if ((v & 0xFF) && !c->busy) linkchip_send(c, v);
        break;
    default:   // 2, 3, 4, 6, 7: stored only
        break;
    }
}

void linkchip_deliver(linkchip_state* c, const link_packet* p) {
    uint32_t n = p->n <= LINKCHIP_PACKET_MAX ? p->n : uint32_t(LINKCHIP_PACKET_MAX);
    uint32_t last = c->reg[6];
    for (uint32_t k = 1; k <= n; k++) {
        last = ((uint32_t(c->reg[6]) + k) & 0xFFF) | 0x1000;
        if (c->ram) c->ram[last] = p->w[k - 1];
    }
    // The next block continues after this one: from 0x1FFE, three words go to 0x1FFF, 0x1000 and
    // 0x1001, leaving 0x1001. An empty packet moves nothing but is still held.
    if (n) c->reg[6] = uint16_t((c->reg[6] & 0xF000) | (last & 0xFFF));
    c->held = true;
}

void linkchip_step(linkchip_state* c) {
    c->busy = false;
    if (!c->held) {
        link_packet p;
        if (linkchip_ring_pop(&c->rx, &p)) linkchip_deliver(c, &p);
    }
    // Bit 1 masks the held block and bit 2 the general interrupt. Both are set again below as they
    // apply, so a held block does not interrupt on every step.
    if ((c->held && !(c->reg[1] & 2)) || !(c->reg[1] & 4)) {
        if (c->irq) c->irq();
        c->irqs++;
        c->reg[1] |= 4;
        if (c->held) c->reg[1] |= 2;
    }
}

void linkchip_set_mode(linkchip_state* c, int mode) {
    c->mode = uint8_t(mode & 7);
    if (c->mode & LINKCHIP_MODE_IRQ) c->reg[1] = 15;   // both latches set: quiet until cleared
}

void linkchip_reset(linkchip_state* c, uint16_t* ram, int (*irq)()) {
    std::memset(c->reg, 0, sizeof c->reg);
    c->mode = 0;
    c->held = c->busy = false;
    c->tx.head = c->tx.count = 0;
    c->rx.head = c->rx.count = 0;
    c->tx.dropped = c->rx.dropped = 0;
    c->ram = ram;
    c->irq = irq;
    c->irqs = 0;
}
