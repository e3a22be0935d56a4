# SPDX-License-Identifier: GPL-3.0-or-later
# One INTERFACE target carries the warnings and sanitizer flags for every target of the
# project, so no flag is ever appended to the global CMAKE_CXX_FLAGS.
add_library(larkwell_options INTERFACE)
add_library(larkwell::options ALIAS larkwell_options)
target_compile_options(larkwell_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                                                  -Wnon-virtual-dtor -Wold-style-cast)
if(LARKWELL_WERROR)
    target_compile_options(larkwell_options INTERFACE -Werror)
endif()
if(LARKWELL_SANITIZE)
    target_compile_options(larkwell_options INTERFACE -fsanitize=address,undefined
                                                      -fno-sanitize-recover=undefined
                                                      -fno-omit-frame-pointer)
    target_link_options(larkwell_options INTERFACE -fsanitize=address,undefined)
endif()

# The core's arithmetic is where silent narrowing hurts.
add_library(larkwell_core_options INTERFACE)
target_link_libraries(larkwell_core_options INTERFACE larkwell_options)
target_compile_options(larkwell_core_options INTERFACE -Wconversion -Wsign-conversion)

# larkwell_add_gtest(NAME SOURCES... LIBS ...): one GoogleTest executable registered with CTest.
function(larkwell_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} larkwell_test_support GTest::gtest_main
                                          larkwell_options)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS core)
endfunction()
