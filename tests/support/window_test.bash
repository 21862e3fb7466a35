# Sourced by the tests that work the real window. It starts an X server of the test's own, on a display that the
# server chooses itself, so that tests that start at once never share one. A test that sets window_manager=yes
# before it sources this file has a window manager there, which frames nothing, so that the form stays where it is
# on the screen, and closes the window as a person does.
source "$(dirname "${BASH_SOURCE[0]}")/program_test.bash"

# until_true COMMAND...: until the command succeeds, for 30 seconds at most; false if it never did.
until_true() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    false
}

: >x-display
# Without -noreset the server starts afresh whenever its last client leaves, and refuses the next one meanwhile.
Xvfb -displayfd 5 -screen 0 800x600x24 -nolisten tcp -noreset 5>x-display 2>/dev/null &
until_true grep -q '[0-9]' x-display || fail "the X server did not start"
export DISPLAY=:$(cat x-display)
# It names its display a moment before it takes connections on it.
until_true xprop -root -notype RESOURCE_MANAGER >/dev/null 2>&1 || fail "the X server takes no connections"

window_manager_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if [[ ${window_manager:-} == yes ]]; then
    evilwm -fn fixed -bw 0 >window-manager.log 2>&1 &
    until_true window_manager_is_up || fail "the window manager did not start: $(cat window-manager.log)"
fi

# await_active_window: until the window manager has made the form's window the active one, which has the keyboard
# and which its keys work on. It does so a while after the window appears, if the pointer enters it then; else the
# person activates it, as with a pager.
await_active_window() {
    local window active
    for _ in {1..300}; do
        window=$(xdotool search --name Lumiset | head -n 1) || true
        active=$(xprop -root _NET_ACTIVE_WINDOW) || true
        [[ -n $window && $active == *"$(printf '0x%x' "$window")" ]] && return
        [[ -z $window ]] || xdotool windowactivate "$window" 2>/dev/null || true
        sleep 0.1
    done
    fail "the window manager never made the window active: $active, not ${window:-a window of the form}"
}

# close_by_window_manager: the person closes the window through the window manager, which asks the form to close.
close_by_window_manager() {
    await_active_window
    xdotool key ctrl+alt+Escape
}

# Each window prints into a new file, made before it starts: what an earlier one printed is never awaited.
new_output() {
    rm -f output
    : >output
}

# open_window SCRIPT
open_window() {
    new_output
    # The libraries of the window system keep memory until the end.
    ASAN_OPTIONS=detect_leaks=0 "$bin/mxcontainer" --home home "$1" >>output &
    [[ ${window_manager:-} != yes ]] || await_active_window
}

# open_fed_window: a window whose script comes a command at a time through descriptor 3, each after what the
# person has done before it. Closing descriptor 3 ends the script.
open_fed_window() {
    new_output
    rm -f commands
    mkfifo commands
    ASAN_OPTIONS=detect_leaks=0 "$bin/mxcontainer" --home home - <commands >>output &
    exec 3>commands
    [[ ${window_manager:-} != yes ]] || await_active_window
}

# ask COMMANDS ANSWER: runs the commands, the last of which asks something, and asks it again until the window
# prints that answer. What the person did reaches the form a while after xdotool returns, so the test waits for what
# it checks, and fails with the last answer after 30 seconds.
ask() {
    local question=${1##*$'\n'} lines
    [[ $question == "$1" ]] || printf '%s\n' "${1%$'\n'*}" >&3
    for _ in {1..300}; do
        lines=$(wc -l <output)
        printf '%s\n' "$question" >&3
        until_true eval '(($(wc -l <output) > lines))' || fail "$question printed nothing"
        [[ $(tail -n 1 output) == "$2" ]] && return
        sleep 0.1
    done
    fail "$question printed $(tail -n 1 output), not $2"
}

# await_end: until the window's program has ended, as the person's close should end it, with status 0.
await_end() {
    local state
    for _ in {1..300}; do
        read -r _ _ state _ 2>/dev/null </proc/$!/stat || state=Z
        [[ $state == Z ]] && break
        sleep 0.1
    done
    [[ $state == Z ]] || fail "the window is still open, with: $(cat output)"
    wait $! || fail "closing the window gave status $?"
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

# await_colour X Y #RRGGBB: until the window shows that colour at that point of the screen.
await_colour() {
    local shown red green blue
    for _ in {1..300}; do
        shown=$(xwd -root -silent | xwdtopnm 2>/dev/null | pamcut -left "$1" -top "$2" -width 1 -height 1 |
            pnmtoplainpnm | tail -n 1)
        read -r red green blue <<<"$shown"
        [[ $(printf '#%02X%02X%02X' "$red" "$green" "$blue") == "$3" ]] && return
        sleep 0.1
    done
    fail "the screen shows $shown at $1, $2, not $3"
}
