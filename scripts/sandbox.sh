# Sourced to run the game against the sandbox. $profile is a fresh folder; it and both programs end with the script.

profile=$(mktemp -d)
sandbox=
game=

clean_up() {
    kill $game $sandbox 2>/dev/null || true
    wait
    rm -rf "$profile"
}
trap clean_up EXIT

# start_sandbox BIN [OPTION...] returns once it listens, with its first line in $listening.
start_sandbox() {
    mkfifo "$profile/sandbox.out"
    "$1/velmor-sandbox" "${@:2}" >"$profile/sandbox.out" &
    sandbox=$!
    read -r -t 60 listening <"$profile/sandbox.out"
}

# start_game BIN leaves its process id in $game.
start_game() {
    "$1/velmor" --profile "$profile" &
    game=$!
}
