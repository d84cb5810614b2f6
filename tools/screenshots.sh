#!/usr/bin/env bash
# Writes screenshots of the menu, a briefing, a driving view and a victory screen to the folder
# given (default: screenshots/). Uses Xvfb when there is no display, else the display.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
game=${GAME:-./build/release/app/groundworks}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shoot() {  # name, then game arguments
    local name=$1
    shift
    local cmd=("$game" --data-dir "$data" --log-level error --screenshot "$out/$name.png" "$@")
    if [ -z "${DISPLAY:-}" ]; then
        xvfb-run -a -s "-screen 0 1280x720x24" "${cmd[@]}"
    else
        "${cmd[@]}"
    fi
    echo "wrote $out/$name.png"
}

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
shoot menu --scene Menu --frames 10
shoot menu-small --scene Menu --frames 10 --size 800x480
shoot briefing --mission 0 --frames 30
shoot driving --autoplay --mission 0 --frames 600
shoot excavator --autoplay --mission 1 --frames 900
shoot victory --autoplay --mission 3 --frames 1100
