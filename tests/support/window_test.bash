# Sourced by the tests that work the real window. It starts the test again under an X server of its own.
[[ ${2:-} == inside ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 800x600x24' bash "$0" "$1" inside
source "$(dirname "${BASH_SOURCE[0]}")/program_test.bash"

# open_window SCRIPT
open_window() {
    # The libraries of the window system keep memory until the end.
    ASAN_OPTIONS=detect_leaks=0 "$bin/mxcontainer" --home home "$1" >output &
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
