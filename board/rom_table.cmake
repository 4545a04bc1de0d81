# Writes ${CMAKE_BINARY_DIR}/rom_table.cpp, the ROM table built into the
# program, from docs/ROM_CHECKSUMS when the build is configured; the build
# configures itself again when the list or the script changes. (A rule of
# the build cannot write it: CMake takes no rule output whose path holds a
# "#", "<" or ">".) The file is replaced only when its text changes, so that
# a new configuration compiles nothing for it, and it is written under a
# temporary name first, so that a configuration that stops leaves no table
# half written.
get_filename_component(KS_ROM_TABLE_ROOT "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${KS_ROM_TABLE_ROOT}/docs/ROM_CHECKSUMS" "${KS_ROM_TABLE_ROOT}/board/embed_rom_table.cmake")
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DIN=${KS_ROM_TABLE_ROOT}/docs/ROM_CHECKSUMS"
          "-DOUT=${CMAKE_BINARY_DIR}/rom_table.cpp.new" -P "${KS_ROM_TABLE_ROOT}/board/embed_rom_table.cmake"
  RESULT_VARIABLE KS_ROM_TABLE_STATUS)
if(NOT KS_ROM_TABLE_STATUS EQUAL 0)
  file(REMOVE "${CMAKE_BINARY_DIR}/rom_table.cpp.new")
  message(FATAL_ERROR "the ROM table could not be written from docs/ROM_CHECKSUMS (${KS_ROM_TABLE_STATUS})")
endif()
set(KS_ROM_TABLE_OLD "")
if(EXISTS "${CMAKE_BINARY_DIR}/rom_table.cpp")
  file(SHA256 "${CMAKE_BINARY_DIR}/rom_table.cpp" KS_ROM_TABLE_OLD)
endif()
file(SHA256 "${CMAKE_BINARY_DIR}/rom_table.cpp.new" KS_ROM_TABLE_NEW)
if(KS_ROM_TABLE_NEW STREQUAL KS_ROM_TABLE_OLD)
  file(REMOVE "${CMAKE_BINARY_DIR}/rom_table.cpp.new")
else()
  file(RENAME "${CMAKE_BINARY_DIR}/rom_table.cpp.new" "${CMAKE_BINARY_DIR}/rom_table.cpp")
endif()
