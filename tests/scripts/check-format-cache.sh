#!/bin/sh
# Shows that the layout check's notes of files found laid out never hide a change: over a small
# tree of its own, a file noted by one run is reported once its content no longer follows the
# style, passes again once it does, and a file noted under one style is reported under another
# that it does not follow.
#
#   tests/scripts/check-format-cache.sh SOURCE_DIR
set -eu
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/tree/scripts" "$tmp/tree/src" "$tmp/cache"
cp "$src/scripts/check-format" "$tmp/tree/scripts/"
cp "$src/.clang-format" "$tmp/tree/"
laid_out='int F(int x) {
    x += 1;
    return x;
}
'
printf '%s' "$laid_out" >"$tmp/tree/src/A.cpp"
printf 'int G();\n' >"$tmp/tree/src/B.h"
(cd "$tmp/tree" && git init -q . && git add -A)

run() { (cd "$tmp/tree" && sh scripts/check-format "$tmp/cache" 2>&1); }
expect_pass() {
    out=$(run) || { echo "$1: the check failed:"; echo "$out"; exit 1; }
}
expect_fault() {
    if out=$(run); then
        echo "$1: the check passed:"
        echo "$out"
        exit 1
    fi
    echo "$out" | grep -qx 'src/A.cpp: not formatted (run make format)' || { echo "$1: A.cpp not named:"; echo "$out"; exit 1; }
    if echo "$out" | grep -q 'src/B.h'; then
        echo "$1: B.h named:"
        echo "$out"
        exit 1
    fi
}

expect_pass "both files laid out"
grep -q ' src/A.cpp$' "$tmp/cache/check-format.ok" || { echo "A.cpp was not noted"; exit 1; }
printf 'int F(int x) {\n    x += 1;\n    return  x;\n}\n' >"$tmp/tree/src/A.cpp"
expect_fault "A.cpp changed after it was noted"
expect_fault "A.cpp still as changed"
printf '%s' "$laid_out" >"$tmp/tree/src/A.cpp"
expect_pass "A.cpp laid out again"
# Two spaces of indent: A.cpp's body, noted under four, no longer follows.
sed 's/^IndentWidth: 4$/IndentWidth: 2/' "$src/.clang-format" >"$tmp/tree/.clang-format"
expect_fault "the style changed after A.cpp was noted"
echo "check-format-cache: every change after a noted run is checked"
