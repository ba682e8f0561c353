# JUCE's modules compiled once, into one static library that every deliverable, tool and test links.
find_package(JUCE CONFIG REQUIRED)

add_library(kwo_juce STATIC)
target_link_libraries(kwo_juce
    PRIVATE
        juce::juce_core
        juce::juce_events
        juce::juce_data_structures
        juce::juce_graphics
        juce::juce_gui_basics
        juce::juce_gui_extra
        juce::juce_audio_basics
        juce::juce_audio_processors
    PUBLIC
        juce::juce_recommended_config_flags
        juce::pkgconfig_JUCE_IMG_LINUX_DEPS)

target_compile_definitions(kwo_juce PUBLIC
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_STANDALONE_APPLICATION=0
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)

# Consumers see JUCE's headers and settings but compile none of its sources.
target_include_directories(kwo_juce SYSTEM INTERFACE $<TARGET_PROPERTY:kwo_juce,INCLUDE_DIRECTORIES>)
target_compile_definitions(kwo_juce INTERFACE $<TARGET_PROPERTY:kwo_juce,COMPILE_DEFINITIONS>)
target_compile_options(kwo_juce PRIVATE -w)

# Warnings for the project's own targets.
add_library(kwo_warnings INTERFACE)
target_compile_options(kwo_warnings INTERFACE -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion -Werror=return-type)
