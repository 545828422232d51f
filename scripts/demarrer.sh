#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it with its demonstration installation.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installe-dependances.sh"
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLANE_TESTS=OFF
cmake --build "$racine/build" -j"$(nproc)"
exec "$racine/build/programme/quillane4" "$@"
