#!/usr/bin/env bash
# CI stage for the Windows deliverables: cross-builds them and checks them, statically with the
# MinGW binutils and at run time under Wine. Ends with the line "N passed, M failed".
#
# The deliverables are 32-bit. Where this machine cannot run 32-bit code at all (some virtual
# machines have no 32-bit user mode), the run-time checks run on the 64-bit build of the same
# sources instead, and the 32-bit modules get the static checks only.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export WINEDEBUG=-all
# A crash fails at once instead of waiting in the debugger; no Mono or Gecko set-up prompts.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "PASS: $1"; }
fail() { failed=$((failed + 1)); echo "FAIL: $1"; }
summary() { echo "$passed passed, $failed failed"; }

build_dir() { [ "$1" = i686 ] && echo "${KWO_WIN32_BUILD_DIR:-$root/build-win32}" || echo "${KWO_WIN64_BUILD_DIR:-$root/build-win64}"; }

# The products that plugins/CMakeLists.txt declares, one name a line.
declared_products() { sed -n 's/^.*PRODUCT_NAME "\([^"]*\)".*$/\1/p' "$root/plugins/CMakeLists.txt" | sort -u; }

"$root/tools/windows/install.sh" || { fail "install"; summary; exit 1; }

# 32-bit Linux executables run exactly where 32-bit Windows code can run under Wine.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    run_arch=i686
    build_archs=(i686)
else
    run_arch=x86_64
    build_archs=(i686 x86_64)
    echo "note: no 32-bit user mode here; the run-time checks use the 64-bit build"
fi

if "$root/tools/windows/build.sh" "${build_archs[@]}"; then
    pass "cross build (${build_archs[*]})"
else
    fail "cross build (${build_archs[*]})"
    summary
    exit 1
fi

run_build="$(build_dir "$run_arch")"
tests_bin="$run_build/windows-tests"
export WINEPREFIX="$run_build/wine-prefix"
if [ "$run_arch" = i686 ]; then export WINEARCH=win32; else export WINEARCH=win64; fi
wine_cmd=(wine)
[ "$run_arch" = x86_64 ] && [ -x /usr/lib/wine/wine64 ] && wine_cmd=(/usr/lib/wine/wine64)

windows_path() { local p="$1"; echo "Z:${p//\//\\}"; }
wine_run() { "${wine_cmd[@]}" "$@"; }

# Starts the prefix (about 10 s the first time) and keeps its server up until the end.
wine_run cmd /c exit >/dev/null 2>&1
wineserver -p
trap 'wineserver -k >/dev/null 2>&1' EXIT

# The DLLs Windows itself provides, as Wine builds them for the architecture.
system_dlls()
{
    local dir=/usr/lib/i386-linux-gnu/wine/i386-windows
    [ "$1" = x86_64 ] && dir=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
    ls "$dir" | tr '[:upper:]' '[:lower:]'
}

# --- static checks of every module of every architecture built ------------------------------
# check_module <arch> <module> <label> <original file name> <export names, sorted, space-separated>
check_module()
{
    local arch="$1" module="$2" label="$3" file_name="$4" wanted_exports="$5" dump imports bad exports rvas
    dump="$("$arch-w64-mingw32-objdump" -p "$module")"

    local format=pei-i386
    [ "$arch" = x86_64 ] && format=pei-x86-64
    if "$arch-w64-mingw32-objdump" -f "$module" | grep -q "file format $format"; then
        pass "$label: $format module"
    else
        fail "$label: $format module"
    fi

    # The wanted names and no others; the VST2 module's two names share one address.
    exports="$(awk '/^\[Ordinal\/Name Pointer\] Table/{on=1; next} on && NF==0{on=0} on{print $NF}' <<<"$dump" | LC_ALL=C sort | tr '\n' ' ')"
    rvas="$(awk '/^Export Address Table -- Ordinal Base/{on=1; next} on && NF==0{on=0} on{print $(NF-2)}' <<<"$dump" | sort -u | wc -l)"
    if [ "$exports" = "$wanted_exports " ]; then
        pass "$label: exports $wanted_exports"
    else
        fail "$label: exports [$exports], wanted [$wanted_exports]"
    fi
    if [ "$wanted_exports" = "VSTPluginMain main" ]; then
        if [ "$rvas" = 1 ]; then pass "$label: main is VSTPluginMain"; else fail "$label: main is VSTPluginMain"; fi
    fi

    imports="$(sed -n 's/^\s*DLL Name: //p' <<<"$dump" | tr '[:upper:]' '[:lower:]' | sort -u)"
    bad="$(comm -23 <(echo "$imports") <(system_dlls "$arch" | sort -u) | tr '\n' ' ')"
    if [ -n "$imports" ] && [ -z "$bad" ]; then
        pass "$label: imports system DLLs only"
    else
        fail "$label: imports non-system DLLs: $bad"
    fi

    local product="${file_name%.*}" expected actual
    expected="$(printf 'FILEVERSION: 2.0.0.0\nPRODUCTVERSION: 2.0.0.0\nCompanyName: Dravelle\nFileDescription: %s\nFileVersion: 2.0.0\nInternalName: %s\nOriginalFilename: %s\nProductName: %s\nProductVersion: 2.0.0' \
        "$product" "$product" "$file_name" "$product")"
    actual="$(wine_run "$tests_bin/kwo-version-info.exe" "$(windows_path "$module")" 2>&1 | tr -d '\r')"
    if [ "$actual" = "$expected" ]; then
        pass "$label: version resource"
    else
        fail "$label: version resource"
        diff <(echo "$expected") <(echo "$actual")
    fi
}

aax_binary_dir() { [ "$1" = i686 ] && echo Contents/Win32 || echo Contents/x64; }
aax_exports="ACFCanUnloadNow ACFGetClassFactory ACFGetSDKVersion ACFRegisterComponent ACFRegisterPlugin ACFShutdown ACFStartup"

mapfile -t products < <(declared_products)
for arch in "${build_archs[@]}"; do
    build="$(build_dir "$arch")"
    for product in "${products[@]}"; do
        dll="$build/vst2/$product.dll"
        if [ -f "$dll" ]; then
            pass "$product.dll ($arch) built"
            check_module "$arch" "$dll" "$product.dll ($arch)" "$product.dll" "VSTPluginMain main"
        else
            fail "$product.dll ($arch) built"
        fi
    done
    for bundle in "$build"/aax/*.aaxplugin; do
        [ -d "$bundle" ] || continue
        name="$(basename "$bundle")"
        module="$bundle/$(aax_binary_dir "$arch")/$name"
        if [ -f "$module" ]; then
            pass "$name ($arch): module in $(aax_binary_dir "$arch")"
            check_module "$arch" "$module" "$name ($arch)" "$name" "$aax_exports"
        else
            fail "$name ($arch): module in $(aax_binary_dir "$arch")"
        fi
    done
done

# --- run-time checks under Wine -------------------------------------------------------------
# Stereo products write their key; the M products read their stereo sibling's key only.
registry_key_of()
{
    case "$1" in
        "Kwo Marlis" | "Kwo MarlisM") echo 'HKCU\Software\Dravelle\KWOMARLIS' ;;
        "Kwo Tenvar" | "Kwo TenvarM") echo 'HKCU\Software\Dravelle\KWOTENVAR' ;;
    esac
}
stereo_sibling_of() { echo "${1%M}"; }

# The key's values as sorted "name=text" lines.
registry_values()
{
    wine_run reg query "$1" 2>/dev/null | tr -d '\r' | awk '$2 ~ /^REG_/ { v = $3; for (i = 4; i <= NF; ++i) v = v " " $i; print $1 "=" v }' | sort
}

# run_host <host> <module or bundle> <expected report> <log>: the host's checks, and its report
# compared with the one the Linux tests expect.
run_host()
{
    local expect=()
    [ -f "$3" ] && expect=(--expect "$(windows_path "$3")")
    wine_run "$tests_bin/$1" "$(windows_path "$2")" "${expect[@]}" > "$4" 2>&1
}
run_vst2_host() { run_host kwo-vst2-host.exe "$1" "$root/tests/host/$2.vst2.expected" "$tests_bin/$2.vst2-host.txt"; }

check_values()
{
    local what="$1" key="$2" expected_file="$3" actual
    actual="$(registry_values "$key")"
    if [ "$actual" = "$(cat "$expected_file")" ]; then
        pass "$what"
    else
        fail "$what"
        diff "$expected_file" <(echo "$actual")
    fi
}

registry_data="$root/tests/windows/registry"
for product in "${products[@]}"; do
    dll="$run_build/vst2/$product.dll"
    [ -f "$dll" ] || continue
    key="$(registry_key_of "$product")"
    wine_run reg delete "$key" /f >/dev/null 2>&1

    if run_vst2_host "$dll" "$product"; then
        pass "$product.dll ($run_arch): VST2 test host under Wine"
    else
        fail "$product.dll ($run_arch): VST2 test host under Wine"
        cat "$tests_bin/$product.vst2-host.txt"
    fi
    [ -n "$key" ] || continue

    sibling="$(stereo_sibling_of "$product")"
    if [ "$sibling" = "$product" ]; then
        check_values "$product: closed instances leave the default settings in the registry" "$key" "$registry_data/$product.fresh.expected"
        wine_run reg delete "$key" /f >/dev/null 2>&1
        wine_run reg import "$(windows_path "$registry_data/$product.planted.reg")" >/dev/null 2>&1
        run_vst2_host "$dll" "$product"
        check_values "$product: planted settings read, checked and written back" "$key" "$registry_data/$product.planted.expected"
    else
        if [ -z "$(registry_values "$key")" ]; then
            pass "$product: writes no settings"
        else
            fail "$product: writes no settings"
        fi
        wine_run reg import "$(windows_path "$registry_data/$sibling.planted.reg")" >/dev/null 2>&1
        before="$(registry_values "$key")"
        run_vst2_host "$dll" "$product"
        if [ -n "$before" ] && [ "$(registry_values "$key")" = "$before" ]; then
            pass "$product: leaves the stereo product's planted settings as they are"
        else
            fail "$product: leaves the stereo product's planted settings as they are"
        fi
    fi
done

for bundle in "$run_build"/aax/*.aaxplugin; do
    [ -d "$bundle" ] || continue
    name="$(basename "$bundle")"
    log="$tests_bin/${name%.aaxplugin}.aax-host.txt"
    if run_host kwo-aax-host.exe "$bundle" "$root/tests/aax/${name%.aaxplugin}.aax.expected" "$log"; then
        pass "$name ($run_arch): AAX test host under Wine"
    else
        fail "$name ($run_arch): AAX test host under Wine"
        cat "$log"
    fi
done

summary
[ "$failed" -eq 0 ]
