// Every descriptor list of the translated slave program.
#include "cpu68k/qv.h"

const qv_desc_list qvs_manifest[] = {{nullptr, 0}};
const uint32_t qvs_manifest_n = 0;
