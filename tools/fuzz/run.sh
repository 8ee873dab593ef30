#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 in a build directory of their own and runs
# each for N executions (default 10000), seeded from the committed sample files.
#   tools/fuzz/run.sh N [TARGET...]
# MURKHOLT_FUZZ_SECONDS caps each target's run time (libFuzzer's -max_total_time).
# Prints one line per target: executions, crashes; exits 1 when any target crashed.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10000}
shift || true
build=${MURKHOLT_FUZZ_BUILD_DIR:-build-fuzz}
all=(fuzz_saved_game fuzz_class_file fuzz_achievements fuzz_score_table fuzz_older_scores fuzz_settings fuzz_font
  fuzz_progress_code fuzz_settings_lines)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
mkdir -p "$build"
cmake -S . -B "$build" -DMURKHOLT_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 "${launcher[@]}" >"$build/fuzz-configure.log" 2>&1 ||
  { cat "$build/fuzz-configure.log"; exit 1; }
cmake --build "$build" -j2 --target "${targets[@]}" >"$build/fuzz-build.log" 2>&1 ||
  { tail -40 "$build/fuzz-build.log"; exit 1; }

seeds_of() {
  case "$1" in
    fuzz_saved_game) echo tests/data/saves/save ;;
    fuzz_class_file) echo tests/data/saves/cla ;;
    fuzz_achievements) echo tests/data/saves/ach ;;
    fuzz_score_table) echo tests/data/saves/scha ;;
    fuzz_older_scores) echo tests/data/saves/scores2 ;;
    fuzz_settings | fuzz_settings_lines) echo tests/data/settings/settings.ini ;;
    fuzz_font) echo tests/data/fonts/small.fnt ;;
    fuzz_progress_code) echo tests/data/saves/progress-code.txt tests/data/saves/progress-code-new.txt ;;
  esac
}
max_len_of() {
  case "$1" in
    fuzz_settings | fuzz_settings_lines) echo 4096 ;;
    fuzz_font) echo 8192 ;;
    fuzz_saved_game) echo 2100 ;;
    fuzz_progress_code) echo 4096 ;;
    *) echo 1100 ;;
  esac
}

failed=0
for t in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$t"
  artifacts="$build/fuzz-artifacts/$t"
  mkdir -p "$corpus" "$artifacts"
  cp -f $(seeds_of "$t") "$corpus/"
  log="$build/fuzz-$t.log"
  rc=0
  # A generous time limit per input: on a loaded machine a slow moment is not a hang.
  limit=()
  [ -n "${MURKHOLT_FUZZ_SECONDS:-}" ] && limit=(-max_total_time="$MURKHOLT_FUZZ_SECONDS")
  "$build/$t" -runs="$runs" "${limit[@]}" -max_len="$(max_len_of "$t")" -timeout=120 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || rc=$?
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  crashes=$(find "$artifacts" -type f | wc -l)
  echo "$t executions=$execs crashes=$crashes exit=$rc"
  if [ "$rc" -ne 0 ] || [ "$crashes" -ne 0 ]; then
    failed=1
    grep -m1 -A12 'ERROR\|runtime error\|deadly signal' "$log" || tail -20 "$log"
  fi
done
exit $failed
