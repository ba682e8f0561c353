# kwo_add_aax(<target>
#     PRODUCT_NAME <name>          e.g. "Kwo Marlis"
#     CODE <4 chars>               VST2 unique id and AAX product id
#     PROCESSOR_LIB <target>       the product's static library
#     FACTORY <source>             the product's createPluginFilter
#     CHANNELS <{in,out},...>      channel configurations, one effect variant each, in this order)
#
# Builds the bundle "<name>.aaxplugin" in build/aax, its module exporting only the ACF entry
# points of plugins/aax/KwoAax.h. The plug-in layer of plugins/aax stands where the AAX
# library and JUCE's AAX wrapper would: its entry points are compiled here with the product's
# identity, the rest of it once (kwo_aax_layer_core).
# The global property KWO_AAX_BUNDLES lists the bundle folders.

# Where the module sits in a bundle, and its file name's ending.
set(KWO_AAX_LAYER_DIR "${PROJECT_SOURCE_DIR}/plugins/aax")
if(WIN32)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(KWO_AAX_BUNDLE_BINARY_DIR "Contents/x64")
    else()
        set(KWO_AAX_BUNDLE_BINARY_DIR "Contents/Win32")
    endif()
    set(KWO_AAX_MODULE_SUFFIX ".aaxplugin")
else()
    set(KWO_AAX_BUNDLE_BINARY_DIR "Contents/${CMAKE_SYSTEM_PROCESSOR}-linux")
    set(KWO_AAX_MODULE_SUFFIX "${CMAKE_SHARED_MODULE_SUFFIX}")
endif()

# The package version 0x00MMmmpp of a "M.m.p" version text.
function(_kwo_aax_version_code version_text out)
    string(REPLACE "." ";" parts "${version_text}")
    list(GET parts 0 major)
    list(GET parts 1 minor)
    list(GET parts 2 patch)
    math(EXPR code "(${major} << 16) | (${minor} << 8) | ${patch}" OUTPUT_FORMAT HEXADECIMAL)
    set(${out} ${code} PARENT_SCOPE)
endfunction()

# The part of the layer that knows no product, compiled once. It calls the deliverable's
# createPluginFilter and the instance bookkeeping of its entry points.
add_library(kwo_aax_layer_core STATIC
    "${KWO_AAX_LAYER_DIR}/AaxClassFactory.cpp"
    "${KWO_AAX_LAYER_DIR}/AaxInstance.cpp"
    "${KWO_AAX_LAYER_DIR}/EditorWindow.cpp"
    "${KWO_AAX_LAYER_DIR}/ParameterChunk.cpp")
target_include_directories(kwo_aax_layer_core PUBLIC "${KWO_AAX_LAYER_DIR}")
target_link_libraries(kwo_aax_layer_core PUBLIC kwo_shared kwo_juce PRIVATE kwo_warnings)

# Compiles the layer's entry points into <target> with a product's identity (the deliverables
# and the layer's tests use it).
function(kwo_aax_layer target)
    cmake_parse_arguments(P "" "PRODUCT_NAME;CODE;CHANNELS" "" ${ARGN})
    kwo_plugin_identity_definitions(identity PRODUCT_NAME "${P_PRODUCT_NAME}" CODE "${P_CODE}" CHANNELS "${P_CHANNELS}")
    _kwo_aax_version_code("${KWO_VERSION_TEXT}" version_code)

    target_sources(${target} PRIVATE "${KWO_AAX_LAYER_DIR}/AaxEntryPoints.cpp")
    target_compile_definitions(${target} PRIVATE ${identity}
        JucePlugin_Build_AAX=1
        JucePlugin_VersionCode=${version_code}
        KWO_AAX_EXPORTS=1)
    target_link_libraries(${target} PRIVATE kwo_aax_layer_core kwo_warnings)
endfunction()

function(kwo_add_aax target)
    cmake_parse_arguments(P "" "PRODUCT_NAME;CODE;PROCESSOR_LIB;FACTORY;CHANNELS" "" ${ARGN})
    set(bundle "${CMAKE_BINARY_DIR}/aax/${P_PRODUCT_NAME}.aaxplugin")

    add_library(${target} MODULE "${P_FACTORY}")
    kwo_aax_layer(${target} PRODUCT_NAME "${P_PRODUCT_NAME}" CODE "${P_CODE}" CHANNELS "${P_CHANNELS}")
    target_link_libraries(${target} PRIVATE ${P_PROCESSOR_LIB})
    # Windows exports only what the layer marks for export.
    if(WIN32)
        kwo_windows_module(${target} "${P_PRODUCT_NAME}" "${P_PRODUCT_NAME}${KWO_AAX_MODULE_SUFFIX}")
    else()
        target_link_options(${target} PRIVATE
            "-Wl,--version-script=${KWO_AAX_LAYER_DIR}/aax.exports"
            -Wl,--no-undefined)
    endif()
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        SUFFIX "${KWO_AAX_MODULE_SUFFIX}"
        OUTPUT_NAME "${P_PRODUCT_NAME}"
        LIBRARY_OUTPUT_DIRECTORY "${bundle}/${KWO_AAX_BUNDLE_BINARY_DIR}")
    set_property(GLOBAL APPEND PROPERTY KWO_AAX_BUNDLES "${bundle}")
endfunction()
