// The lines span decoding prints at load for a ROM set that differs.
#ifndef KS_TESTS_APP_SPAN_LINES_H
#define KS_TESTS_APP_SPAN_LINES_H
#include <regex>
#include <string>

namespace span_lines {

// One function's line, without its newline: the count that differs, or, with
// the count right, where its last instruction starts or which address that
// must start an instruction does not.
inline bool says_what_differs(const std::string& line) {
    static const std::regex form(
        "\\[QV\\] kbrd-(master|slave): [A-Za-z0-9_]+ \\(([0-9A-F]{6})-([0-9A-F]{6})\\) decodes to "
        "(\\d+ instructions where it has \\d+"
        "|its \\d+ instructions, but (the last of them starts at [0-9A-F]{6}, not at \\3"
        "|no instruction starts at (its entry [0-9A-F]{6}|[0-9A-F]{6}, which [A-Za-z0-9_]+ reaches from [0-9A-F]{6})))"
        "; only its named addresses are served");
    return std::regex_match(line, form);
}

}  // namespace span_lines

#endif
