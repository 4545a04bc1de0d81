// A translated routine whose call is the body of QV_JSR without its note:
// the kit refuses the runtime's names in a translated program, so this does
// not compile (the test runtime.unnoted_call_refused, CMakeLists.txt).
#include "cpu68k/qv_kit.h"

uint32_t unnoted_call(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x1000)
    QV_AT(0x1000) {
        static qv_site site;
        uint32_t r = qv_call(rt, site, 0x1006, 0x2000, 0x1000);
        if (r) return r;
    }
    QV_AT(0x1006) QV_RTS(0x1006);
    QV_END(unnoted_call)
}
