# The rule that writes ${CMAKE_BINARY_DIR}/rom_table.cpp, the ROM table built
# into the program, from docs/ROM_CHECKSUMS. VERBATIM: the paths reach the
# command as they are, whatever they hold (a blank, a quote, a byte that is
# no UTF-8).
get_filename_component(KS_ROM_TABLE_ROOT "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/rom_table.cpp"
  COMMAND "${CMAKE_COMMAND}" "-DIN=${KS_ROM_TABLE_ROOT}/docs/ROM_CHECKSUMS"
          "-DOUT=${CMAKE_BINARY_DIR}/rom_table.cpp" -P "${KS_ROM_TABLE_ROOT}/board/embed_rom_table.cmake"
  DEPENDS "${KS_ROM_TABLE_ROOT}/docs/ROM_CHECKSUMS" "${KS_ROM_TABLE_ROOT}/board/embed_rom_table.cmake"
  VERBATIM)
