# Cross build for Windows with Debian's MinGW-w64 (posix threads). Included by the per-architecture
# toolchain files after they set KWO_MINGW_TRIPLET and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 6.1)

set(CMAKE_C_COMPILER ${KWO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KWO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KWO_MINGW_TRIPLET}-windres)

# The libraries cross-built by tools/windows/deps.sh sit beside the compiler's own.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KWO_WINDOWS_DEPS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${KWO_MINGW_TRIPLET} ${KWO_WINDOWS_DEPS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Hosts load the modules on machines without MinGW: the compiler's runtime goes inside each binary,
# so they import system DLLs only.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Release modules ship without the symbols and debug sections of the static runtime.
set(CMAKE_MODULE_LINKER_FLAGS_RELEASE_INIT "-s")

# Debian's JUCE package is found through our own config, which reuses its helpers and juceaide.
set(JUCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../windows/juce" CACHE PATH "JUCE config for the Windows cross build")
