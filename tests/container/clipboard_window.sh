# In the real window, what another program puts on the clipboard is pasted, even while the window keeps the focus.
source "$(dirname "$0")/../support/window_test.bash"

open_fed_window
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
