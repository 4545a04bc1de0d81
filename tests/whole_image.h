// Synthetic program images for runs of the whole translated programs.
#pragma once
#include <cstdint>

// Writes, into the program ROM of `cpu` (BOARD_MASTER / BOARD_SLAVE), an
// instruction at every instruction address that the program's translated
// functions list, each as long as the distance to the function's next one
// (a forward bra.w where that distance is longer than any instruction), and
// fills each data stretch of known count with instructions of fitting
// lengths, so that span decoding at load finds every function as its
// descriptor has it. The instructions only compare (flags) or do nothing.
// Returns how many functions it could not fit (0 for the tree's manifests).
uint32_t whole_image_code(int cpu);
