#!/usr/bin/env bash
# Installs the built client into a folder of its own, as a package would hold it, and sees it reach the login screen
# from there. The sandbox stands beside it only to answer it.
# usage: install.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
[ ! -e "$prefix/share/velmor/qml" ] || [ -f "$prefix/share/velmor/qml/Velmor/qmldir" ] ||
    { echo "The installed layouts' module has no qmldir." >&2; exit 1; }
cp "$build/bin/velmor-sandbox" "$prefix/bin/"
"$(dirname "$0")/launch.sh" "$prefix"
