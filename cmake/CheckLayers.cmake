# Run by the build (cmake -P): refuses an include that goes against the layering.
#
#   -DSOURCE_DIR=<source tree> -DLAYERS=<platform folders, lowest first> -DSTAMP=<file>
#
# 1. A file in platform/<folder>/ includes "platform/<other>/..." only for its own folder or a
#    folder below it in LAYERS.
# 2. No production file (anything outside a tests/ folder, bench/ and fuzz/) includes a header of
#    a tests/ folder.
# On success the stamp file is written; otherwise the build stops with every offending line.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" LAYERS "${LAYERS}")
set(problems "")

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.cpp)
foreach(file ${files})
    if(file MATCHES "^build" OR file MATCHES "^\\.")
        continue()
    endif()
    set(production TRUE)
    if(file MATCHES "(^|/)tests/" OR file MATCHES "^(bench|fuzz)/")
        set(production FALSE)
    endif()
    set(layer "")
    if(file MATCHES "^platform/([a-z_]+)/")
        set(layer ${CMAKE_MATCH_1})
    endif()
    if(layer STREQUAL "tests")
        set(layer "")
    elseif(NOT layer STREQUAL "")
        list(FIND LAYERS ${layer} rank)
        if(rank LESS 0)
            string(APPEND problems "  ${file}: platform/${layer} is not in the layer list\n")
            continue()
        endif()
    endif()
    if(NOT production AND layer STREQUAL "")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" target "${line}")
        if(production AND target MATCHES "(^|/)tests/")
            string(APPEND problems "  ${file}: includes the test header \"${target}\"\n")
        endif()
        if(NOT layer STREQUAL "" AND target MATCHES "^platform/([a-z_]+)/")
            set(other ${CMAKE_MATCH_1})
            list(FIND LAYERS ${other} other_rank)
            if(other_rank GREATER rank OR other_rank LESS 0)
                string(APPEND problems
                       "  ${file}: platform/${layer} includes \"${target}\" of a higher layer\n")
            endif()
        endif()
    endforeach()
endforeach()

if(NOT problems STREQUAL "")
    string(REPLACE ";" " < " order "${LAYERS}")
    message(FATAL_ERROR "Include layering broken (platform layers, lowest first: ${order}; "
                        "production code includes no tests/ header):\n${problems}")
endif()
file(WRITE ${STAMP} "ok\n")
