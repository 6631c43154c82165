#!/usr/bin/env bash
# Installs every Debian package the build, the application and the tests need.
set -euo pipefail
pkgs=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
      libtinyxml2-dev libssl-dev default-jdk-headless libbenchmark-dev xvfb xauth
      fonts-dejavu-core openssl python3 sqlite3 clang libclang-rt-14-dev
      libpdfbox2-java poppler-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
