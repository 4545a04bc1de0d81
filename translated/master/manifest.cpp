// Every descriptor list of the translated master program.
#include "cpu68k/qv.h"

const qv_desc_list qvm_manifest[] = {{nullptr, 0}};
const uint32_t qvm_manifest_n = 0;
