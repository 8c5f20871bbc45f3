# vgk_register_control_library(<target> [TEST_ONLY]): after the control library <target> is built,
# writes its classes with the registrar vgkregsvr into the build tree's registries, so that
# programs and tests run from the build tree find them by class id and ProgID:
#   ${VGK_REGISTRY_DIR}       the product registry (<build>/registry): the shipped control libraries
#   ${VGK_TEST_REGISTRY_DIR}  the registry of the tests (<build>/test-registry, $VGK_REGISTRY of
#                             every test): the shipped libraries and the test-only ones
# A TEST_ONLY library goes into the test registry alone.
function(vgk_register_control_library target)
    cmake_parse_arguments(R "TEST_ONLY" "" "" ${ARGN})
    add_dependencies(${target} vgkregsvr)
    set(folders ${VGK_TEST_REGISTRY_DIR})
    if(NOT R_TEST_ONLY)
        list(PREPEND folders ${VGK_REGISTRY_DIR})
    endif()
    foreach(folder ${folders})
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND $<TARGET_FILE:vgkregsvr> --registry ${folder} $<TARGET_FILE:${target}>
            COMMENT "Registering ${target} in ${folder}"
            VERBATIM)
    endforeach()
endfunction()
