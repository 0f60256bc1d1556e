#!/usr/bin/env bash
# What scripts outside rely on: the output and exit statuses of the two programs, and a game that runs where it is installed.
set -uo pipefail
build=$1
fixtures=$(cd "$(dirname "$0")" && pwd)/fixtures
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit

failures=0
fail() {
    echo "FAILED: $*"
    cat log
    failures=$((failures + 1))
}

# expect STATUS OUTPUT SCRIPT OPTION...; OUTPUT is a pattern.
expect() {
    local output status
    output=$(printf '%b' "$3" | "$build/playtest" "${@:4}" 2>log)
    status=$?
    [[ $status == "$1" && $output == $2 ]] || fail "playtest ${*:4} <<< '$3' gave $status and '$output'"
}

mkdir -p empty broken/scenes scripts/inner
echo 'objects: [' >broken/scenes/Loader.yaml
echo 'include inner/second.play' >scripts/first.play
echo 'print timescale' >scripts/inner/second.play

expect 0 1 '' scripts/first.play
expect 0 1 'include scripts/first.play' -
expect 0 'two\\nlines' 'setting a string "two\\nlines"\nprint setting a' -
expect 1 '' 'expect scene == Elsewhere' -
expect 2 '' 'print timescale\njump' -
expect 2 '' 'print timescale\nfocus off' --fair -
expect 2 '' 'kill now' -
expect 2 '' ''
expect 2 '' '' --clock '2026-01-01 25:00:00' -
expect 2 '' '' --content nowhere -
expect 2 '' start --content broken -
expect 2 '' '' --content empty --check
expect 2 'bad Loader: *Loader.yaml:*' '' --content broken --check
expect 1 'bad flawed: *' '' --overlay "$fixtures" --check flawed

expect 0 '' 'setting a int 3\nkill\nprint timescale' --user-dir saves -
cp -r saves before
expect 0 'ok Training_1' '' --user-dir saves --check Training_1
diff -r before saves >log || fail "--check changed the player's saves"
expect 0 3 'print setting a' --user-dir saves -

# A game that took its content from the source tree would not notice that the installed copy is broken.
cmake --install "$build" --prefix installed >log || fail "the game does not install"
diff -r "$fixtures/../../content" installed/share/zelmarin/content >log || fail "the installed content differs"
cp broken/scenes/Loader.yaml "$(find installed -name Loader.yaml)"
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 60 installed/bin/zelmarin --user-dir saves 2>log
[[ $? == 1 ]] && grep -q 'installed/.*Loader.yaml:' log || fail "the installed game does not use its own content"

exit $((failures > 0))
