# Sourced by the tests that work the real window. It starts the test again under an X server of its own.
[[ ${2:-} == inside ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 800x600x24' bash "$0" "$1" inside
source "$(dirname "${BASH_SOURCE[0]}")/program_test.bash"

# open_window SCRIPT
open_window() {
    # The libraries of the window system keep memory until the end.
    ASAN_OPTIONS=detect_leaks=0 "$bin/mxcontainer" --home home "$1" >output &
}

# open_fed_window: a window whose script comes a command at a time through descriptor 3, each after what the
# person has done before it. Closing descriptor 3 ends the script.
open_fed_window() {
    mkfifo commands
    ASAN_OPTIONS=detect_leaks=0 "$bin/mxcontainer" --home home - <commands >output &
    exec 3>commands
}

# ask COMMAND ANSWER: once what has been done is over, the command prints that.
ask() {
    local lines
    lines=$(wc -l <output)
    printf 'wait 300\n%s\n' "$1" >&3
    for _ in {1..300}; do
        (($(wc -l <output) > lines)) && break
        sleep 0.1
    done
    [[ $(tail -n 1 output) == "$2" ]] || fail "$1 printed $(tail -n 1 output), not $2"
}

close_window() {
    kill $!
    wait $! || fail "closing the window gave status $?"
}

# await TEXT: until the container has printed it.
await() {
    for _ in {1..300}; do
        grep -qF "$1" output && return
        sleep 0.1
    done
    fail "never printed $1, but: $(cat output)"
}
