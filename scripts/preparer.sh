# Shared set-up of scripts/run and scripts/test: installs the Debian packages
# that are missing (as root on Debian 12), then configures and builds in build/.
# Sourced, not run: it leaves the working directory at the project root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

PAQUETS=(
  build-essential cmake
  qtbase5-dev qtbase5-dev-tools libqt5opengl5-dev
  libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  assimp-utils
  libxml2-utils clang libclang-rt-14-dev
  poppler-utils
  qttranslations5-l10n
)

manquants=()
for paquet in "${PAQUETS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$paquet")
  fi
done
if [ ${#manquants[@]} -gt 0 ]; then
  echo "Installation de : ${manquants[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${manquants[@]}"
fi

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --parallel "$(nproc)"
