#!/usr/bin/env bash
# scripts/check-home finds what a test leaves in the home, and not the compiler cache the build
# fills: each case notes a scratch home, writes one thing into it and compares.
set -euo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/scripts/check-home"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0 passed=0

# $1: the exit the comparison must give; $2: what is written; $3: the command that writes it.
expect() {
  local home="$work/home" status=0
  rm -rf "$home"
  mkdir -p "$home/.config/mozilla" "$home/.cache/ccache" "$home/.cargo/registry"
  echo "alias l=ls" >"$home/.bashrc"
  echo "[General]" >"$home/.config/mozilla/prefs"
  HOME="$home" CCACHE_DIR= "$check" save "$work/state" "$work/test-home" >/dev/null
  (cd "$home" && eval "$3")
  HOME="$home" CCACHE_DIR= "$check" compare "$work/state" >"$work/said" 2>&1 || status=$?
  if [ "$status" = "$1" ]; then
    passed=$((passed + 1)); echo "ok: $2"
  else
    failed=$((failed + 1)); echo "FAILED: $2: exit $status, not $1"; cat "$work/said"
  fi
}

expect 0 "nothing" ":"
expect 1 "Qt's settings" "echo '[FileDialog]' >.config/QtProject.conf"
expect 1 "a download" "mkdir Downloads && echo png >Downloads/pondrel.png"
expect 1 "a browser's cache" "mkdir -p .cache/mozilla/firefox"
expect 1 "a browser's profile" "mkdir -p .config/chromium/Default"
expect 1 "a kept file changed" "echo '[Other]' >>.config/mozilla/prefs"
expect 1 "a file directly in the home changed" "echo 'alias ll=ls' >>.bashrc"
expect 1 "a new file directly in the home" "echo x >.python_history"
expect 1 "a new folder directly in the home" "mkdir .dbus"
expect 1 "a file removed" "rm .config/mozilla/prefs"
expect 0 "the compiler cache" "mkdir -p .cache/ccache/a && echo o >.cache/ccache/a/object"
expect 0 "inside another folder of the home's tools" "echo crate >.cargo/registry/index"
[ -d "$work/test-home" ] && [ -z "$(ls -A "$work/test-home")" ] && passed=$((passed + 1)) ||
  { failed=$((failed + 1)); echo "FAILED: the test home is not there empty"; }
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
