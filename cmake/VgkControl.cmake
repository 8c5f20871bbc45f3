# Build functions of the control libraries.

# vgk_control_library(<target> SOURCES ... [LIBS ...]): a control library with the shared code built
# in. The shared code keeps per-library, per-thread state, so its symbols stay private to each
# library: only what a source marks VGK_LIBRARY_EXPORT (the library entry points) is exported.
function(vgk_control_library name)
    cmake_parse_arguments(C "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} SHARED ${C_SOURCES})
    target_link_libraries(${name} PUBLIC vgkplatform PRIVATE vgkshared ${C_LIBS})
    target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
    # clang leaves the sanitizer runtime to the program, so a sanitized clang library has
    # undefined runtime symbols by design.
    if(NOT (VGK_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# vgk_add_control(<Name> CORE <core target> [CORE_LIBS ...] [ENGINE_PROBE])
#
# Called from the control's folder, which holds library.cpp (the entry points), the other sources
# of the control and tests/*_tests.cpp. Makes:
#   <core>            static library of every *.cpp of the folder except library.cpp, linked
#                     with CORE_LIBS; the control library and the tests build it in
#   vgk<Name>         lib/libvgk<Name>.so: library.cpp, the core and the shared code, registered
#                     into the product registry and the test registry after each build
#   <name>_<stem>     one test executable per tests/<stem>.cpp, linked with the core, built after
#                     the control library, whose path it gets as VGK_<NAME>_LIBRARY
#   vgk<Name>Probe    with ENGINE_PROBE and tests on: the same library plus the exported engine
#                     probe of shared/tests/probe/engine_probe.cpp, for tests that watch the library's
#                     own drawing-engine record (path in VGK_<NAME>_PROBE_LIBRARY); never registered
function(vgk_add_control Name)
    cmake_parse_arguments(C "ENGINE_PROBE" "CORE" "CORE_LIBS" ${ARGN})
    if(NOT C_CORE)
        message(FATAL_ERROR "vgk_add_control(${Name}): CORE <target> is required")
    endif()
    string(TOLOWER ${Name} lower)
    string(TOUPPER ${Name} upper)
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    set(library vgk${Name})

    file(GLOB core_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER core_sources EXCLUDE REGEX "/library\\.cpp$")
    add_library(${C_CORE} STATIC ${core_sources})
    target_link_libraries(${C_CORE} PUBLIC ${C_CORE_LIBS} vgkplatform vgkshared)
    set_target_properties(${C_CORE} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

    vgk_control_library(${library} SOURCES ${dir}/library.cpp LIBS ${C_CORE} ${C_CORE_LIBS})
    vgk_register_control_library(${library})

    if(NOT VGK_TESTS)
        return()
    endif()
    if(C_ENGINE_PROBE)
        vgk_control_library(${library}Probe
            SOURCES ${dir}/library.cpp ${CMAKE_SOURCE_DIR}/shared/tests/probe/engine_probe.cpp
            LIBS ${C_CORE} ${C_CORE_LIBS})
    endif()
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*_tests.cpp)
    foreach(source ${tests})
        get_filename_component(stem ${source} NAME_WE)
        set(test ${lower}_${stem})
        vgk_add_test(${test} SOURCES ${source} LIBS ${C_CORE} ${C_CORE_LIBS} ${CMAKE_DL_LIBS})
        add_dependencies(${test} ${library})
        target_compile_definitions(${test} PRIVATE VGK_${upper}_LIBRARY="$<TARGET_FILE:${library}>")
        if(C_ENGINE_PROBE)
            add_dependencies(${test} ${library}Probe)
            target_compile_definitions(${test} PRIVATE
                VGK_${upper}_PROBE_LIBRARY="$<TARGET_FILE:${library}Probe>")
        endif()
    endforeach()
endfunction()
