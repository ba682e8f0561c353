# Compiler flags of the reliability builds (see the KWO_SANITIZE_ADDRESS and KWO_FUZZ options).
#
# The plug-in modules are shared objects linked with --no-undefined, so the sanitizer runtime is
# the shared one (-shared-libsan): a module then finds it as a library of its own, and a module
# loaded into an instrumented host shares the host's runtime.

if(KWO_SANITIZE_ADDRESS OR KWO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KWO_SANITIZE_ADDRESS and KWO_FUZZ need clang (CC=clang CXX=clang++)")
    endif()
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so
        OUTPUT_VARIABLE KWO_SANITIZER_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(KWO_SANITIZER_RUNTIME_DIR "${KWO_SANITIZER_RUNTIME}" DIRECTORY)
endif()

# The function-type check is left out: a host calls a module's C entry points and effect
# callbacks through its own SDK's declarations, which C++ sees as other types than the module's
# SDK declares, though the C calling convention is the same.
if(KWO_SANITIZE_ADDRESS)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=function -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -shared-libsan "-Wl,-rpath,${KWO_SANITIZER_RUNTIME_DIR}")
endif()

# Coverage for libFuzzer in every object, so the fuzzers are guided through JUCE's parsers and
# the plug-in modules too; only the fuzz targets link libFuzzer itself.
if(KWO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()
