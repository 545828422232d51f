#!/usr/bin/env bash
# Makes the Debian package of the program (build-paquet/quillane4_<version>_<arch>.deb) and installs
# it, unless --sans-installer is given.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$racine/build-paquet"
"$racine/scripts/installe-dependances.sh"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUILLANE_TESTS=OFF -DQUILLANE_BENCH=OFF
cmake --build "$construction" -j"$(nproc)"
(cd "$construction" && cpack -G DEB)
paquet="$(ls -t "$construction"/quillane4_*.deb | head -n 1)"
echo "Paquet : $paquet"
if [ "${1:-}" != "--sans-installer" ]; then
  sudo_si_besoin=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_si_besoin=(sudo)
  fi
  "${sudo_si_besoin[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y "$paquet"
fi
