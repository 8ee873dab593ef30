#!/usr/bin/env bash
# Builds the test programs (and the programs they start) with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build directory of their own and runs the whole test
# suite there. Any sanitizer report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${MURKHOLT_SANITIZE_BUILD_DIR:-build-sanitize}
jobs=${MURKHOLT_JOBS:-$(nproc)}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags"

# Only the test programs; their dependencies bring the game, its tools and the assets.
targets=$(cmake --build "$build" --target help | sed -n 's/^\.\.\. \(test_[a-z0-9_]*\).*/\1/p')
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target $targets

# The renderer is SDL's software one drawing into the window's own framebuffer, so no OpenGL
# driver is ever loaded: the GL driver's own allocations are reported as leaks from a library that
# is unloaded before the report and so can not be told apart from ours. The leak check itself
# stays on for everything the program does; the ordinary suite covers the OpenGL renderer.
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec ctest --test-dir "$build" --output-on-failure -j "$jobs"
