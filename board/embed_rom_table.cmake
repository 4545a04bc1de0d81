# Turns docs/ROM_CHECKSUMS into board_rom_table_text, its bytes as they stand
# (every byte written as a \x escape, so that no byte of the list can end the
# literal, start another escape or a trigraph), and board_rom_table_size,
# their number; a NUL follows them. A line of the list stays a line of the
# generated file.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" text "${hex}")
string(REPLACE "\\x0a" "\\x0a\"\n\"" text "${text}")
file(WRITE "${OUT}" "// Generated from docs/ROM_CHECKSUMS.\n#include <cstddef>\n"
                    "extern const char board_rom_table_text[];\n"
                    "extern const std::size_t board_rom_table_size;\n"
                    "const std::size_t board_rom_table_size = ${size};\n"
                    "const char board_rom_table_text[] =\n\"${text}\";\n")
