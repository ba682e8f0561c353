#!/usr/bin/env bash
# Cross-builds the image libraries that Debian's JUCE expects from the system (libpng, libjpeg)
# for one Windows architecture, from Debian's own source packages; zlib comes from Debian's
# libz-mingw-w64-dev. Usage: deps.sh <i686|x86_64> <prefix>. Does nothing when <prefix> is complete.
# Prints one line per step; what the steps print goes to $KWO_LOG_DIR/windows-deps.log (default
# build-win32/logs), shown only when a step fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
setup_log="${KWO_LOG_DIR:-$root/build-win32/logs}/windows-deps.log"
source "$root/tools/setup-steps.sh"
arch="$1"
prefix="$2"
sources="${KWO_WINDOWS_SOURCES_DIR:-$root/build-win32-deps/src}"
work="$prefix.work"

if [ -f "$prefix/lib/libpng.a" ] && [ -f "$prefix/lib/libjpeg.a" ] && [ -f "$prefix/include/jpegint.h" ]; then
    exit 0
fi

# Unpacks Debian's source package $1 into $sources (once). The newest version listed may not be
# on the mirror yet, so each listed version is tried in turn.
have_source() { compgen -G "$sources/$1-*/CMakeLists.txt" >/dev/null; }
fetch_source()
{
    local package="$1" version
    mkdir -p "$sources"
    for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -Vr); do
        if (cd "$sources" && apt-get source -o APT::Sandbox::User=root "$package=$version"); then
            return 0
        fi
    done
    echo "cannot fetch the Debian source of $package"
    return 1
}

# Configures, builds and installs one CMake project as a static library for Windows.
build_static()
{
    local source="$1"
    shift
    cmake -S "$source" -B "$work/$(basename "$source")" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_POSITION_INDEPENDENT_CODE=ON -Wno-dev "$@" &&
    cmake --build "$work/$(basename "$source")" --target install
}

for package in libpng1.6 libjpeg-turbo; do
    have_source "$package" || setup_step "fetched Debian's $package source" fetch_source "$package"
done

setup_step "built libpng for $arch" build_static "$(ls -d "$sources"/libpng1.6-*/)" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON
setup_step "built libjpeg for $arch" build_static "$(ls -d "$sources"/libjpeg-turbo-*/)" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF -DWITH_JAVA=OFF
# JUCE reads libjpeg's internals too, as Debian's libjpeg-dev installs them.
cp "$(ls -d "$sources"/libjpeg-turbo-*/)jpegint.h" "$prefix/include/"

# libpng installs libpng16.a and a libpng.a link to it; MinGW hosts may not follow links.
[ -f "$prefix/lib/libpng.a" ] || cp "$prefix/lib/libpng16.a" "$prefix/lib/libpng.a"
rm -rf "$work"
