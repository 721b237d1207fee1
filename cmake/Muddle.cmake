# Helpers that keep each folder's CMakeLists.txt to a line or two.

set(MUDDLE_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# The browser's JavaScript calls (EM_ASM) name their arguments $0, $1, ...
if(EMSCRIPTEN)
  list(APPEND MUDDLE_WARNINGS -Wno-dollar-in-identifier-extension -Wno-gnu-zero-variadic-macro-arguments
                              -Wno-deprecated-experimental-coroutine)
endif()
# GCC 12 at -O3 reports overlapping copies inside std::string's own code ("." + text, text = "0")
# that cannot happen; the warning stays on for the unoptimised builds, which the tests run.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND MUDDLE_WARNINGS $<$<CONFIG:Release>:-Wno-restrict>)
endif()

# muddle_library(NAME [DEPS target...])
# Builds every .cpp in the calling folder into a static library NAME. Headers are included
# from the project root: #include "engine/core/SceneObject.h".
function(muddle_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp)
  # The browser's side of the platform seam lives in web/ folders, built only for the browser.
  # A web/NAME.cpp stands in for the folder's NAME.cpp there.
  if(EMSCRIPTEN)
    file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/web/*.cpp)
    list(APPEND sources ${web_sources})
    foreach(web_source IN LISTS sources)
      if(web_source MATCHES "/web/([^/]*\\.cpp)$")
        get_filename_component(web_folder ${web_source} DIRECTORY)
        get_filename_component(web_parent ${web_folder} DIRECTORY)
        list(REMOVE_ITEM sources ${web_parent}/${CMAKE_MATCH_1})
      endif()
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "/web/[^/]*\\.cpp$")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${MUDDLE_WARNINGS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# muddle_tests(NAME [DEPS target...])
# Builds every .cpp in the calling tests folder into one GoogleTest program NAME and registers
# its cases with ctest.
function(muddle_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${MUDDLE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "MUDDLE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# muddle_benchmark(NAME SOURCES... [DEPS target...])
function(muddle_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${MUDDLE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
