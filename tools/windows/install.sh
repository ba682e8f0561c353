#!/usr/bin/env bash
# Installs what the Windows cross build and its Wine tests need on a fresh Debian 12 machine:
# the MinGW-w64 cross compilers with Debian's zlib for them, Wine (32-bit, and 64-bit for machines
# without a 32-bit user mode), and source entries so that the deps script can fetch Debian's
# libpng and libjpeg sources (not packaged for MinGW). Further packages named on the command line
# are installed with them.
#   install.sh [<package>...]
set -euo pipefail

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

packages=(
    cmake ninja-build dpkg-dev patch
    g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    libz-mingw-w64-dev
    juce-modules-source fst-dev
    wine wine64 wine32:i386
    "$@"
)

# Source entries mirroring the binary ones, so "apt-get source" finds the same archive.
add_source_entries()
{
    local deb822=/etc/apt/sources.list.d/debian.sources
    local target=/etc/apt/sources.list.d/kwo-debian-src.sources
    if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 1
    fi
    if [ -f "$deb822" ]; then
        sed -E 's/^Types:.*/Types: deb-src/' "$deb822" | "${sudo_cmd[@]}" tee "$target" >/dev/null
    else
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/kwo-debian-src.list >/dev/null
    fi
}

need_update=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
    need_update=1
fi
add_source_entries && need_update=1

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})) || ((need_update)); then
    "${sudo_cmd[@]}" apt-get update -qq
fi
if ((${#missing[@]})); then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
