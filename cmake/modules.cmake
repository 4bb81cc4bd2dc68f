# vg_require(PATH WHAT): stops the configuration, naming WHAT, when PATH is not there.
function(vg_require path what)
  if(NOT EXISTS ${path})
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${path})
    message(FATAL_ERROR "${what} is missing: ${_rel} is not there")
  endif()
endfunction()

# vg_module(NAME DIR [DEPS ...]): a static library of every .cpp in DIR (not recursive). A
# folder without a source stops the configuration.
function(vg_module name dir)
  vg_require(${dir} "the module ${name}")
  file(GLOB _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _srcs)
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${dir})
    message(FATAL_ERROR "the module ${name} is missing: ${_rel} holds no source")
  endif()
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# vg_test(NAME DIR DEPS...): one GoogleTest binary of every .cpp in tests/DIR, each of its test
# cases a ctest entry of its own (NAME.Suite.Case), run in a temporary folder of its own
# (tests/support/own-tmpdir.sh) so that cases run side by side share no file. The cases are
# listed when the binary is built. A case of a table (TEST_P) is named by its suite, its test and
# the row's own name (test_gears.Models/Conformance.TableIsComplete/rux1), without the printed
# value of the row, so that a name stays the same from build to build.
include(GoogleTest)
function(vg_test name dir)
  file(GLOB _srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT _srcs)
    message(FATAL_ERROR "the test suite ${name} is missing: tests/${dir} holds no source")
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VALVEGEAR_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/${dir}/data"
    VALVEGEAR_BUILD_DIR="${CMAKE_BINARY_DIR}")
  # The emulator is the launcher of every case and of the listing; it also gives them their
  # environment (a list in the PROPERTIES of gtest_discover_tests would be split up).
  set(_launcher ${CMAKE_SOURCE_DIR}/tests/support/own-tmpdir.sh
      env VALVEGEAR_DISPLAY=headless ASAN_OPTIONS=detect_leaks=0)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${_launcher}")
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# vg_program_list(CODES NAMES): the exit codes and names of the suite's simulators, in the
# order of programs/list.txt (lines CODE NAME GEAR..., # comments). A line of another form, a
# code outside 1 to 11 or one that comes twice stops the configuration, so that nothing but
# a code and a plain lower-case name is ever taken from the list. An edit of the list
# configures again.
function(vg_program_list codes_var names_var)
  set(_list ${CMAKE_SOURCE_DIR}/programs/list.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_list})
  file(STRINGS ${_list} _lines)
  set(_codes "")
  set(_names "")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^[ \t]*(#.*)?$")
      continue()
    endif()
    if(NOT _line MATCHES "^([1-9][0-9]?)[ \t]+([a-z][a-z0-9]*)([ \t]|$)")
      message(FATAL_ERROR "programs/list.txt: not CODE NAME GEAR...: \"${_line}\"")
    endif()
    if(CMAKE_MATCH_1 GREATER 11 OR CMAKE_MATCH_1 IN_LIST _codes)
      message(FATAL_ERROR "programs/list.txt: the code ${CMAKE_MATCH_1} (${CMAKE_MATCH_2}) is not one of 1 to 11 or comes twice")
    endif()
    list(APPEND _codes ${CMAKE_MATCH_1})
    list(APPEND _names ${CMAKE_MATCH_2})
  endforeach()
  set(${codes_var} ${_codes} PARENT_SCOPE)
  set(${names_var} ${_names} PARENT_SCOPE)
endfunction()

# vg_linked_sources(OUT TARGET...): the sources (paths from the source root) of every static
# library the targets link with, directly or through another.
function(vg_linked_sources out)
  set(_libs "")
  set(_todo ${ARGN})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(NOT TARGET ${_t} OR _t IN_LIST _libs)
      continue()
    endif()
    list(APPEND _libs ${_t})
    get_target_property(_linked ${_t} LINK_LIBRARIES)
    if(_linked)
      list(APPEND _todo ${_linked})
    endif()
  endwhile()
  set(_sources "")
  foreach(_t ${_libs})
    get_target_property(_type ${_t} TYPE)
    if(NOT _type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    get_target_property(_srcs ${_t} SOURCES)
    get_target_property(_dir ${_t} SOURCE_DIR)
    foreach(_src ${_srcs})
      cmake_path(ABSOLUTE_PATH _src BASE_DIRECTORY ${_dir})
      file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${_src})
      list(APPEND _sources ${_rel})
    endforeach()
  endforeach()
  set(${out} ${_sources} PARENT_SCOPE)
endfunction()
