#!/usr/bin/env bash
# Installs what the Windows cross build and its Wine tests need on a fresh Debian 12 machine:
# the MinGW-w64 cross compilers with Debian's zlib for them, Wine (32-bit, and 64-bit for machines
# without a 32-bit user mode), an X server for the editors' windows with Mesa's OpenGL for both
# (Wine builds Direct3D, which JUCE's windows ask for, on OpenGL), and source entries so that the
# deps script can fetch Debian's libpng and libjpeg sources (not packaged for MinGW). Further
# packages named on the command line are installed with them. Prints one line per step; apt's own
# output goes to $KWO_LOG_DIR/setup-windows.log (default build-win32/logs), shown only when a
# step fails.
#   install.sh [<package>...]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
setup_log="${KWO_LOG_DIR:-$root/build-win32/logs}/setup-windows.log"
source "$root/tools/setup-steps.sh"

packages=(
    cmake ninja-build dpkg-dev patch ccache
    g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    libz-mingw-w64-dev
    juce-modules-source googletest
    wine wine64 wine32:i386
    xvfb libgl1 libglx-mesa0 libgl1-mesa-dri libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386
    "$@"
)

# Source entries mirroring the binary ones, so "apt-get source" finds the same archive.
add_source_entries()
{
    local deb822=/etc/apt/sources.list.d/debian.sources
    if [ -f "$deb822" ]; then
        sed -E 's/^Types:.*/Types: deb-src/' "$deb822" | "${as_root[@]}" tee /etc/apt/sources.list.d/kwo-debian-src.sources
    else
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            | "${as_root[@]}" tee /etc/apt/sources.list.d/kwo-debian-src.list
    fi
}

need_update=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    setup_step "added the i386 architecture" "${as_root[@]}" dpkg --add-architecture i386
    need_update=1
fi
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    setup_step "added Debian's source entries" add_source_entries
    need_update=1
fi

mapfile -t missing < <(missing_packages "${packages[@]}")
if ((${#missing[@]})) || ((need_update)); then
    setup_step "apt-get update" "${as_root[@]}" apt-get update
fi
if ((${#missing[@]})); then
    setup_step "installed ${missing[*]}" apt_install "${missing[@]}"
else
    echo "set-up: the ${#packages[@]} packages of the Windows build and its Wine checks are installed"
fi
