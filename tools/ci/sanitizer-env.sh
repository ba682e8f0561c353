# Sourced by the sanitizer stages: what the sanitizers report and what they leave out. Every
# report stops the process with a failure; the suppression files name only findings inside
# JUCE or system libraries, each with its reason.
ci="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$ci/ubsan.supp"
export LSAN_OPTIONS="suppressions=$ci/lsan.supp:print_suppressions=0"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$ci/tsan.supp"
