#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, every library instrumented (nothing is run). To fuzz:
#   build-fuzz/bin/fuzz_trous -max_total_time=60 corpus/
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$racine/build-fuzz"
"$racine/scripts/installe-dependances.sh"
CC=clang CXX=clang++ cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLANE_FUZZ=ON \
  -DQUILLANE_TESTS=OFF -DQUILLANE_WERROR=ON
cmake --build "$construction" -j"$(nproc)" --target fuzz_script fuzz_trous fuzz_archive fuzz_joueurs fuzz_rtf
