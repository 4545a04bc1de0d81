// Every descriptor list of the translated slave program. Each translated
// source file exports `const qv_fn_desc <name>_fns[]` and
// `const uint32_t <name>_fns_n`; add one line per file below.
#include "cpu68k/qv.h"

// One line per translated source file, e.g. "    X(slave_example) \\".
#define QVS_LISTS(X) \
    X(slave_vblank) \
    X(slave_link_driver) \
    X(slave_link_frame) \
    X(slave_exceptions) \
    /* end of the list */

#define QV_DECLARE_LIST(name)              \
    extern const qv_fn_desc name##_fns[];  \
    extern const uint32_t name##_fns_n;
QVS_LISTS(QV_DECLARE_LIST)

#define QV_LIST_ENTRY(name) {name##_fns, name##_fns_n},
const qv_desc_list qvs_manifest[] = {QVS_LISTS(QV_LIST_ENTRY){nullptr, 0}};
const uint32_t qvs_manifest_n = sizeof qvs_manifest / sizeof qvs_manifest[0] - 1;
