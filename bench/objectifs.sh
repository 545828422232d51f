#!/usr/bin/env bash
# The goals in one run: a lesson's start (bench/lecon.sh), sign-in at three history lengths in both
# layouts of a pupil's file (bench/connexion.sh) and reindexing (bench/reindexation.sh), each
# beside its floor. Prints each script's own table, then one table of every case: floor, measure
# (medians, ms), ratio, goal, and whether it is met. Exits 1 when a goal is missed.
# Usage: bash bench/objectifs.sh [rounds]   (default 11; Release build in build-bench/, or $CONSTRUCTION)
set -euo pipefail
export LC_ALL=C.UTF-8
racine="$(cd "$(dirname "$0")/.." && pwd)"
tours="${1:-11}"

OBJECTIFS="$(mktemp)"
export OBJECTIFS
trap 'rm -f "$OBJECTIFS"' EXIT

for script in lecon connexion reindexation; do
    echo "== bench/$script.sh"
    bash "$racine/bench/$script.sh" "$tours"
    echo
done

echo "== Objectifs (médianes en ms, $tours tours)"
awk -F'|' '
    BEGIN { printf "%-48s %10s %10s %8s %9s\n", "", "plancher", "mesure", "rapport", "objectif"; manques = 0 }
    {
        tenu = $4 <= $5
        manques += !tenu
        printf "%-48s %10.1f %10.1f %8.2f %9s %s\n", $1, $2, $3, $4, "<= " $5, tenu ? "tenu" : "MANQUÉ"
    }
    END { exit manques > 0 }' "$OBJECTIFS"
