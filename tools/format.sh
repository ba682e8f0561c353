#!/usr/bin/env bash
# Formats the project's own C and C++ sources with clang-format 14 and the tree's .clang-format.
# The sources are every such file git tracks or would track (new files too); build folders and
# generated files are ignored by git, and the resources hold none.
#
#   tools/format.sh [files...]          formats the files named, or all the sources
#   tools/format.sh --check [files...]  changes nothing; lists what is not formatted and fails
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
clang_format=clang-format-14

check=0
if [ "${1:-}" = --check ]; then
    check=1
    shift
fi
command -v "$clang_format" >/dev/null || { echo "$clang_format is missing: run tools/setup-debian.sh" >&2; exit 1; }

cd "$root"
files=("$@")
if ((${#files[@]} == 0)); then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
        '*.c' '*.cc' '*.cpp' '*.cxx' '*.h' '*.hh' '*.hpp' | sort -u | while read -r f; do [ -f "$f" ] && echo "$f"; done)
fi

if ((check == 0)); then
    printf '%s\0' "${files[@]}" | xargs -0 -r -n 20 -P "$(nproc)" "$clang_format" -i --style=file
    exit 0
fi

# Each file that formatting would change, with clang-format's report of its first lines.
unformatted=()
for file in "${files[@]}"; do
    if ! report="$("$clang_format" --dry-run --Werror --ferror-limit=3 --style=file "$file" 2>&1)"; then
        unformatted+=("$file")
        echo "$report"
    fi
done
if ((${#unformatted[@]})); then
    echo "${#unformatted[@]} of ${#files[@]} files are not formatted; format them with:"
    echo "    tools/format.sh ${unformatted[*]}"
    exit 1
fi
echo "${#files[@]} files formatted"
