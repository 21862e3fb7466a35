# In the real window, the wheel scrolls the list under the pointer three rows a notch, as its scroll bar's arrows do.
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
new list MXVListLib.MXVList 10 10 200 100
set list.ListCount 40
on list.QueryItem Text "r{Item}"
new combo MXCOMB16.MXComboBoxCtrl.1 10 150 160 24
set combo.Contents "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n"
mode run
get list.ListCount
SCRIPT
await 40

xdotool mousemove 60 40 click 5
ask 'get list.TopIndex' 3
# Over the bar itself, and back up.
xdotool mousemove 200 60 click 5 click 5 mousemove 60 40 click 4
ask 'get list.TopIndex' 6

# The open list of the combo box, whose top row is then clicked.
xdotool mousemove 162 160 click 1
ask 'get combo.Dropped' true
xdotool mousemove 60 200 click 5 mousemove 60 176 click 1
ask 'get combo.ListIndex' 3

exec 3>&-
close_window
