#!/usr/bin/env bash
# Cross-builds the Windows deliverables with MinGW-w64: for each architecture asked for
# (default i686, the deliverables' own), "<product>.dll" VST2 modules in build-win32/vst2 (or
# build-win64/vst2), the AAX bundles and the Windows test host.
#   tools/windows/build.sh [i686] [x86_64]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
archs=("$@")
((${#archs[@]})) || archs=(i686)

"$root/tools/windows/install.sh"

for arch in "${archs[@]}"; do
    case "$arch" in
        i686)   build="${KWO_WIN32_BUILD_DIR:-$root/build-win32}" ;;
        x86_64) build="${KWO_WIN64_BUILD_DIR:-$root/build-win64}" ;;
        *) echo "unknown architecture $arch (i686 or x86_64)" >&2; exit 2 ;;
    esac
    deps="${KWO_WINDOWS_DEPS_DIR:-$root/build-win32-deps}/$arch"
    "$root/tools/windows/deps.sh" "$arch" "$deps"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-$arch.cmake" \
        -DKWO_WINDOWS_DEPS_PREFIX="$deps" -DKWO_BUILD_TESTS=OFF
    cmake --build "$build" --parallel "$(nproc)"
done
