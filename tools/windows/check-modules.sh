#!/usr/bin/env bash
# Checks every module that one architecture's cross build made, as files: the VST2 DLL of every
# product that plugins/CMakeLists.txt declares and every AAX bundle. Each must be a PE module of
# the architecture, export exactly its entry points (the VST2 "main" at VSTPluginMain's address),
# import system DLLs only, and carry the version resource of the product's identity, as Windows
# reads it: the reader runs under Wine from the build named by WINE_ARCH and WINE_BUILD
# (see wine-env.sh).
#   check-modules.sh <i686|x86_64> <build folder>
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
arch="$1"
build="$2"
source "$root/tools/windows/wine-env.sh"

objdump="$arch-w64-mingw32-objdump"
if [ "$arch" = i686 ]; then
    format=pei-i386
    system_dll_dir=/usr/lib/i386-linux-gnu/wine/i386-windows
    aax_binary_dir=Contents/Win32
else
    format=pei-x86-64
    system_dll_dir=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
    aax_binary_dir=Contents/x64
fi
vst2_exports="VSTPluginMain main"
aax_exports="ACFCanUnloadNow ACFGetClassFactory ACFGetSDKVersion ACFRegisterComponent ACFRegisterPlugin ACFShutdown ACFStartup"

# The DLLs Windows itself provides: those Wine provides for the architecture.
system_dlls="$(ls "$system_dll_dir" | tr '[:upper:]' '[:lower:]' | sort -u)"

# Lines of one table of objdump's export listing.
export_table() { awk -v title="$1" 'index($0, title) == 1 { on = 1; next } on && NF == 0 { on = 0 } on' <<<"$2"; }

# check_module <module> <label> <export names, sorted, space-separated>
check_module()
{
    local module="$1" label="$2" wanted_exports="$3" dump exports addresses imports foreign
    dump="$("$objdump" -p "$module")"
    check "$label: $format module" grep -q "file format $format" <("$objdump" -f "$module")

    exports="$(export_table "[Ordinal/Name Pointer] Table" "$dump" | awk '{ print $NF }' | LC_ALL=C sort | xargs)"
    check_same "$label: exports $wanted_exports" "$wanted_exports" "$exports"
    if [ "$wanted_exports" = "$vst2_exports" ]; then
        addresses="$(export_table "Export Address Table -- Ordinal Base" "$dump" | awk '{ print $(NF-2) }' | sort -u | wc -l)"
        check_same "$label: main is VSTPluginMain" 1 "$addresses"
    fi

    imports="$(sed -n 's/^\s*DLL Name: //p' <<<"$dump" | tr '[:upper:]' '[:lower:]' | sort -u)"
    foreign="$(comm -23 <(echo "$imports") <(echo "$system_dlls") | xargs)"
    check_same "$label: imports system DLLs only" "" "$foreign"

    local file_name product
    file_name="$(basename "$module")"
    product="${file_name%.*}"
    check_same "$label: version resource" "FILEVERSION: 2.0.0.0
PRODUCTVERSION: 2.0.0.0
CompanyName: Dravelle
FileDescription: $product
FileVersion: 2.0.0
InternalName: $product
OriginalFilename: $file_name
ProductName: $product
ProductVersion: 2.0.0" "$(wine_run "$tests_bin/kwo-version-info.exe" "$(windows_path "$module")")"
}

mapfile -t products < <(sed -n 's/^.*PRODUCT_NAME "\([^"]*\)".*$/\1/p' "$root/plugins/CMakeLists.txt" | sort -u)
for product in "${products[@]}"; do
    dll="$build/vst2/$product.dll"
    check "$product.dll ($arch) built" test -f "$dll" && check_module "$dll" "$product.dll ($arch)" "$vst2_exports"
done

for bundle in "$build"/aax/*.aaxplugin; do
    [ -d "$bundle" ] || continue
    name="$(basename "$bundle")"
    module="$bundle/$aax_binary_dir/$name"
    check "$name ($arch): module in $aax_binary_dir" test -f "$module" && check_module "$module" "$name ($arch)" "$aax_exports"
done
