# In the real window, the wheel scrolls the list under the pointer three rows a notch, as its scroll bar's arrows do.
source "$(dirname "$0")/../support/window_test.bash"

open_fed_window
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

# A key that moves the current row brings it back into sight, wherever the wheel has left the list.
ask $'focus list\nkey Down\nfocus' list
xdotool mousemove 60 40 click 5 click 5 key Down
ask 'get list.ListIndex' 2
ask 'get list.TopIndex' 2
xdotool key End mousemove 60 40 click 4 click 4 click 4 key Up
ask 'get list.ListIndex' 38
ask 'get list.TopIndex' 32

exec 3>&-
close_window
