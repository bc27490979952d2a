#!/usr/bin/env bash
# Starts the built game against the built sandbox, without a display, and sees it reach the login screen and stop.
# usage: launch.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
source "$(dirname "$0")/../scripts/sandbox.sh"

fail() {
    echo "$*" >&2
    cat "$log" >&2
    exit 1
}

log=$profile/game.log
: >"$log"
start_sandbox "$build/bin" --game-port 0 --chat-port 0 --web-port 0 || fail "The sandbox did not start."
read -r game_port chat_port web_port < <(grep -oE '(game|chat|web) [0-9]+' <<<"$listening" | cut -d' ' -f2 | xargs)

# An installation of its own, whose settings name the free ports and switch logging on.
install=$profile/install
settings=share/velmor/resources/VelmorSettings.json
mkdir -p "$install/bin"
cp "$build/bin/velmor" "$install/bin/"
cp -rs "$build/share" "$install/"
rm "$install/$settings"
sed "s/\b7401\b/$game_port/; s/\b7402\b/$chat_port/; s/\b7403\b/$web_port/; s/\(m_enableCheat\": *\)false/\1true/" \
    "$build/$settings" >"$install/$settings"

echo '{"INTRO_FINISHED": 1}' >"$profile/preferences.json"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
start_game "$install/bin" 2>"$log"

has_arrived() {
    grep -q "The login screen is open" "$log" && grep -q ChatBadWords "$profile/preferences.json"
}

until has_arrived; do
    kill -0 "$game" 2>/dev/null || fail "The game ended before the login screen."
    [ $SECONDS -lt 120 ] || fail "The game did not reach the login screen, or did not hear from the sandbox."
    sleep 0.1
done

kill -TERM "$game"
wait "$game" || fail "The game did not stop cleanly."
game=
! grep -qi '^\W*error' "$log" || fail "The game reported an error."
