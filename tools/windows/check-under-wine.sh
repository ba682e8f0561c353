#!/usr/bin/env bash
# Runs one architecture's modules under Wine: every VST2 module and AAX bundle through the test
# hosts (the report must equal the one the Linux tests expect), and the settings through the
# real registry: a stereo product's closed instances leave its values as text in its key (the
# defaults, or the planted values after their range checks); a one-needle product writes
# nothing, and holds the stereo product's planted values after those same checks. Last, every
# module's and bundle's editor through the test hosts' editor mode, in a Win32 window on the X
# display that Wine draws on (DISPLAY must be set); the pictures land in
# windows-tests/editor-pictures/vst2 and .../aax.
#   check-under-wine.sh <i686|x86_64> <build folder>
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
WINE_ARCH="$1"
WINE_BUILD="$2"
source "$root/tools/windows/wine-env.sh"
registry_data="$root/tests/windows/registry"

# The key that holds a product's calibration: the stereo product's, also for its M variant.
registry_key_of()
{
    case "$1" in
        "Kwo Marlis" | "Kwo MarlisM") echo 'HKCU\Software\Dravelle\KWOMARLIS' ;;
        "Kwo Tenvar" | "Kwo TenvarM") echo 'HKCU\Software\Dravelle\KWOTENVAR' ;;
    esac
}

# The key's values as sorted "name=text" lines, from "reg query".
registry_values()
{
    wine_run reg query "$1" | awk '$2 ~ /^REG_/ { v = $3; for (i = 4; i <= NF; ++i) v = v " " $i; print $1 "=" v }' | sort
}
plant() { wine_run reg import "$(windows_path "$registry_data/$1.planted.reg")" >/dev/null; }

# run_host <host> <module or bundle> <expected report> <label>
run_host()
{
    local log="$tests_bin/$4.txt" expect=()
    [ -f "$3" ] && expect=(--expect "$(windows_path "$3")")
    if wine_run "$tests_bin/$1" "$(windows_path "$2")" "${expect[@]}" > "$log"; then
        pass "$4: test host under Wine"
    else
        fail "$4: test host under Wine"
        cat "$log"
    fi
}

# run_editor <host> <module or bundle> <picture folder> <label>: the host's editor mode, whose
# report is shown.
run_editor()
{
    local log="$tests_bin/$4 editor.txt"
    if wine_run "$tests_bin/$1" "$(windows_path "$2")" --editor "$(windows_path "$3")" --editor-cycles 5 > "$log"; then
        pass "$4: editor under Wine"
    else
        fail "$4: editor under Wine"
    fi
    sed 's/^/    /' "$log"
}

# run_vst2_host <product> [<label suffix>]
run_vst2_host() { run_host kwo-vst2-host.exe "$WINE_BUILD/vst2/$1.dll" "$root/tests/host/$1.vst2.expected" "$1.dll ($WINE_ARCH)${2:-}"; }

for dll in "$WINE_BUILD"/vst2/*.dll; do
    product="$(basename "$dll" .dll)"
    key="$(registry_key_of "$product")"
    wine_run reg delete "$key" /f >/dev/null
    run_vst2_host "$product"
    [ -n "$key" ] || continue

    stereo="${product%M}"
    if [ "$stereo" = "$product" ]; then
        check_same "$product: closed instances leave the default settings in the registry" \
            "$(cat "$registry_data/$product.fresh.expected")" "$(registry_values "$key")"
        wine_run reg delete "$key" /f >/dev/null
        plant "$product"
        run_vst2_host "$product" ", planted settings"
        check_same "$product: planted settings read, checked and written back" \
            "$(cat "$registry_data/$product.planted.expected")" "$(registry_values "$key")"
    else
        check_same "$product: writes no settings" "" "$(registry_values "$key")"
        plant "$stereo"
        before="$(registry_values "$key")"
        run_vst2_host "$product" ", planted settings"
        check_same "$product: leaves the planted settings as they are" "$before" "$(registry_values "$key")"
        check_same "$product: reads, checks and holds the planted settings" \
            "$(cat "$registry_data/$product.planted.expected")" \
            "$(wine_run "$tests_bin/kwo-settings-probe.exe" "$product" | sort)"
    fi
done

for bundle in "$WINE_BUILD"/aax/*.aaxplugin; do
    [ -d "$bundle" ] || continue
    name="$(basename "$bundle")"
    run_host kwo-aax-host.exe "$bundle" "$root/tests/aax/${name%.aaxplugin}.aax.expected" "$name ($WINE_ARCH)"
done

for dll in "$WINE_BUILD"/vst2/*.dll; do
    run_editor kwo-vst2-host.exe "$dll" "$tests_bin/editor-pictures/vst2" "$(basename "$dll") ($WINE_ARCH)"
done
for bundle in "$WINE_BUILD"/aax/*.aaxplugin; do
    [ -d "$bundle" ] || continue
    run_editor kwo-aax-host.exe "$bundle" "$tests_bin/editor-pictures/aax" "$(basename "$bundle") ($WINE_ARCH)"
done

# The metering's literal-reference tests in this build; they write the products' settings, so
# the keys go again afterwards.
if wine_run "$tests_bin/kwo-metering-match.exe" > "$tests_bin/metering-match.txt" 2>&1; then
    pass "metering matches the literal references bit for bit ($WINE_ARCH)"
else
    fail "metering matches the literal references bit for bit ($WINE_ARCH)"
    cat "$tests_bin/metering-match.txt"
fi
wine_run reg delete 'HKCU\Software\Dravelle\KWOMARLIS' /f >/dev/null
wine_run reg delete 'HKCU\Software\Dravelle\KWOTENVAR' /f >/dev/null
