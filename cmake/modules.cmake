# vg_module(NAME DIR [DEPS ...]): a static library of every .cpp in DIR (not recursive).
# A module whose folder holds no source yet becomes an interface library, so the tree
# always configures while modules are being written.
function(vg_module name dir)
  file(GLOB _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    if(ARGN)
      target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    if(ARGN)
      target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
  endif()
endfunction()

# vg_test(NAME DIR DEPS...): one GoogleTest binary of every .cpp in tests/DIR.
function(vg_test name dir)
  file(GLOB _srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(_srcs)
    add_executable(${name} ${_srcs})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
      VALVEGEAR_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/${dir}/data"
      VALVEGEAR_BUILD_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "VALVEGEAR_DISPLAY=headless;ASAN_OPTIONS=detect_leaks=0")
  endif()
endfunction()
