#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Idempotent; run as root on Debian 12.
set -euo pipefail
PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-translations-l10n
  libsqlite3-dev zlib1g-dev libpugixml-dev libzip-dev libxlsxwriter-dev libfreexl-dev libeigen3-dev libmsgpack-cxx-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libgeos-dev
  fonts-noto-cjk xvfb adwaita-icon-theme libreoffice-calc-nogui libreoffice-writer-nogui libreoffice-math-nogui
  clang libclang-rt-dev clang-format
  libxml2-utils
  python3-dev python3-numpy python3-scipy
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
