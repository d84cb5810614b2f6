#!/usr/bin/env bash
# Installs the game's .deb into a scratch root, validates its desktop entry and metainfo, and
# starts the installed game headless from there.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls -t build/release/groundworks_*.deb | head -n 1)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

depends=$(dpkg-deb --field "$deb" Depends)
echo "$deb depends on: $depends"
case "$depends" in
    *libsdl2*) ;;
    *) echo "check-package: $deb lists no SDL2 among its dependencies" >&2; exit 1 ;;
esac
dpkg-deb --extract "$deb" "$root"

desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
for f in "$root"/usr/share/icons/hicolor/scalable/apps/*.svg; do
    [ -s "$f" ] || { echo "check-package: no icon in the hicolor theme" >&2; exit 1; }
done

# The copy in the build tree must not be the one that runs: only the installed tree is left.
SDL_AUDIODRIVER=dummy "$root/usr/bin/groundworks" --headless --scene Game --frames 120 \
    --data-dir "$root/data" --log-level warning
echo "installed game ran from $root"
