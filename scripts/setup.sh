# Sourced by ./play and ./check from the project's root: installs what is missing and offers `build PRESET TARGET...`.

icon_package="@iconify-json/game-icons@1.2.4"

fail() {
    printf '\n%s\n' "$*" >&2
    exit 1
}

install_packages() {
    local sudo=()
    echo "Installing: $*"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "There is no sudo here. As root, run: apt-get install $*"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" ||
        fail "The packages could not be installed. Check the network, then run: sudo apt-get install $*"
}

install_missing_packages() {
    command -v dpkg-query >/dev/null ||
        fail "The set-up knows Debian 12 only. Elsewhere, install the counterparts of scripts/packages.txt and use CMake's presets."
    local installed missing
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(grep -vE '^(#|$)' scripts/packages.txt | grep -vxFf <(echo "$installed"))
    [ ${#missing[@]} -eq 0 ] || install_packages "${missing[@]}"
}

fetch_icons() {
    [ ! -f build/icons/icons.json ] || return 0
    # Not in packages.txt: Debian's npm conflicts with a Node.js that came from elsewhere.
    command -v npm >/dev/null || install_packages npm
    echo "Fetching the icon set $icon_package"
    local download=build/icons.download
    rm -rf "$download" build/icons
    mkdir -p "$download"
    (cd "$download" && npm pack --silent "$icon_package" >/dev/null && tar xzf ./*.tgz) ||
        fail "The icon set could not be fetched. Check that 'npm view $icon_package' works, then run this again."
    mv "$download/package" build/icons
    rm -rf "$download"
}

build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null ||
        fail "CMake could not configure the build. Mend what it says above, or delete build/$preset and run this again."
    cmake --build "build/$preset" --target "$@" ||
        fail "The build failed; the first error above says why."
}

install_missing_packages
fetch_icons
