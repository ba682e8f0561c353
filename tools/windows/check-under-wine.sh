#!/usr/bin/env bash
# Runs one architecture's modules under Wine: every VST2 module and AAX bundle through the test
# hosts (the report must equal the one the Linux tests expect), and the settings through the
# real registry: a stereo product's closed instances leave its values as text in its key (the
# defaults, or the planted values after their range checks); a one-needle product writes
# nothing, and holds the stereo product's planted values after those same checks. Between the
# two, every module's and bundle's editor through the test hosts' editor mode, in a Win32 window
# on the X display that Wine draws on (DISPLAY must be set; the pictures land in
# windows-tests/editor-pictures/vst2 and .../aax), and the metering's literal-reference tests.
# Last, every VST2 module through the VST 2.4 conformance run (kwo-vst2-conformance).
#
# Each Wine program costs minutes where Wine runs emulated, so the checks go in phases of a few
# programs: a host process examines all the modules of a phase in turn, and the registry is set
# and read whole with one "reg" program each time. WINE_EDITOR_CYCLES (default 5) is how often
# each editor is opened and closed once more after its checks.
#   check-under-wine.sh <i686|x86_64> <build folder>
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
WINE_ARCH="$1"
WINE_BUILD="$2"
source "$root/tools/windows/wine-env.sh"
registry_data="$root/tests/windows/registry"
registry_files="$tests_bin/registry"
mkdir -p "$registry_files"

# Every product's calibration lives in a subkey of this key.
maker_key='HKEY_CURRENT_USER\Software\Dravelle'
# The subkey that holds a product's calibration: the stereo product's, also for its M variant.
registry_key_of()
{
    case "$1" in
        "Kwo Marlis" | "Kwo MarlisM") echo KWOMARLIS ;;
        "Kwo Tenvar" | "Kwo TenvarM") echo KWOTENVAR ;;
    esac
}

# values_in <.reg file> <subkey>: the subkey's values as sorted "name=text" lines. Reads the
# UTF-16 files that "reg export" writes and the plain ones of the test data.
values_in()
{
    local text
    if [ "$(head -c 2 "$1" | od -An -tx1 | tr -d ' ')" = fffe ]; then
        text="$(iconv -f UTF-16 -t UTF-8 "$1")"
    else
        text="$(cat "$1")"
    fi
    tr -d '\r' <<<"$text" | SECTION="[$maker_key\\$2]" awk '
        /^\[/ { on = $0 == ENVIRON["SECTION"]; next }
        on && /^"/ {
            name = $0; sub(/^"/, "", name); sub(/"=.*$/, "", name)
            value = $0; sub(/^"[^"]*"=/, "", value); sub(/^"/, "", value); sub(/"$/, "", value)
            print name "=" value
        }' | LC_ALL=C sort
}

# set_registry [<.reg file>...]: the maker's key emptied, then the files' values imported.
set_registry()
{
    local file="$registry_files/import.reg"
    {
        printf 'Windows Registry Editor Version 5.00\n\n[-%s]\n\n[%s]\n' "$maker_key" "$maker_key"
        for source in "$@"; do
            echo
            tail -n +2 "$source"
        done
    } > "$file"
    wine_step "registry set from $file" "$registry_files/import.txt" reg import "$(windows_path "$file")"
}

# export_registry: the maker's key and its subkeys into export.reg, for values_in.
exported="$registry_files/export.reg"
export_registry()
{
    rm -f "$exported"
    wine_step "registry read" "$registry_files/export.txt" reg export "$maker_key" "$(windows_path "$exported")" /y \
        || touch "$exported"
}

# vst2_host <label suffix> <product>...: one host process over the products' modules.
vst2_host()
{
    local suffix="$1" arguments=() product
    shift
    (($#)) || return 0
    for product; do
        arguments+=("$WINE_BUILD/vst2/$product.dll" "$root/tests/host/$product.vst2.expected")
    done
    run_host kwo-vst2-host.exe "$suffix" "${arguments[@]}"
}

# check_editors: every editor through the hosts' editor mode, one host process each over all its
# plug-ins; the reports are shown.
check_editors()
{
    local kind plugins
    for kind in vst2 aax; do
        mapfile -t plugins < <(host_plugins "$kind" | awk 'NR % 2 { print; print "" }')
        ((${#plugins[@]})) || continue
        host_options=(--editor "$(windows_path "$tests_bin/editor-pictures/$kind")" --editor-cycles "${WINE_EDITOR_CYCLES:-5}")
        run_host "kwo-$kind-host.exe" ", editor" "${plugins[@]}"
        sed 's/^/    /' "$host_log"
    done
    host_options=()
}

# The products in three groups: stereo products that keep a calibration, their one-needle
# variants that only read it, and any others.
stereo=() one_needle=() others=()
for dll in "$WINE_BUILD"/vst2/*.dll; do
    [ -f "$dll" ] || continue
    product="$(basename "$dll" .dll)"
    if [ -z "$(registry_key_of "$product")" ]; then
        others+=("$product")
    elif [ "${product%M}" = "$product" ]; then
        stereo+=("$product")
    else
        one_needle+=("$product")
    fi
done
planted_files=()
for product in "${stereo[@]}"; do
    planted_files+=("$registry_data/$product.planted.reg")
done

# No calibration stored: the one-needle products write none, the stereo products their defaults.
set_registry
if ((${#one_needle[@]})); then
    vst2_host "" "${one_needle[@]}"
    export_registry
    for product in "${one_needle[@]}"; do
        check_same "$product: writes no settings" "" "$(values_in "$exported" "$(registry_key_of "$product")")"
    done
fi
vst2_host "" "${stereo[@]}" "${others[@]}"
export_registry
for product in "${stereo[@]}"; do
    check_same "$product: closed instances leave the default settings in the registry" \
        "$(cat "$registry_data/$product.fresh.expected")" "$(values_in "$exported" "$(registry_key_of "$product")")"
done

# The stereo products' defaults stay for the editors and the metering's checks.
check_editors

# The metering's literal-reference tests in this build; the settings they write go with the
# next phase's registry.
metering_label="metering matches the literal references bit for bit ($WINE_ARCH)"
wine_step "$metering_label" "$tests_bin/metering-match.txt" "$tests_bin/kwo-metering-match.exe" && pass "$metering_label"

# Planted values, some out of range: the one-needle products leave them as they are and hold them
# after the range checks; the stereo products write them back checked.
set_registry "${planted_files[@]}"
if ((${#one_needle[@]})); then
    vst2_host ", planted settings" "${one_needle[@]}"
    export_registry
    probe_output="$registry_files/settings-probe.txt"
    wine_step "settings probe of ${one_needle[*]}" "$probe_output" "$tests_bin/kwo-settings-probe.exe" "${one_needle[@]}"
    for product in "${one_needle[@]}"; do
        key="$(registry_key_of "$product")"
        check_same "$product: leaves the planted settings as they are" \
            "$(values_in "$registry_data/${product%M}.planted.reg" "$key")" "$(values_in "$exported" "$key")"
        check_same "$product: reads, checks and holds the planted settings" \
            "$(cat "$registry_data/$product.planted.expected")" \
            "$(output_part "$probe_output" "product: " "$product" ${#one_needle[@]} | LC_ALL=C sort)"
    done
fi
vst2_host ", planted settings" "${stereo[@]}"
export_registry
for product in "${stereo[@]}"; do
    check_same "$product: planted settings read, checked and written back" \
        "$(cat "$registry_data/$product.planted.expected")" "$(values_in "$exported" "$(registry_key_of "$product")")"
done

mapfile -t bundles < <(host_plugins aax)
((${#bundles[@]} == 0)) || run_host kwo-aax-host.exe "" "${bundles[@]}"

# The modules' answers to VST 2.4 as real hosts speak it, all in one process; no report to
# compare, every check must pass.
mapfile -t modules < <(host_plugins vst2 | awk 'NR % 2 { print; print "" }')
((${#modules[@]} == 0)) || run_host kwo-vst2-conformance.exe ", VST 2.4 conformance" "${modules[@]}"
