# A person works the buttons in the real window.
source "$(dirname "$0")/../support/window_test.bash"

cat >form.mx <<'SCRIPT'
new go MXCMD.MXCmdCtrl.1 10 10 90 28
new stop MXCMD.MXCmdCtrl.1 110 10 90 28
new help MXCMD.MXCmdCtrl.1 210 10 90 28
set help.Caption "&Help"
mode run
trace go Click MouseUp
trace stop Click
trace help Click
get go.Caption
SCRIPT
open_window form.mx

await '"go"'
xdotool mousemove 50 20 mousedown 1 mousemove 50 100 mouseup 1
await 'go.MouseUp(1, 0, 40, 90)'
xdotool key Tab space
await 'stop.Click()'
! grep -q go.Click output || fail "a press that was let go outside clicked"
xdotool key alt+h
await 'help.Click()'
xdotool mousemove 50 20 click 1
await 'go.Click()'
close_window
