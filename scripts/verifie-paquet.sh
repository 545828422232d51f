#!/usr/bin/env bash
# Makes the Debian package twice (a version and its upgrade), checks it with lintian,
# desktop-file-validate and appstreamcli, then on this machine: installs it, has two session
# accounts each register a pupil in the installed program (under Xvfb, by the keyboard), upgrades
# it, removes it and purges it, checking at each step that no course, setting or result is lost.
# Needs root (apt-get, useradd); run by CI.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$racine/build-paquet"
donnees=/var/lib/quillane4
"$racine/scripts/installe-dependances.sh" lintian desktop-file-utils appstream xvfb xauth xdotool adduser

echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}

# The package of one version, its path on stdout.
fabrique() {
  cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUILLANE_TESTS=OFF -DQUILLANE_BENCH=OFF \
    -DQUILLANE_VERSION_PAQUET="$1" > /dev/null
  cmake --build "$construction" -j"$(nproc)" > /dev/null
  (cd "$construction" && cpack -G DEB > /dev/null)
  echo "$construction/quillane4_$1_$(dpkg --print-architecture).deb"
}

# Starts the installed program as a session account on its own X display (no window manager: the
# keyboard goes to the window given the focus), registers a pupil by the keyboard as a person does,
# and closes it. The first start with a results folder asks about the on-screen keyboard: Non.
inscrit() {
  local compte="$1" eleve="$2" ecran="$3" premier="$4"
  Xvfb ":$ecran" -screen 0 1280x1024x24 -nolisten tcp -ac > /dev/null 2>&1 &
  local xvfb=$!
  sleep 1
  runuser -u "$compte" -- env DISPLAY=":$ecran" HOME="/home/$compte" SDL_AUDIODRIVER=dummy quillane4 &
  local programme=$!
  export DISPLAY=":$ecran"
  sleep 4
  if [ "$premier" = oui ]; then
    xdotool key Escape
    sleep 1
  fi
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Quillane4$' | tail -n 1)"
  sleep 0.5
  # The first Tab shows where the focus is; "Je veux m'inscrire" stands above it.
  xdotool key --delay 300 Tab shift+Tab Return
  sleep 0.5
  xdotool type --delay 60 "$eleve"
  xdotool key Return
  sleep 0.6
  # "Je n'ai pas besoin de mot de passe", above the line that has the focus.
  xdotool key --delay 300 Tab shift+Tab Return
  sleep 0.6
  xdotool key Return # "Je suis un élève"
  sleep 1
  unset DISPLAY
  kill "$programme" 2> /dev/null || true
  wait "$programme" 2> /dev/null || true
  kill "$xvfb" 2> /dev/null || true
  wait "$xvfb" 2> /dev/null || true
}

compte_present() {
  grep -rqs "$1" "$2" || echec "le compte « $1 » n'est pas dans $2"
}

echo "== Paquets"
premier="$(fabrique 4.0.0)"
lintian --fail-on error --no-tag-display-limit "$premier"
desktop-file-validate "$racine/paquet/org.quillane.Quillane4.desktop"
appstreamcli validate --no-net --explain "$construction/paquet/org.quillane.Quillane4.metainfo.xml"

echo "== Installation"
apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$premier" > /dev/null
[ "$(stat -c '%a %U %G' /usr/bin/quillane4)" = "2755 root quillane4" ] || echec "droits de /usr/bin/quillane4"
[ -f "$donnees/Ressources/param.txt" ] || echec "pas de paramètres dans $donnees"
[ -f "$donnees/Bases/BAS_DEM_FRANCAIS/mod/index.txt" ] || echec "pas de cours de démonstration"
[ -f /usr/share/applications/org.quillane.Quillane4.desktop ] || echec "pas d'entrée de menu"
[ -f /usr/share/icons/hicolor/48x48/apps/org.quillane.Quillane4.png ] || echec "pas d'icône"
# The technician's tool finds the shared folder by itself and finds nothing wrong in the course.
quillane4-admin verifie BAS_DEM_FRANCAIS || echec "quillane4-admin verifie sur le cours de démonstration"
quillane4-admin fiche "$donnees/Bases/BAS_DEM_FRANCAIS/exo/TRO_DEM_A1.txt" -o /tmp/fiche-paquet.pdf &&
  [ -s /tmp/fiche-paquet.pdf ] || echec "quillane4-admin fiche"
rm -f /tmp/fiche-paquet.pdf

echo "== Deux comptes de l'ordinateur, un seul dossier des bilans"
for compte in eleve-quillane-a eleve-quillane-b; do
  id "$compte" > /dev/null 2>&1 || useradd -m "$compte"
done
inscrit eleve-quillane-a "Alice Martin" 71 oui
inscrit eleve-quillane-b "Bruno Petit" 72 non
compte_present "Alice Martin" "$donnees/bilan"
compte_present "Bruno Petit" "$donnees/bilan"
ls -l "$donnees/bilan"

echo "== Mise à jour"
# A technician's setting and a file the school changed must survive the upgrade.
sed -i 's|^\[BILAN\].*|[BILAN]/srv/partage-ecole/bilan/\r|' "$donnees/Ressources/param.txt"
echo "modifié par l'école" >> "$donnees/Ressources/type_exos.txt"
avant_param="$(md5sum < "$donnees/Ressources/param.txt")"
avant_types="$(md5sum < "$donnees/Ressources/type_exos.txt")"
second="$(fabrique 4.0.1)"
apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$second" > /dev/null
[ "$(dpkg-query -W -f='${Version}' quillane4)" = "4.0.1" ] || echec "la mise à jour n'est pas installée"
[ "$(md5sum < "$donnees/Ressources/param.txt")" = "$avant_param" ] || echec "paramètres perdus à la mise à jour"
[ "$(md5sum < "$donnees/Ressources/type_exos.txt")" = "$avant_types" ] || echec "fichier de l'école remplacé"
compte_present "Alice Martin" "$donnees/bilan"
[ "$(stat -c '%a %G' /usr/bin/quillane4)" = "2755 quillane4" ] || echec "droits perdus à la mise à jour"

echo "== Suppression"
apt-get -o DPkg::Lock::Timeout=300 remove -y -qq quillane4 > /dev/null
[ ! -e /usr/bin/quillane4 ] || echec "le programme est resté"
[ -f "$donnees/Ressources/param.txt" ] || echec "paramètres perdus à la suppression"
compte_present "Bruno Petit" "$donnees/bilan"

echo "== Purge"
apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$second" > /dev/null
apt-get -o DPkg::Lock::Timeout=300 purge -y -qq quillane4 > /dev/null
[ ! -e "$donnees/Ressources/aides.txt" ] || echec "un fichier du paquet est resté après la purge"
[ -f "$donnees/Ressources/param.txt" ] || echec "les paramètres changés par l'école ont été purgés"
compte_present "Alice Martin" "$donnees/bilan"
! dpkg-statoverride --list /usr/bin/quillane4 > /dev/null || echec "droits particuliers restés après la purge"

for compte in eleve-quillane-a eleve-quillane-b; do
  userdel -r "$compte" 2> /dev/null || true
done
rm -rf "$donnees"
echo "Paquet vérifié."
