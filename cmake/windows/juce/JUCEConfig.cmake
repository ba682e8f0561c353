# Debian's JUCE for the Windows cross build. Debian's own config refuses any architecture but the
# one it was built for, so this one reuses its module helpers and its native juceaide, and points
# them at a build-tree copy of the module sources with the patches of patches/juce applied.

file(GLOB _kwo_juce_cmake_dirs LIST_DIRECTORIES true "/usr/lib/*/cmake/JUCE-7.0.5")
list(GET _kwo_juce_cmake_dirs 0 _kwo_juce_cmake_dir)
if(NOT EXISTS "${_kwo_juce_cmake_dir}/JUCEUtils.cmake")
    message(FATAL_ERROR "Debian's JUCE 7.0.5 CMake helpers were not found (juce-modules-source).")
endif()

find_program(KWO_JUCEAIDE juceaide PATHS /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/juce
    ${_kwo_juce_cmake_dir}/../../juce NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
if(NOT TARGET juce::juceaide)
    add_executable(juce::juceaide IMPORTED)
    set_target_properties(juce::juceaide PROPERTIES IMPORTED_LOCATION "${KWO_JUCEAIDE}")
endif()

# The module sources, copied afresh whenever the set of patches changes.
set(_kwo_juce_source_modules /usr/share/juce/modules)
set(_kwo_juce_modules_dir "${CMAKE_BINARY_DIR}/juce-modules")
file(GLOB _kwo_juce_patches "${CMAKE_CURRENT_LIST_DIR}/../../../patches/juce/*.patch")
list(SORT _kwo_juce_patches)
set(_kwo_juce_stamp_text "")
foreach(_patch IN LISTS _kwo_juce_patches)
    file(SHA256 "${_patch}" _hash)
    string(APPEND _kwo_juce_stamp_text "${_hash}\n")
endforeach()
set(_kwo_juce_stamp "${_kwo_juce_modules_dir}/.kwo-patches")
if(EXISTS "${_kwo_juce_stamp}")
    file(READ "${_kwo_juce_stamp}" _kwo_juce_old_stamp)
endif()
if(NOT "${_kwo_juce_old_stamp}" STREQUAL "${_kwo_juce_stamp_text}")
    file(REMOVE_RECURSE "${_kwo_juce_modules_dir}")
    file(COPY "${_kwo_juce_source_modules}/" DESTINATION "${_kwo_juce_modules_dir}")
    foreach(_patch IN LISTS _kwo_juce_patches)
        execute_process(COMMAND patch -p1 --forward --quiet -i "${_patch}"
            WORKING_DIRECTORY "${_kwo_juce_modules_dir}" RESULT_VARIABLE _result)
        if(NOT _result EQUAL 0)
            message(FATAL_ERROR "JUCE patch ${_patch} does not apply")
        endif()
    endforeach()
    file(WRITE "${_kwo_juce_stamp}" "${_kwo_juce_stamp_text}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_kwo_juce_patches})

set(JUCE_MODULES_DIR "${_kwo_juce_modules_dir}" CACHE INTERNAL "The path to JUCE modules")

include("${_kwo_juce_cmake_dir}/JUCEModuleSupport.cmake")
include("${_kwo_juce_cmake_dir}/JUCEUtils.cmake")

foreach(_module IN ITEMS juce_core juce_events juce_data_structures juce_graphics juce_gui_basics
        juce_gui_extra juce_audio_basics juce_audio_processors juce_audio_plugin_client)
    if(NOT TARGET juce::${_module})
        juce_add_module("${JUCE_MODULES_DIR}/${_module}" ALIAS_NAMESPACE juce)
    endif()
endforeach()

# The image libraries that Debian's JUCE takes from the system, under the name JUCE gives them on
# Linux: libpng and libjpeg cross-built by tools/windows/deps.sh, zlib from libz-mingw-w64-dev.
if(NOT TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    find_path(KWO_PNG_INCLUDE_DIR png.h REQUIRED)
    find_path(KWO_JPEG_INCLUDE_DIR jpeglib.h REQUIRED)
    find_library(KWO_PNG_LIBRARY NAMES libpng.a REQUIRED)
    find_library(KWO_JPEG_LIBRARY NAMES libjpeg.a REQUIRED)
    find_library(KWO_ZLIB_LIBRARY NAMES libz.a REQUIRED)
    add_library(pkgconfig_JUCE_IMG_LINUX_DEPS INTERFACE)
    add_library(juce::pkgconfig_JUCE_IMG_LINUX_DEPS ALIAS pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_include_directories(pkgconfig_JUCE_IMG_LINUX_DEPS INTERFACE
        "${KWO_PNG_INCLUDE_DIR}" "${KWO_JPEG_INCLUDE_DIR}")
    target_link_libraries(pkgconfig_JUCE_IMG_LINUX_DEPS INTERFACE
        "${KWO_PNG_LIBRARY}" "${KWO_JPEG_LIBRARY}" "${KWO_ZLIB_LIBRARY}")
endif()

set(JUCE_FOUND TRUE)
