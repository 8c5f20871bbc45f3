# vgk_register_control_library(<target>): after the control library <target> is built, writes its
# classes into the build tree's registry folder ${VGK_REGISTRY_DIR} with the registrar vgkregsvr,
# so that tests and programs run from the build tree find them by class id and ProgID.
function(vgk_register_control_library target)
    add_dependencies(${target} vgkregsvr)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND $<TARGET_FILE:vgkregsvr> --registry ${VGK_REGISTRY_DIR} $<TARGET_FILE:${target}>
        COMMENT "Registering ${target} in ${VGK_REGISTRY_DIR}"
        VERBATIM)
endfunction()
