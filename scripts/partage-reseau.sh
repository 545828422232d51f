#!/usr/bin/env bash
# Two computers sharing one results folder over the network, as a school's share is seen by its
# computers: an SSH server of its own on 127.0.0.1 (own host key, configuration and free high port,
# all in a temporary folder), one folder mounted twice with sshfs, and the stress program
# partage_bilans (tests/users/PartageBilans.cpp) run through the two mounts at once: a pupil's
# records and error lines appended from both "computers", the pupil's file rewritten again and again
# (the re-storing of an old password at sign-in), and thirty registrations of one identifier.
# Then the management screen's card saves race the appends: 500 saves of the pupil's card (each a
# whole rewrite of the file) through both mounts, while both append 1,000 records each.
# Prints the records lost or torn and the duplicate accounts (goal: 0), then unmounts and stops
# everything it started. Nothing leaves 127.0.0.1; the system's own SSH server and its
# configuration are left alone.
#
#   bash scripts/partage-reseau.sh [records per computer, 5000] [registrations, 30] [card saves, 500]
#                                  [records per computer during the card saves, 1000]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${QUILLANE_PARTAGE_BUILD:-$racine/build-partage}"
nombre="${1:-5000}"
inscriptions="${2:-30}"
fiches="${3:-500}"
ajouts_fiches="${4:-1000}"
reecritures=200

sudo_si_besoin=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_si_besoin=(sudo)
fi
installe() {
  local manquants=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      manquants+=("$p")
    fi
  done
  if [ ${#manquants[@]} -gt 0 ]; then
    echo "Installation de : ${manquants[*]}"
    "${sudo_si_besoin[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_si_besoin[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
      --no-install-recommends "${manquants[@]}"
  fi
}

"$racine/scripts/installe-dependances.sh"
# The package's own service is not used (where the system starts services at installation, Debian
# starts it on port 22 as usual); this script runs a server of its own and never changes the system's
# configuration.
installe sshfs fuse3 openssh-client openssh-server

travail="$(mktemp -d /tmp/quillane-partage.XXXXXX)"
pid_sshd=""
demontages=()
termine() {
  set +e
  for m in "${demontages[@]}"; do
    fusermount3 -u "$m" 2>/dev/null || umount "$m" 2>/dev/null
  done
  if [ -n "$pid_sshd" ]; then
    kill "$pid_sshd" 2>/dev/null
    wait "$pid_sshd" 2>/dev/null
  fi
  rm -rf "$travail"
}
trap termine EXIT

sshd=/usr/sbin/sshd
if [ "$(id -u)" -eq 0 ]; then
  mkdir -p /run/sshd # the server's privilege separation needs this empty folder
fi

echo "Construction du programme de charge..."
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUILLANE_TESTS=ON >/dev/null
cmake --build "$construction" -j2 --target partage_bilans >/dev/null
programme="$construction/bin/partage_bilans"

port_libre() {
  for p in $(shuf -i 20000-60999 -n 100); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
      echo "$p"
      return
    fi
  done
  return 1
}
port="$(port_libre)"

ssh-keygen -q -t ed25519 -N '' -C hote -f "$travail/cle_hote"
ssh-keygen -q -t ed25519 -N '' -C poste -f "$travail/cle_poste"
cp "$travail/cle_poste.pub" "$travail/cles_autorisees"
chmod 600 "$travail/cles_autorisees"
echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$travail/cle_hote.pub")" >"$travail/hotes_connus"
cat >"$travail/sshd_config" <<CONFIG
Port $port
ListenAddress 127.0.0.1
HostKey $travail/cle_hote
PidFile $travail/sshd.pid
AuthorizedKeysFile $travail/cles_autorisees
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
UsePAM no
StrictModes no
Subsystem sftp internal-sftp
LogLevel ERROR
CONFIG
"$sshd" -D -e -f "$travail/sshd_config" 2>"$travail/sshd.log" &
pid_sshd=$!
for _ in $(seq 100); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    break
  fi
  sleep 0.1
done

partage="$travail/partage"
mkdir -p "$partage" "$travail/poste1" "$travail/poste2"
# Each mount reads what is on the server when a file is opened, as SMB and NFS shares do for their
# clients (close-to-open consistency): without it no computer could see what another just wrote.
options="port=$port,IdentityFile=$travail/cle_poste,UserKnownHostsFile=$travail/hotes_connus"
options+=",StrictHostKeyChecking=yes,BatchMode=yes,dir_cache=no,attr_timeout=0,entry_timeout=0"
for poste in poste1 poste2; do
  sshfs "$(id -un)@127.0.0.1:$partage" "$travail/$poste" -o "$options"
  demontages+=("$travail/$poste")
done

echo "Serveur SSH sur 127.0.0.1:$port ; dossier partagé monté deux fois."
echo "Charge : $nombre bilans et lignes d'erreurs par poste, $reecritures réécritures de la fiche,"
echo "$inscriptions inscriptions du même identifiant, en même temps par les deux montages."
poste1="$travail/poste1"
poste2="$travail/poste2"
depart="$travail/depart"
"$programme" prepare "$poste1"
pids=()
"$programme" ajoute "$poste1" A "$nombre" "$depart" &
pids+=($!)
"$programme" ajoute "$poste2" B "$nombre" "$depart" &
pids+=($!)
"$programme" restocke "$poste2" "$reecritures" "$depart" &
pids+=($!)
pids_inscriptions=()
for i in $(seq "$inscriptions"); do
  if [ $((i % 2)) -eq 0 ]; then poste="$poste1"; else poste="$poste2"; fi
  "$programme" inscrit "$poste" "Martin" "$depart" &
  pids_inscriptions+=($!)
done
touch "$depart"

echecs=0
for p in "${pids[@]}"; do
  wait "$p" || echecs=$((echecs + 1))
done
reussies=0
for p in "${pids_inscriptions[@]}"; do
  code=0
  wait "$p" || code=$?
  case "$code" in
  0) reussies=$((reussies + 1)) ;;
  1) ;;
  *) echecs=$((echecs + 1)) ;;
  esac
done

resultat="$("$programme" verifie "$partage" "$nombre" Martin A B || true)"
echo "Vérification sur le serveur : $resultat"
echo "Inscriptions acceptées : $reussies sur $inscriptions ; processus en erreur : $echecs"
verrous="$(find "$partage" -name '*.lck*' | wc -l)"
echo "Verrous restés : $verrous"

echo "Fiches : $fiches enregistrements de la fiche (moitié par chaque montage) pendant $ajouts_fiches bilans"
echo "et lignes d'erreurs par poste."
mkdir -p "$partage/fiches"
depart_fiches="$travail/depart_fiches"
"$programme" prepare "$poste1/fiches"
pids_fiches=()
"$programme" ajoute "$poste1/fiches" A "$ajouts_fiches" "$depart_fiches" &
pids_fiches+=($!)
"$programme" ajoute "$poste2/fiches" B "$ajouts_fiches" "$depart_fiches" &
pids_fiches+=($!)
"$programme" fiche "$poste1/fiches" $((fiches / 2)) "$depart_fiches" &
pids_fiches+=($!)
"$programme" fiche "$poste2/fiches" $((fiches - fiches / 2)) "$depart_fiches" &
pids_fiches+=($!)
touch "$depart_fiches"
for p in "${pids_fiches[@]}"; do
  wait "$p" || echecs=$((echecs + 1))
done
resultat_fiches="$("$programme" verifie "$partage/fiches" "$ajouts_fiches" Partage A B || true)"
echo "Vérification des fiches sur le serveur : $resultat_fiches ; processus en erreur : $echecs"
verrous="$(find "$partage" -name '*.lck*' | wc -l)"
echo "Verrous restés : $verrous"

if [ "$resultat" = "perdus=0 dechires=0 doubles=0 comptes=1" ] && [ "$reussies" -eq 1 ] &&
  [ "$resultat_fiches" = "perdus=0 dechires=0 doubles=0 comptes=1" ] &&
  [ "$echecs" -eq 0 ] && [ "$verrous" -eq 0 ]; then
  echo "Résultat : aucun bilan perdu ou déchiré, aucun compte en double."
else
  echo "Résultat : ÉCHEC"
  exit 1
fi
