# How every source file of the project is compiled, and the functions that turn folders into targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-add is off so that a seed gives the same run on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-Wl,--as-needed)
link_libraries(fmt)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One precompiled header of third-party code serves all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <limits> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <typeinfo> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(find_sources result)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_source_library(NAME FOLDER...). A folder named "module" is loaded at run time and has a target of its own.
function(add_source_library name)
    find_sources(sources ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/module/[^/]+$")
    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# add_source_program(NAME FOLDERS FOLDER... LINK LIBRARY...)
function(add_source_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINK")
    find_sources(sources ${arg_FOLDERS})
    if(sources)
        add_executable(${name} ${sources})
        add_dependencies(${name} music movie_decoder)  # loaded at run time
        target_link_libraries(${name} PRIVATE ${arg_LINK})
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()
