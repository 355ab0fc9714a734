# One precompiled header, of the libraries that nearly every file reads, serves all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <fmt/printf.h> <nlohmann/json.hpp>)

function(zizovu_sanitizer_options target)
    if(ZIZOVU_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
    endif()
endfunction()

function(zizovu_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB own_targets ${folder}/*/CMakeLists.txt)
    foreach(listing ${own_targets})
        cmake_path(GET listing PARENT_PATH subfolder)
        file(GLOB_RECURSE theirs ${subfolder}/*.cpp)
        list(REMOVE_ITEM sources ${theirs})
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# zizovu_library(<name> <libraries>...): every source file in and below this folder, but main.cpp and those of a
# subfolder with a CMakeLists.txt of its own.
function(zizovu_library name)
    add_library(${name} STATIC)
    zizovu_sources(${name} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# zizovu_program(<name> <libraries>...): this folder's main.cpp.
function(zizovu_program name)
    add_executable(${name} main.cpp)
    zizovu_sanitizer_options(${name})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# zizovu_tests(<folder> <libraries>...): the tests in and below that folder, as the program <folder>_tests.
function(zizovu_tests folder)
    string(REPLACE "/" "_" name ${folder}_tests)
    add_executable(${name})
    zizovu_sanitizer_options(${name})
    zizovu_sources(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 900)
endfunction()

# zizovu_optimize(<target>): for code that tests and tools run by the million frames, in a debug build as well.
function(zizovu_optimize target)
    if(NOT ZIZOVU_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        target_compile_options(${target} PRIVATE -O2)
        set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    endif()
endfunction()
