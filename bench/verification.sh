#!/usr/bin/env bash
# A technician's nightly check of a course of 2,000 lessons: "quillane4-admin verifie" beside
# listing the same archives with "unzip -l" (the floor: a tool that reads each archive's directory
# and nothing more). One process per sample, in turn; prints the medians and their ratio (goal: at
# most 2).
# Usage: bash bench/verification.sh [rounds]   (Release build in build-bench/, or $CONSTRUCTION)
set -euo pipefail
export LC_ALL=C.UTF-8
. "$(dirname "$0")/commun.sh"
tours="${1:-10}"

construit bench_reindexation quillane4-admin
aide="$construction/bench/bench_reindexation"
admin="$construction/programme/quillane4-admin"

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
"$aide" prepare "$travail/cours" 2000 0
mkdir -p "$travail/cours/exo"
# The index as the module editor leaves it: the check must then find nothing.
"$admin" reindexe "$travail/cours" 2>/dev/null
"$admin" verifie "$travail/cours" >/dev/null 2>&1 || { echo "verifie trouve des problèmes" >&2; exit 1; }

mesure() {
    local debut fin
    debut=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    fin=$(date +%s%N)
    echo "$(((fin - debut) / 1000))"
}
lister() { for f in "$travail"/cours/mod/*.zip; do unzip -l "$f"; done; }

: >"$travail/unzip"; : >"$travail/verifie"
for ((i = 0; i < tours; i++)); do
    mesure lister >>"$travail/unzip"
    mesure "$admin" verifie "$travail/cours" >>"$travail/verifie"
done
u=$(mediane "$travail/unzip")
v=$(mediane "$travail/verifie")
echo "2 000 leçons, médianes en ms : unzip -l de chaque archive $u, quillane4-admin verifie $v, rapport $(echo "$v / $u" | bc -l | cut -c1-4)"
