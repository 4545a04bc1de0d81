# Turns docs/ROM_CHECKSUMS into a C++ string the ROM loader reads.
file(READ "${IN}" text)
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "\n" "\\n\"\n\"" text "${text}")
file(WRITE "${OUT}" "// Generated from docs/ROM_CHECKSUMS.\nextern const char board_rom_table_text[];\nconst char board_rom_table_text[] =\n\"${text}\";\n")
