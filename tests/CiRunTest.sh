#!/usr/bin/env bash
# .ci/run runs both halves whatever the first gives, ends with both halves' summaries and their
# total, and fails when either half failed: played with a stand-in for scripts/test that fails
# the halves it is told to.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/.ci" "$work/scripts"
cp "$root/.ci/run" "$work/.ci/run"
cat >"$work/scripts/test" <<'STANDIN'
#!/usr/bin/env bash
half=${1:-plain}
echo "$half half ran" >>"$(dirname "$0")/ran"
if [[ " $FAIL " == *" $half "* ]]; then
  printf '50%% tests passed, 1 tests failed out of 2\n\nTotal Test time (real) =   1.00 sec\n\n'
  printf 'The following tests FAILED:\n\t  2 - Desktop (Failed)\nErrors while running CTest\n'
  exit 8
fi
printf '100%% tests passed, 0 tests failed out of 3\n\nTotal Test time (real) =   1.00 sec\n'
STANDIN
chmod +x "$work/scripts/test"
failed=0 passed=0

# $1: the halves that fail; $2: the exit .ci/run must give; $3: its last line.
expect() {
  local status=0
  rm -f "$work/scripts/ran"
  FAIL="$1" bash "$work/.ci/run" >"$work/out" 2>&1 </dev/null || status=$?
  local problems=()
  [ "$status" = "$2" ] || problems+=("exit $status, not $2")
  [ "$(cat "$work/scripts/ran")" = $'plain half ran\n--sanitize half ran' ] || problems+=("not both halves ran")
  # Both summaries after the last half's own output, the failed test named, the total last.
  sed -n '/^==== Summaries/,$p' "$work/out" >"$work/summaries"
  [ "$(grep -c '% tests passed' "$work/summaries")" = 2 ] || problems+=("not both summaries at the end")
  [[ " $1 " != *" plain "* ]] || grep -q '2 - Desktop (Failed)' "$work/summaries" || problems+=("the failed test is not named")
  [ "$(tail -n 1 "$work/out")" = "$3" ] || problems+=("last line: $(tail -n 1 "$work/out")")
  if [ ${#problems[@]} -eq 0 ]; then
    passed=$((passed + 1)); echo "ok: failing '$1'"
  else
    failed=$((failed + 1)); echo "FAILED: failing '$1': ${problems[*]}"; cat "$work/out"
  fi
}

expect "" 0 "ci: 6 passed, 0 failed"
expect "plain" 1 "ci: 4 passed, 1 failed"
expect "--sanitize" 1 "ci: 4 passed, 1 failed"
expect "plain --sanitize" 1 "ci: 2 passed, 2 failed"
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
