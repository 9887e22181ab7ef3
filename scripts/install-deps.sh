#!/bin/bash
# Installs the Debian 12 packages Diskotar needs to build and test, and nothing
# that is already there. Usage: scripts/install-deps.sh [--ci]
#   --ci  also the tools of the CI checks (clang-format, clang and its fuzzing runtime, the
#         validators of the installed desktop files, nginx for the reverse proxy test)
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config python3
  googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libsodium-dev
  libturbojpeg0-dev libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev python3-aiosmtpd openssl qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n fonts-liberation2
  librsvg2-bin
  # The Tellico import: the .tc zip archive and its XML.
  libzip-dev libxml2-dev
  # The server's PostgreSQL store (libpq), and the PostgreSQL its tests start.
  libpq-dev postgresql
  # The printed reports are read back in the tests (pdftotext, pdfinfo, pdftoppm).
  poppler-utils
  # The Debian package (cpack -G DEB): dpkg-shlibdeps comes with build-essential's dpkg-dev,
  # and cpack asks file what each installed file is.
  dpkg-dev file
)
if [[ ${1:-} == --ci ]]; then
  packages+=(clang-format clang-14 libclang-rt-14-dev)
  # The checks of the installation: the validators of the desktop files, the file type and
  # the service unit.
  packages+=(desktop-file-utils appstream shared-mime-info libglib2.0-bin systemd)
  # The Debian package's check.
  packages+=(lintian)
  # The reverse proxy in front of diskotar-server, run by its test.
  packages+=(nginx)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
