# Backends. vg_backend_headless: what tests and scripts use. vg_backends: all three and the
# choice among them, for the programs. A backend whose source is missing stops the
# configuration.
set(_bdir ${CMAKE_CURRENT_SOURCE_DIR}/backend)
foreach(_b headless window terminal select)
  vg_require(${_bdir}/${_b}.cpp "the display backend ${_b}")
endforeach()

add_library(vg_backend_headless STATIC ${_bdir}/headless.cpp)
target_link_libraries(vg_backend_headless PUBLIC vg_platform)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
add_library(vg_backend_window STATIC ${_bdir}/window.cpp)
target_link_libraries(vg_backend_window PUBLIC vg_platform PRIVATE PkgConfig::SDL2)

set(CURSES_NEED_WIDE TRUE)
find_package(Curses REQUIRED)
add_library(vg_backend_terminal STATIC ${_bdir}/terminal.cpp ${_bdir}/terminal_reset.cpp)
target_include_directories(vg_backend_terminal PRIVATE ${CURSES_INCLUDE_DIRS})
target_link_libraries(vg_backend_terminal PUBLIC vg_platform PRIVATE ${CURSES_LIBRARIES})

add_library(vg_backends STATIC ${_bdir}/select.cpp)
target_link_libraries(vg_backends PUBLIC vg_backend_headless vg_backend_window vg_backend_terminal)
target_compile_definitions(vg_backends PRIVATE VALVEGEAR_HAVE_WINDOW=1 VALVEGEAR_HAVE_TERMINAL=1)
