#!/usr/bin/env bash
# A lesson's start, from the pupil's choice to its first screen painted, one process per sample, on
# the offscreen platform and SDL's silent driver: lesson 9 of the demonstration course (paragraphs
# in order) and lesson 13 (a word dictation, whose first screen plays a sound as it opens). Each
# round runs, one after the other:
#   unzip -o of the lesson's archive (a process), and the same first screen opened from files
#   already unpacked (the floor is the sum of the two),
#   the program's start of the lesson (unpacking with libzip, then the screen),
#   and the same without the libraries loaded ahead while the start window waits.
# The helper times its work itself, apart from the process's and Qt's start. Prints the medians
# and the ratio to the floor (goal <= 1.3). With OBJECTIFS=file, adds one line per lesson to it.
# Usage: bash bench/lecon.sh [rounds]   (Release build in build-bench/, or $CONSTRUCTION)
set -euo pipefail
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
. "$(dirname "$0")/commun.sh"
tours="${1:-11}"
command -v unzip >/dev/null || { echo "Il faut unzip (paquet Debian « unzip »)." >&2; exit 1; }

construit bench_lecon arbre_installation
aide="$construction/bench/bench_lecon"
ressources="$construction/programme/Ressources"

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
mkdir -m 700 "$travail/execution"
export XDG_RUNTIME_DIR="$travail/execution"

# One sample in microseconds: the helper's own figure, or the whole process for unzip.
processus() {
    local debut fin
    debut=$(date +%s%N)
    "$@" >/dev/null
    fin=$(date +%s%N)
    echo $(((fin - debut) / 1000))
}

printf '%-30s %9s %9s %9s %11s %14s %8s\n' "" "unzip" "écran" "plancher" "leçon" "sans préchar." "rapport"
for lecon in 09:"leçon 9, paragraphes" 13:"leçon 13, dictée (son)"; do
    n="${lecon%%:*}"
    archive="$(find "$construction/programme" -name "MOD_DEM_$n.zip" | head -n1)"
    [ -n "$archive" ] || { echo "Pas d'archive MOD_DEM_$n.zip dans $construction/programme." >&2; exit 1; }
    deplie="$travail/deplie$n"
    unzip -o -q "$archive" -d "$deplie"
    "$aide" ecran "$ressources" "$deplie" >/dev/null # warms the caches; not counted
    for f in unzip ecran lecon froid; do : >"$travail/$f"; done
    for ((i = 0; i < tours; i++)); do
        processus unzip -o -q "$archive" -d "$travail/deplie" >>"$travail/unzip"
        "$aide" ecran "$ressources" "$deplie" >>"$travail/ecran"
        "$aide" lecon "$ressources" "$archive" "$travail/tampon" >>"$travail/lecon"
        "$aide" lecon "$ressources" "$archive" "$travail/tampon" sans-prechargement >>"$travail/froid"
    done
    u=$(mediane "$travail/unzip")
    e=$(mediane "$travail/ecran")
    l=$(mediane "$travail/lecon")
    f=$(mediane "$travail/froid")
    p=$(echo "$u + $e" | bc -l)
    r=$(echo "$l / $p" | bc -l)
    printf '%-30s %9s %9s %9.1f %11s %14s %8.2f\n' "${lecon#*:}" "$u" "$e" "$p" "$l" "$f" "$r"
    if [ -n "${OBJECTIFS:-}" ]; then
        echo "début de ${lecon#*:}|$p|$l|$r|1.3" >>"$OBJECTIFS"
    fi
done
