# Windows specifics of a plug-in module: the entry points it exports and its version resource.
# The compiler's runtime is linked in statically by the MinGW toolchain files.

set(KWO_WINDOWS_DIR "${CMAKE_CURRENT_LIST_DIR}")

# kwo_windows_module(<target> <product name> <module file name> [DEF <module-definition file>])
function(kwo_windows_module target product_name file_name)
    cmake_parse_arguments(W "" "DEF" "" ${ARGN})
    set(KWO_RC_PRODUCT_NAME "${product_name}")
    set(KWO_RC_FILE_NAME "${file_name}")
    string(REPLACE "." "," KWO_RC_VERSION_COMMAS "${KWO_VERSION_TEXT}.0")
    set(rc_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc")
    configure_file("${KWO_WINDOWS_DIR}/VersionInfo.rc.in" "${rc_file}" @ONLY)
    target_sources(${target} PRIVATE "${rc_file}")
    if(W_DEF)
        target_sources(${target} PRIVATE "${W_DEF}")
    endif()
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
endfunction()
