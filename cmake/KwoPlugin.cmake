# kwo_add_vst2(<target>
#     PRODUCT_NAME <name>          e.g. "Kwo Marlis"
#     CODE <4 chars>               VST2 unique id and AAX product id
#     PROCESSOR_LIB <target>       the product's static library
#     FACTORY <source>             the product's createPluginFilter
#     CHANNELS <{in,out},...>      channel configurations in the order the host is offered them
#     [FOR_TESTS EXPORTS <file>])  a module for tests: named after the target, built in the
#                                  current folder, kept out of the deliverables' list, exporting
#                                  what the linker version script <file> lists
#
# Builds "<name>.so" exporting VSTPluginMain and main. Only JUCE's VST2 wrapper is compiled
# here, with the product's identity and the project's declaration of the VST 2.4 interface; the
# rest of JUCE comes from kwo_juce.

set(KWO_PLUGIN_CLIENT_DIR "${JUCE_MODULES_DIR}/juce_audio_plugin_client")
if(WIN32)
    include("${CMAKE_CURRENT_LIST_DIR}/windows/WindowsModule.cmake")
endif()

function(_kwo_char_code code out)
    string(LENGTH "${code}" len)
    set(value 0)
    math(EXPR last "${len} - 1")
    foreach(i RANGE 0 ${last})
        string(SUBSTRING "${code}" ${i} 1 ch)
        string(HEX "${ch}" hex)
        math(EXPR value "(${value} << 8) | 0x${hex}")
    endforeach()
    math(EXPR value "${value}" OUTPUT_FORMAT HEXADECIMAL)
    set(${out} ${value} PARENT_SCOPE)
endfunction()

function(kwo_plugin_identity_definitions out)
    cmake_parse_arguments(P "" "PRODUCT_NAME;CODE;CHANNELS" "" ${ARGN})
    _kwo_char_code("${P_CODE}" plugin_code)
    _kwo_char_code("${KWO_AAX_MANUFACTURER_CODE}" manufacturer_code)
    string(TOLOWER "${P_PRODUCT_NAME}" lower_name)
    string(REPLACE " " "" lower_name "${lower_name}")
    set(${out}
        JucePlugin_Name="${P_PRODUCT_NAME}"
        JucePlugin_Desc="${P_PRODUCT_NAME}"
        JucePlugin_Manufacturer="${KWO_MAKER_DOMAIN}"
        JucePlugin_ManufacturerWebsite="${KWO_MAKER_DOMAIN}"
        JucePlugin_ManufacturerEmail=""
        JucePlugin_ManufacturerCode=${manufacturer_code}
        JucePlugin_PluginCode=${plugin_code}
        JucePlugin_VSTUniqueID=JucePlugin_PluginCode
        JucePlugin_IsSynth=0
        JucePlugin_WantsMidiInput=0
        JucePlugin_ProducesMidiOutput=0
        JucePlugin_IsMidiEffect=0
        JucePlugin_EditorRequiresKeyboardFocus=0
        JucePlugin_Version=${KWO_VERSION_TEXT}
        JucePlugin_VersionString="${KWO_VERSION_TEXT}"
        JucePlugin_VSTCategory=kPlugCategEffect
        JucePlugin_Vst3Category="Fx"
        JucePlugin_AAXIdentifier=${KWO_MAKER_REVERSE_DOMAIN}.plugins.${lower_name}
        JucePlugin_AAXManufacturerCode=JucePlugin_ManufacturerCode
        JucePlugin_AAXProductId=JucePlugin_PluginCode
        JucePlugin_AAXManufacturerName="${KWO_MAKER_NAME}"
        JucePlugin_AAXCategory=0
        JucePlugin_AAXDisableBypass=0
        JucePlugin_AAXDisableMultiMono=0
        JucePlugin_Enable_ARA=0
        "JucePlugin_PreferredChannelConfigurations=${P_CHANNELS}"
        PARENT_SCOPE)
endfunction()

function(kwo_add_vst2 target)
    cmake_parse_arguments(P "FOR_TESTS" "PRODUCT_NAME;CODE;PROCESSOR_LIB;FACTORY;CHANNELS;EXPORTS" "" ${ARGN})
    if(NOT P_EXPORTS)
        set(P_EXPORTS "${PROJECT_SOURCE_DIR}/plugins/vst2.exports")
    endif()
    kwo_plugin_identity_definitions(identity PRODUCT_NAME "${P_PRODUCT_NAME}" CODE "${P_CODE}" CHANNELS "${P_CHANNELS}")

    add_library(${target} MODULE
        "${PROJECT_SOURCE_DIR}/plugins/vst2/Vst2Wrapper.cpp"
        "${KWO_PLUGIN_CLIENT_DIR}/juce_audio_plugin_client_utils.cpp"
        "${P_FACTORY}")
    target_include_directories(${target} BEFORE PRIVATE "${PROJECT_SOURCE_DIR}/plugins/vst2/interface")
    target_link_libraries(${target} PRIVATE ${P_PROCESSOR_LIB} kwo_juce)
    # VST2 hosts read the effect and vendor versions as the plain number 200.
    target_compile_definitions(${target} PRIVATE ${identity}
        JucePlugin_Build_VST=1
        JucePlugin_VersionCode=200
        JUCE_VST_RETURN_HEX_VERSION_NUMBER_DIRECTLY=1)
    target_compile_options(${target} PRIVATE -w)
    if(WIN32)
        kwo_windows_module(${target} "${P_PRODUCT_NAME}" "${P_PRODUCT_NAME}.dll" DEF "${KWO_WINDOWS_DIR}/vst2.def")
    else()
        target_link_options(${target} PRIVATE
            "-Wl,--version-script=${P_EXPORTS}"
            -Wl,--no-undefined)
    endif()
    set_property(TARGET ${target} PROPERTY PREFIX "")
    if(P_FOR_TESTS)
        return()
    endif()
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME "${P_PRODUCT_NAME}"
        LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/vst2")
    set_property(TARGET ${target} PROPERTY KWO_PRODUCT_NAME "${P_PRODUCT_NAME}")
    set_property(GLOBAL APPEND PROPERTY KWO_VST2_TARGETS ${target})
endfunction()
