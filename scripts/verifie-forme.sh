#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t fichiers < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${fichiers[@]}"
echo "Mise en forme vérifiée : ${#fichiers[@]} fichiers."
