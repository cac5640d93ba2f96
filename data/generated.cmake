# Tables generated from the readable data files at build time, again whenever a generator is
# built anew (the page's build makes them with the build machine's compiler, not as targets).
set(VELDAR_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${VELDAR_GENERATED_DIR})

# The game's 8 x 14 table keeps ink only on the four arrows and on 32 to 127.
set(VELDAR_BITMAP_FONTS
  "font_8x8\;8\;129\;"
  "font_8x14\;14\;128\;24-27,32-127")
# Each font gives the game its table and the emulated PC's character generator its own.
foreach(font ${VELDAR_BITMAP_FONTS})
  list(GET font 0 name)
  list(GET font 1 rows)
  list(GET font 2 count)
  list(GET font 3 ink)
  add_custom_command(
    OUTPUT ${VELDAR_GENERATED_DIR}/${name}.cpp
    COMMAND bitmap_font_gen ${CMAKE_CURRENT_LIST_DIR}/${name}.txt ${rows}
            ${VELDAR_GENERATED_DIR}/${name}.cpp - ${name} ${count} ${ink}
    DEPENDS bitmap_font_gen $<TARGET_FILE:bitmap_font_gen> ${CMAKE_CURRENT_LIST_DIR}/${name}.txt
    COMMENT "Generating the ${name} table")
  list(APPEND VELDAR_SOURCES ${VELDAR_GENERATED_DIR}/${name}.cpp)
  add_custom_command(
    OUTPUT ${VELDAR_GENERATED_DIR}/rom_${name}.cpp
    COMMAND bitmap_font_gen ${CMAKE_CURRENT_LIST_DIR}/${name}.txt ${rows}
            ${VELDAR_GENERATED_DIR}/rom_${name}.cpp rom_${name} - ${count}
    DEPENDS bitmap_font_gen $<TARGET_FILE:bitmap_font_gen> ${CMAKE_CURRENT_LIST_DIR}/${name}.txt
    COMMENT "Generating the rom_${name} table")
  list(APPEND VELDAR_PC_SOURCES ${VELDAR_GENERATED_DIR}/rom_${name}.cpp)
endforeach()

add_custom_command(
  OUTPUT ${VELDAR_GENERATED_DIR}/stroke_font.cpp
  COMMAND stroke_font_gen ${CMAKE_CURRENT_LIST_DIR}/stroke_font.txt
          ${VELDAR_GENERATED_DIR}/stroke_font.cpp
  DEPENDS stroke_font_gen $<TARGET_FILE:stroke_font_gen> ${CMAKE_CURRENT_LIST_DIR}/stroke_font.txt
  COMMENT "Generating the stroke font tables")
list(APPEND VELDAR_SOURCES ${VELDAR_GENERATED_DIR}/stroke_font.cpp)

add_custom_command(
  OUTPUT ${VELDAR_GENERATED_DIR}/picture.cpp
  COMMAND picture_pack_gen ${CMAKE_CURRENT_LIST_DIR}/picture.pbm
          ${VELDAR_GENERATED_DIR}/picture.cpp
  DEPENDS picture_pack_gen $<TARGET_FILE:picture_pack_gen> ${CMAKE_CURRENT_LIST_DIR}/picture.pbm
  COMMENT "Generating the interlude's picture table")
list(APPEND VELDAR_SOURCES ${VELDAR_GENERATED_DIR}/picture.cpp)

add_custom_command(
  OUTPUT ${VELDAR_GENERATED_DIR}/exit_screen.cpp
  COMMAND exit_screen_gen ${CMAKE_CURRENT_LIST_DIR}/exit_screen.txt
          ${VELDAR_GENERATED_DIR}/exit_screen.cpp
  DEPENDS exit_screen_gen $<TARGET_FILE:exit_screen_gen> ${CMAKE_CURRENT_LIST_DIR}/exit_screen.txt
  COMMENT "Generating the exit screen table")
list(APPEND VELDAR_SOURCES ${VELDAR_GENERATED_DIR}/exit_screen.cpp)
