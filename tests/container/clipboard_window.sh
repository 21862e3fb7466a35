# In the real window, what another program puts on the clipboard is pasted, even while the window keeps the focus.
source "$(dirname "$0")/../support/window_test.bash"

# The script comes a command at a time, each after what the person has done before it.
mkfifo commands
ASAN_OPTIONS=detect_leaks=0 "$bin/mxcontainer" --home home - <commands >output &
exec 3>commands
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
cat >&3 <<'SCRIPT'
new note MXTEXT.MXTextCtrl.1 10 10 200 24
set note.Text ""
mode run
get note.Text
SCRIPT
await '""'

xdotool mousemove 100 20 click 1
ask 'get note.Text' '""'
printf 'from another program' | xclip -selection clipboard >/dev/null 2>&1
xdotool key ctrl+v
ask 'get note.Text' '"from another program"'

exec 3>&-
close_window
