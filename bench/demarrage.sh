#!/usr/bin/env bash
# The program's start beside a bare Qt dialog's, on a virtual X display (Xvfb) of its own. Each round
# starts both, in turn first and second, and times each from its start to the mapping of its first
# window; each is then left idle for a moment and its peak memory (VmHWM) read before it is ended
# (the helper guette_fenetre does both, the same way for the two programs). The program runs from a
# copy of its demonstration installation, with a home folder of its own, and shows its start window
# straight away (the keyboard question of a first start is answered beforehand).
# Prints the medians, the median ratio of the pairs and the memory difference.
# Usage: bash bench/demarrage.sh [rounds]   (Release build in build-bench/, or $CONSTRUCTION)
set -euo pipefail
export LC_ALL=C.UTF-8
. "$(dirname "$0")/commun.sh"
tours="${1:-20}"
repos_ms=500

"$racine/scripts/installe-dependances.sh" xvfb
construit quillane4 dialogue_nu guette_fenetre
guette="$construction/bench/guette_fenetre"
dialogue="$construction/bench/dialogue_nu"

travail="$(mktemp -d)"
xvfb=""
arrete() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$travail"
}
trap arrete EXIT

cp -r "$construction/programme" "$travail/programme"
programme="$travail/programme/quillane4"
mkdir -p "$travail/maison" "$travail/tmp" "$travail/programme/bilan"
mkdir -m 700 "$travail/execution"
printf '[AVEC_CLAVIER]0\r\n[AVEC_BILAN]1\r\n' >"$travail/programme/bilan/param.txt"

# Xvfb chooses a free display number and writes it on descriptor 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$travail/affichage" 2>/dev/null &
xvfb=$!
for ((i = 0; i < 100; i++)); do
    [ -s "$travail/affichage" ] && break
    sleep 0.05
done
[ -s "$travail/affichage" ] || { echo "Xvfb n'a pas démarré." >&2; exit 1; }

# One sample: "microseconds peak-KB".
mesure() {
    env -i PATH="$PATH" LC_ALL=C.UTF-8 HOME="$travail/maison" TMPDIR="$travail/tmp" XDG_RUNTIME_DIR="$travail/execution" \
        DISPLAY=":$(head -n1 "$travail/affichage")" QT_QPA_PLATFORM=xcb \
        "$guette" "$repos_ms" "$@"
}

# One pair: "program-µs program-KB dialog-µs dialog-KB", the program first on even rounds.
paire() {
    local p d
    if (("$1" % 2 == 0)); then
        p="$(mesure "$programme")"
        d="$(mesure "$dialogue")"
    else
        d="$(mesure "$dialogue")"
        p="$(mesure "$programme")"
    fi
    echo "$p $d"
}

# A round that warms the caches is not counted.
paire 0 >/dev/null
resultats="$travail/resultats"
for ((tour = 1; tour <= tours; ++tour)); do
    paire "$tour" >>"$resultats"
done

echo "$tours paires, de l'exécution à la fenêtre affichée (Xvfb), mémoire au repos après ${repos_ms} ms (médianes)"
awk '
    { n++; tp[n] = $1; mp[n] = $2; td[n] = $3; md[n] = $4; rapport[n] = $1 / $3 }
    function mediane(t,   i, j, x) {
        for (i = 2; i <= n; i++) { x = t[i]; for (j = i - 1; j >= 1 && t[j] > x; j--) t[j + 1] = t[j]; t[j + 1] = x }
        return n % 2 ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2
    }
    END {
        printf "%-20s %10s %14s\n", "", "temps (ms)", "mémoire (Mo)"
        printf "%-20s %10.1f %14.1f\n", "Quillane4", mediane(tp) / 1000, mediane(mp) / 1024
        printf "%-20s %10.1f %14.1f\n", "dialogue Qt nu", mediane(td) / 1000, mediane(md) / 1024
        printf "rapport des temps %.3f (objectif <= 1.15), écart de mémoire %.1f Mo (objectif <= 5)\n",
               mediane(rapport), (mediane(mp) - mediane(md)) / 1024
    }' "$resultats"
