# JUCE's modules compiled once, into one static library that every deliverable, tool and test links.
find_package(JUCE CONFIG REQUIRED)

set(kwo_juce_module_targets
    juce::juce_core
    juce::juce_events
    juce::juce_data_structures
    juce::juce_graphics
    juce::juce_gui_basics
    juce::juce_gui_extra
    juce::juce_audio_basics
    juce::juce_audio_processors)

add_library(kwo_juce_modules STATIC)
target_link_libraries(kwo_juce_modules
    PRIVATE
        ${kwo_juce_module_targets}
    PUBLIC
        juce::juce_recommended_config_flags
        juce::pkgconfig_JUCE_IMG_LINUX_DEPS)

target_compile_definitions(kwo_juce_modules PUBLIC
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_STANDALONE_APPLICATION=0
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)
target_compile_options(kwo_juce_modules PRIVATE -w)

# What consumers link: JUCE's headers and settings, and the library, but none of its sources.
add_library(kwo_juce INTERFACE)
target_include_directories(kwo_juce SYSTEM INTERFACE $<TARGET_PROPERTY:kwo_juce_modules,INCLUDE_DIRECTORIES>)
target_compile_definitions(kwo_juce INTERFACE $<TARGET_PROPERTY:kwo_juce_modules,COMPILE_DEFINITIONS>)

# Another build's kwo_juce_modules archive, from the same sources and compiler, in place of
# compiling JUCE here: the thread sanitizer build instruments the project's own code only.
set(KWO_JUCE_LIBRARY "" CACHE FILEPATH "A libkwo_juce_modules.a to link instead of compiling JUCE")
if(KWO_JUCE_LIBRARY)
    set_target_properties(kwo_juce_modules PROPERTIES EXCLUDE_FROM_ALL ON)
    list(TRANSFORM kwo_juce_module_targets REPLACE "(.+)" "$<LINK_ONLY:\\1>" OUTPUT_VARIABLE module_links)
    target_link_libraries(kwo_juce INTERFACE
        "${KWO_JUCE_LIBRARY}" ${module_links} juce::juce_recommended_config_flags juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
else()
    target_link_libraries(kwo_juce INTERFACE kwo_juce_modules)
endif()

# Warnings for the project's own targets.
add_library(kwo_warnings INTERFACE)
target_compile_options(kwo_warnings INTERFACE -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion -Werror=return-type)
