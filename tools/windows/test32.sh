#!/usr/bin/env bash
# The 32-bit Windows deliverables executed, not only built: installs what it needs, cross-builds
# them, runs the test hosts over every VST2 module and AAX bundle under 32-bit Wine, checks the
# settings they keep in the registry, opens each editor once through the hosts' editor mode on an
# X server of the run's own, runs the metering's literal-reference tests and the VST 2.4
# conformance run (all through check-under-wine.sh), and ends with the line "N passed, M failed". Logs, the editors' pictures
# and the Wine prefix stay in the build folder.
#
# Where this machine cannot run 32-bit code (some virtual machines have no 32-bit user mode),
# QEMU's user-mode i386 emulator runs it, registered for 32-bit programs in binfmt_misc. Where
# the kernel gives a user namespace a binfmt_misc of its own (Linux 6.7 and later), the entry
# lives only there, so nothing else on the machine sees it; else it is registered machine-wide
# for the run and removed at its end, also when the run fails or is interrupted. Emulated Wine is
# slow: the first program of a run boots the prefix for several minutes (8 on a busy machine, a
# new prefix included) and every later program costs about 2, so the checks run in as few
# programs as they can. A program that faults can hang there instead of ending, so each one has
# a time limit.
#
# Too slow for CI. Run it after changing the metering loops, compiler flags, the Windows build or
# the editors.
#   tools/windows/test32.sh                     all eight 32-bit deliverables
#   tools/windows/test32.sh --self-test-broken  a module that crashes when opened, instead: it
#                                               must fail, named, within its time limit
# KWO_TEST32_EMULATE=1 emulates even where 32-bit code runs natively. KWO_TEST32_TIMEOUT,
# KWO_TEST32_TIMEOUT_PER_PLUGIN and KWO_TEST32_BOOT_TIMEOUT change the time limits (seconds).
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

case "${1:-}" in
    "" | --self-test-broken) ;;
    *) echo "usage: $0 [--self-test-broken]" >&2; exit 2 ;;
esac

export WINE_ARCH=i686 WINE_BUILD="${KWO_WIN32_BUILD_DIR:-$root/build-win32}"
source "$root/tools/windows/wine-env.sh"
# Emulated on a busy machine, a boot took 8 minutes and another program about 2.
boot_timeout="${KWO_TEST32_BOOT_TIMEOUT:-1800}"
export WINE_TIMEOUT="${KWO_TEST32_TIMEOUT:-600}" WINE_TIMEOUT_PER_PLUGIN="${KWO_TEST32_TIMEOUT_PER_PLUGIN:-180}"
# Each editor opened once: every further Wine window costs much time emulated.
export WINE_EDITOR_CYCLES=0
# QEMU must leave Wine the whole 32-bit address space, or Wine cannot map its shared user data
# ("c0000018"). No effect on native runs.
export QEMU_RESERVED_VA=0xffff0000

# Every check line, this script's own and the stage's, also goes to the log that the summary counts.
summary_log="$WINE_BUILD/test32.log"
pass() { echo "PASS: $1" | tee -a "$summary_log"; }
fail() { echo "FAIL: $1" | tee -a "$summary_log"; }
summary() { echo "$(grep -c '^PASS: ' "$summary_log") passed, $(grep -c '^FAIL: ' "$summary_log") failed"; }
finish() { cleanup; summary; ! grep -q '^FAIL: ' "$summary_log"; exit; }

runs_32_bit() { /usr/lib/wine/wine --version >/dev/null 2>&1; }

# The machine-wide binfmt_misc is changed as root (through sudo where the run is not root); the
# namespace's own belongs to the namespace's root, which the run is there.
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
binfmt=/proc/sys/fs/binfmt_misc
entry="$binfmt/kwo-qemu-i386"
mounted_binfmt=0
added_entry=0
stage_pid= tee_pid= holder_pid=
# Leaves the machine as the run found it; at the end of the run and on any exit before.
cleanup()
{
    kill $stage_pid $tee_pid $wine_pid $holder_pid 2>/dev/null
    stage_pid= tee_pid= wine_pid= holder_pid=
    wineserver -k 2>/dev/null
    if ((added_entry)) && echo -1 | as_root tee "$entry" >/dev/null; then
        echo "note: binfmt_misc entry $(basename "$entry") removed"
        added_entry=0
    fi
    ((mounted_binfmt == 0)) || as_root umount "$binfmt"
    mounted_binfmt=0
    rm -f "$WINE_BUILD/test32-stage.fifo"
}
trap cleanup EXIT
trap 'echo "interrupted"; exit 130' INT TERM

# Installing and building come first. Then the run starts again on an X server of its own, which
# the Wine prefix's desktop process keeps using for the editors' windows, and in a user namespace
# of its own where it emulates and the kernel allows one. KWO_TEST32_RUN tells it how it runs:
# native, emulated, or emulated-private (with the namespace's own binfmt_misc).
if [ -z "${KWO_TEST32_RUN:-}" ]; then
    mkdir -p "$WINE_BUILD"
    : > "$summary_log"
    "$root/tools/windows/install.sh" qemu-user-static || { fail "install"; finish; }
    check "cross build (i686)" "$root/tools/windows/build.sh" i686 || finish

    namespace=()
    if runs_32_bit && [ "${KWO_TEST32_EMULATE:-0}" != 1 ]; then
        export KWO_TEST32_RUN=native
    elif unshare --user --map-root-user --mount sh -c 'mount -t binfmt_misc none /proc/sys/fs/binfmt_misc' 2>/dev/null; then
        export KWO_TEST32_RUN=emulated-private
        namespace=(unshare --user --map-root-user --mount --propagation private)
    else
        export KWO_TEST32_RUN=emulated
    fi
    exec "$root/tools/own-display.sh" "${namespace[@]}" "$0" "$@"
fi
emulate=0
[ "$KWO_TEST32_RUN" = native ] || emulate=1
# Emulated, Mesa's OpenGL brings the program down when the editors' windows start Direct3D (for
# JUCE's repaint timing); Direct3D without OpenGL serves them as well.
((emulate == 0)) || export WINE_D3D_CONFIG=renderer=no3d

# Registers QEMU for every 32-bit x86 ELF program, unless an entry for them is there already
# (left as it is; an entry of ours that a killed run left behind is taken over).
i386_magic='\x7f\x45\x4c\x46\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
i386_mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
register_emulator()
{
    if [ "$KWO_TEST32_RUN" = emulated-private ] || ! mountpoint -q "$binfmt"; then
        as_root mount -t binfmt_misc binfmt_misc "$binfmt" || return 1
        mounted_binfmt=1
    fi
    if [ -e "$entry" ]; then
        added_entry=1
    elif grep -qsx "magic ${i386_magic//\\x/}" "$binfmt"/*; then
        echo "note: using the i386 entry already in binfmt_misc"
    else
        echo ":$(basename "$entry"):M::$i386_magic:$i386_mask:/usr/bin/qemu-i386-static:F" \
            | as_root tee "$binfmt/register" >/dev/null || return 1
        added_entry=1
    fi
    runs_32_bit
}
if ((emulate)); then
    if [ "$KWO_TEST32_RUN" = emulated-private ]; then
        echo "note: 32-bit programs run through QEMU, registered in this run's own binfmt_misc"
    else
        echo "note: 32-bit programs run through QEMU, registered machine-wide for this run"
    fi
    check "32-bit programs run through QEMU" register_emulator || finish
fi

# One Wine prefix, booted by its first program (minutes, emulated), and one server kept up until
# the end. The server must be up before the prefix is made, or it ends with the first program.
# A prefix whose set-up never finished (a killed run) is made anew: Wine would take it as made.
booted_mark="$WINEPREFIX/.kwo-booted"
[ -e "$booted_mark" ] || rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver -p
# The first program of a server starts the prefix's set-up and waits for it, 5 minutes at most,
# then goes on regardless; a new prefix that is not ready by then (emulated, on a busy machine)
# makes it fail while the set-up goes on. Every later program waits the same way, so programs
# are started until one passes, within the boot's time limit.
boot_output="$WINE_BUILD/test32-boot.txt"
boot_started=$SECONDS
while true; do
    boot_left=$((boot_timeout - (SECONDS - boot_started)))
    ((boot_left > 0)) || { fail "Wine prefix in $WINEPREFIX set up within $boot_timeout s"; cat "$boot_output"; finish; }
    WINE_TIMEOUT=$boot_left wine_run cmd /c exit > "$boot_output" && break
    echo "note: the Wine prefix is not set up yet after $((SECONDS - boot_started)) s; once more"
done
touch "$booted_mark"
pass "Wine prefix in $WINEPREFIX set up ($((SECONDS - boot_started)) s)"

# Emulated, the services that hold Wine's boot event can crash, and every later program would
# boot the prefix again (see BootEventHolderMain.cpp): a holder of the event runs till the end.
if ((emulate)); then
    holder_output="$WINE_BUILD/test32-holder.txt"
    "${wine_cmd[@]}" "$tests_bin/kwo-boot-event-holder.exe" > "$holder_output" 2>&1 &
    holder_pid=$!
    until grep -qs "^holding" "$holder_output"; do
        if ! kill -0 $holder_pid 2>/dev/null || ((SECONDS - boot_started >= boot_timeout)); then
            fail "Wine's boot event held"
            cat "$holder_output"
            finish
        fi
        sleep 5
    done
    pass "Wine's boot event held ($((SECONDS - boot_started)) s after the boot began)"
fi

if [ "${1:-}" = --self-test-broken ]; then
    run_host kwo-vst2-host.exe "" "$tests_bin/Kwo Broken.dll" ""
else
    # Waited for in the background, so that an interrupt is handled at once.
    stage_output="$WINE_BUILD/test32-stage.fifo"
    rm -f "$stage_output"
    mkfifo "$stage_output"
    tee -a "$summary_log" < "$stage_output" &
    tee_pid=$!
    "$root/tools/windows/check-under-wine.sh" i686 "$WINE_BUILD" > "$stage_output" 2>&1 &
    stage_pid=$!
    wait $stage_pid
    wait $tee_pid
    stage_pid= tee_pid=
    rm -f "$stage_output"
fi
finish
