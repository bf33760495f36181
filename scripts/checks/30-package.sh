#!/usr/bin/env bash
# The Debian package: CPack builds it from the build tree; as root it is installed with dpkg,
# both programs are started from their desktop entries under Xvfb, and it is removed again,
# leaving nothing behind. Without root only the package's contents are checked.
set -euo pipefail
cd "$(dirname "$0")/../.."
rm -f build/tolvane_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/tolvane_*.deb)
echo "built $deb ($(du -h "$deb" | cut -f1))"

contents=$(dpkg-deb -c "$deb")
for path in ./usr/lib/tolvane/tolvane ./usr/lib/tolvane/tolvane-calendar ./usr/lib/tolvane/tolvane-cal ./usr/lib/tolvane/tolvane-names \
    ./usr/lib/tolvane/config/norvide.dat ./usr/lib/tolvane/config/hanzi.dat ./usr/lib/tolvane/config/poetry.dat \
    ./usr/lib/tolvane/guide/index.html ./usr/lib/tolvane/guide/images/main-window.png \
    ./usr/bin/tolvane ./usr/bin/tolvane-calendar \
    ./usr/share/applications/tolvane.desktop ./usr/share/applications/tolvane-calendar.desktop \
    ./usr/share/icons/hicolor/256x256/apps/tolvane.png; do
    grep -q " $path\( \|$\)" <<<"$contents" || { echo "the package lacks $path" >&2; exit 1; }
done

if [[ $(id -u) -ne 0 ]]; then
    echo "not root: the package is not installed here"
    exit 0
fi
if dpkg -s tolvane >/dev/null 2>&1; then
    echo "a tolvane package is installed already; it is left alone" >&2
    exit 1
fi
trap 'dpkg -r tolvane >/dev/null 2>&1 || true' EXIT
dpkg -i "$deb" >/dev/null
for entry in tolvane:Tolvane "tolvane-calendar:Tolvane 日历"; do
    file=/usr/share/applications/${entry%%:*}.desktop
    command=$(sed -n 's/^Exec=//p' "$file")
    # The entry's command, found on the PATH as a desktop finds it.
    bash tests/app/window_appears.sh "$(command -v "$command")" "${entry#*:}" >/dev/null
    echo "$file starts $command, whose window appears"
done
dpkg -r tolvane >/dev/null
trap - EXIT
for path in /usr/lib/tolvane /usr/bin/tolvane /usr/share/applications/tolvane.desktop; do
    [[ ! -e $path && ! -L $path ]] || { echo "$path is left after removal" >&2; exit 1; }
done
echo "installed, started from its desktop entries and removed cleanly"
