# The graphics device's needs: the console fonts converted at build time (psf2cpp, from
# Debian's console-setup-linux PSF fonts) and libpng/zlib for the page pictures.
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)

set(VALVEGEAR_CONSOLEFONT_DIR "/usr/share/consolefonts" CACHE PATH "Folder of the PSF console fonts")
set(_cf ${VALVEGEAR_CONSOLEFONT_DIR})
# First the font that serves, then fallbacks for the characters it lacks.
set(_font8 ${_cf}/Uni2-VGA8.psf.gz ${_cf}/FullGreek-VGA8.psf.gz ${_cf}/Uni2-VGA16.psf.gz ${_cf}/FullGreek-VGA16.psf.gz)
set(_font16 ${_cf}/FullGreek-VGA16.psf.gz ${_cf}/Uni2-VGA16.psf.gz ${_cf}/Uni1-VGA16.psf.gz ${_cf}/Lat15-VGA16.psf.gz)
foreach(f ${_font8} ${_font16})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "Console font ${f} not found (install console-setup-linux)")
  endif()
endforeach()

add_executable(vg_psf2cpp ${CMAKE_CURRENT_SOURCE_DIR}/tools/psf2cpp.cpp)
target_link_libraries(vg_psf2cpp PRIVATE ZLIB::ZLIB)

set(_fontcpp ${CMAKE_CURRENT_BINARY_DIR}/generated/console_fonts.cpp)
add_custom_command(
  OUTPUT ${_fontcpp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND vg_psf2cpp ${_fontcpp} kGlyph8x8 8 ${_font8} kGlyph8x16 16 ${_font16}
  DEPENDS vg_psf2cpp ${_font8} ${_font16}
  COMMENT "Converting console fonts"
  VERBATIM)

target_sources(vg_platform PRIVATE ${_fontcpp})
target_link_libraries(vg_platform PUBLIC PNG::PNG ZLIB::ZLIB)

# The platform tests run the demonstration program on the real displays.
function(_vg_device_test_deps)
  if(TARGET test_platform AND TARGET tprog_demo)
    add_dependencies(test_platform tprog_demo)
    target_link_libraries(test_platform PRIVATE ${CMAKE_DL_LIBS} util)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _vg_device_test_deps)
