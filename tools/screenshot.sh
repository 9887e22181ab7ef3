#!/bin/bash
# Screenshots of the main window in each display mode, of the dialogs (the import preview, its mapping
# step and the export page among them) and of the record editor on each
# kind's tabs, taken from the real window on an X server of its own (Xvfb), over a generated catalogue.
# The HTML catalogue of the first records is written beside them (export.html) to look at in a browser.
# Usage: tools/screenshot.sh [OUTPUT_FOLDER]   (default: build/snimky)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/snimky}")
scripts/install-deps.sh
if ! command -v xvfb-run > /dev/null; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends xvfb xauth
fi
build=${DISKOTAR_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" --target diskotar-snimky diskotar-cli diskotar-server

# A home of its own, so that no file of the user is read or written.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/run" && chmod 700 "$home/run"
"$build/bin/diskotar-cli" generate 2000 "$home/katalog.dtb" > /dev/null

# Our own service server on a free loopback port, with one news entry, for the connected window.
"$build/bin/diskotar-server" news --db "$home/sluzba.db" --title "Vyšla nová verze katalogu" \
  --text "Podívejte se, co je nového." --link "https://diskotar.pelmora.example/novinky/" > /dev/null
coproc server { exec "$build/bin/diskotar-server" serve --db "$home/sluzba.db" --port 0 2> /dev/null; }
trap 'kill "$server_PID" 2> /dev/null; rm -rf "$home"' EXIT
read -r -t 10 radek <&"${server[0]}"
port=${radek##*:}

DISKOTAR_SERVICE_BASE=http://127.0.0.1:$port/produkty/software/diskotar/app/ \
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" \
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
  "$build/bin/diskotar-snimky" "$home/katalog.dtb" "$out"
echo "Screenshots in $out"
