include(${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/UnityBuild.cmake)

# Common compile settings for every target of the project. Its sources reuse the common headers
# that PRECOMPILED_HEADERS_FROM compiled (gw_platform unless told): every target of one preset has
# the same flags, so one copy serves them all.
function(gw_target_defaults target)
    cmake_parse_arguments(ARG "" "PRECOMPILED_HEADERS_FROM" "" ${ARGN})
    if(NOT ARG_PRECOMPILED_HEADERS_FROM)
        set(ARG_PRECOMPILED_HEADERS_FROM gw_platform)
    endif()
    if(NOT target STREQUAL ARG_PRECOMPILED_HEADERS_FROM)
        target_precompile_headers(${target} REUSE_FROM ${ARG_PRECOMPILED_HEADERS_FROM})
    endif()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                             -Wno-missing-field-initializers
                                             $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
                                             $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>)
    if(GW_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(GW_DEVELOPMENT_BUILD)
        target_compile_definitions(${target} PRIVATE GW_DEVELOPMENT_BUILD=1)
    endif()
endfunction()

if(GW_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang (libFuzzer): use the fuzz preset")
    endif()
    # Coverage for libFuzzer in every library the targets link.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(GW_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every test program links the whole game with its debug info: compressed, the debug build is
# a fraction of the size on disk.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-gz)
    add_link_options(-gz)
endif()

# lld links the test programs in a fifth of ld.bfd's time; without it the default linker serves.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld GW_HAVE_LLD)
if(GW_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()
