#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need, when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  # the fuzz build (scripts/fuzz.sh): clang with libFuzzer and the sanitizer runtimes
  clang-14 libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # Qt's own dialogs in Czech (qtbase_cs.qm)
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev
  locales fonts-liberation
  gpsbabel
  # xmllint checks the written GPX against its schema
  libxml2-utils
  # the exported web pages are read back by a real browser, headless
  chromium
  # pdfinfo, pdftotext and pdftoppm read back the printed PDF documents
  poppler-utils
  # the diary's table is read back by Python's csv module
  python3
  # the on-line diary's clients, and the database and FTP servers its tests start
  libmariadb-dev libcurl4-openssl-dev mariadb-server python3-pyftpdlib
  # the catalogue's include file is read back by PHP
  php-cli
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests sort Czech names under a fixed Czech locale.
if ! locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf8$'; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo sed -i 's/^# *cs_CZ.UTF-8 UTF-8/cs_CZ.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^cs_CZ.UTF-8 UTF-8' /etc/locale.gen || echo 'cs_CZ.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
