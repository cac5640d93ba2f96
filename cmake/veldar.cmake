# What the native build and the page's build share: the language, the warnings, the sources of the
# emulated PC and of the game, the seam between them, and the front ends' part that needs neither
# SDL nor a browser. The includer sets VELDAR_ROOT to the top of the tree first.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra)
# Warnings stop the build only when asked (./test asks), so a user's compiler never does.
option(VELDAR_WERROR "Turn warnings into errors" OFF)
if(VELDAR_WERROR)
  add_compile_options(-Werror)
endif()

# The game sees only the program's side of the emulated PC: its include root holds the game's own
# folders and, of pc/, just pc.h and the EGA/VGA register names, so a game file that reaches past
# the seam does not compile.
set(VELDAR_SEAM_DIR ${CMAKE_BINARY_DIR}/seam)
file(MAKE_DIRECTORY ${VELDAR_SEAM_DIR}/pc)
foreach(dir board human program ai table screens gfx input data)
  file(CREATE_LINK ${VELDAR_ROOT}/${dir} ${VELDAR_SEAM_DIR}/${dir} SYMBOLIC)
endforeach()
foreach(header pc.h ega_registers.h)
  file(CREATE_LINK ${VELDAR_ROOT}/pc/${header} ${VELDAR_SEAM_DIR}/pc/${header} SYMBOLIC)
endforeach()

file(GLOB VELDAR_PC_SOURCES CONFIGURE_DEPENDS ${VELDAR_ROOT}/pc/*.cpp)
file(GLOB_RECURSE VELDAR_SOURCES CONFIGURE_DEPENDS
  ${VELDAR_ROOT}/board/*.cpp ${VELDAR_ROOT}/human/*.cpp ${VELDAR_ROOT}/program/*.cpp
  ${VELDAR_ROOT}/ai/*.cpp ${VELDAR_ROOT}/table/*.cpp
  ${VELDAR_ROOT}/screens/*.cpp ${VELDAR_ROOT}/gfx/*.cpp ${VELDAR_ROOT}/input/*.cpp
  ${VELDAR_ROOT}/data/*.cpp)
# Tables generated from the readable data files are added to both here.
include(${VELDAR_ROOT}/data/generated.cmake)

# The emulated PC, a library of its own.
add_library(veldar_pc STATIC ${VELDAR_PC_SOURCES})
target_include_directories(veldar_pc PRIVATE ${VELDAR_ROOT} INTERFACE ${VELDAR_SEAM_DIR})
if(NOT EMSCRIPTEN)
  find_package(Threads REQUIRED)
  target_link_libraries(veldar_pc PUBLIC Threads::Threads)
endif()

# The machine's side, for the front ends, the tests and the benchmarks: power-on, the host, the
# picture.
add_library(veldar_machine INTERFACE)
target_include_directories(veldar_machine INTERFACE ${VELDAR_ROOT})
target_link_libraries(veldar_machine INTERFACE veldar_pc)

# The game itself: one library that the program, the tests and the benchmarks link.
add_library(veldar_system STATIC ${VELDAR_SOURCES})
target_include_directories(veldar_system PUBLIC ${VELDAR_SEAM_DIR} ${VELDAR_GENERATED_DIR})
target_link_libraries(veldar_system PUBLIC veldar_pc)
# The player waits while the computer searches: the search is optimised fully in every build
# that is optimised at all (its plies inlined into one another, its loops unrolled). Flags from
# outside (CXXFLAGS, as a distribution gives them) that choose a level hold, -O0 among them: the
# -O3 would come after them.
if(NOT CMAKE_CXX_FLAGS MATCHES "(^| )-O")
  set_source_files_properties(${VELDAR_ROOT}/ai/search.cpp ${VELDAR_ROOT}/ai/search_v3.cpp
    ${VELDAR_ROOT}/ai/noise.cpp PROPERTIES
    COMPILE_OPTIONS "$<$<NOT:$<CONFIG:Debug>>:-O3>")
endif()

# Of the front ends, what the window and the page both use: the run of the program, the scripted
# runner, the path of the host's input, the host keyboard's keys and the picture's place in a
# window. Each front end brings its own png_write.
set(VELDAR_FRONT_SOURCES ${VELDAR_ROOT}/front/front_run.cpp ${VELDAR_ROOT}/script/script_host.cpp
  ${VELDAR_ROOT}/script/script_host_parse.cpp ${VELDAR_ROOT}/front/host_input.cpp
  ${VELDAR_ROOT}/front/host_keys.cpp ${VELDAR_ROOT}/front/window_layout.cpp)
# The files a run writes, made whole or not at all; the PNG writer uses it too.
add_library(veldar_output STATIC ${VELDAR_ROOT}/script/output_file.cpp)
target_include_directories(veldar_output PUBLIC ${VELDAR_ROOT})
add_library(veldar_front STATIC ${VELDAR_FRONT_SOURCES})
target_link_libraries(veldar_front PUBLIC veldar_machine veldar_system veldar_output)
