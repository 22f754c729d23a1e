# How everything is compiled: the language, the warnings and what keeps a build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(UNITY_BY_FOLDER "Compile each folder as one unit: a far quicker clean build" OFF)

# Records with defaults are initialised in part on purpose. Fused multiply-adds would make a play differ by machine.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-psabi -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside the standard library's strings and optionals when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overread
                        -Wno-stringop-overflow)
    # A unity build includes each source file, so g++ takes its file-local types for a header's.
    if(UNITY_BY_FOLDER)
        add_compile_options(-Wno-subobject-linkage)
    endif()
endif()

set(SANITIZERS "" CACHE STRING "What to pass to -fsanitize, such as address,undefined")
if(SANITIZERS)
    add_compile_options(-fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to the C++ sources in and below the given folders.
function(glob_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

set(standard_headers <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/vec3.hpp>)

function(use_precompiled_headers)
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} PRIVATE ${standard_headers})
    endforeach()
endfunction()

# A folder's headers are then instantiated once instead of once a file. In return, the file-local names of one
# folder must differ from each other.
function(compile_by_folder)
    foreach(target IN LISTS ARGN)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ${UNITY_BY_FOLDER} UNITY_BUILD_MODE GROUP)
        get_target_property(sources ${target} SOURCES)
        foreach(source IN LISTS sources)
            cmake_path(ABSOLUTE_PATH source)
            cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
            cmake_path(GET folder PARENT_PATH folder)
            string(MAKE_C_IDENTIFIER ${folder} group)
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endforeach()
    endforeach()
endfunction()
