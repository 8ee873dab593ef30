#!/usr/bin/env bash
# Sets up a Debian 12 machine for Murkholt, builds it, and either starts the
# game ("play", the default) or runs the whole test suite ("test"). "test-sanitizers"
# runs the whole test suite once more in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/); "fuzz N" runs every file-reader fuzzer
# for N executions (build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")"
what=${1:-play}
build=${MURKHOLT_BUILD_DIR:-build}

missing=()
while read -r pkg; do
  case "$pkg" in ''|'#'*) continue ;; esac
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done < tools/debian-packages.txt
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Missing packages (${missing[*]}); run as root or install sudo." >&2; exit 1; }
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

case "$what" in
  test-sanitizers) exec tools/ci/sanitize.sh ;;
  fuzz) exec tools/fuzz/run.sh "${2:-10000}" ;;
esac

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

case "$what" in
  play) exec "$build/murkholt" ;;
  test) exec ctest --test-dir "$build" --output-on-failure -j "$(nproc)" ;;
  *) echo "usage: $0 [play|test|test-sanitizers|fuzz N]" >&2; exit 2 ;;
esac
