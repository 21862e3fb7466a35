# A person works both lists in the real window.
source "$(dirname "$0")/../support/window_test.bash"

cat >form.mx <<'SCRIPT'
new boxes MXCHK.MXChkCtrl.1 10 10 160 90
new buttons MXOPT.MXOptCtrl.1 180 10 160 90
set boxes.Contents "One\r\nTwo\r\nT&hree"
set buttons.Contents "Air\r\nSea"
mode run
trace boxes changed DblClick MXLostFocus
trace buttons Click KeyUp
get boxes.ListCount
SCRIPT
open_window form.mx

await 3
xdotool mousemove 31 52 click --repeat 2 --delay 20 1
await 'boxes changed 18'
await 'boxes.DblClick()'
xdotool key Tab Down
await 'boxes.MXLostFocus()'
await 'buttons.KeyUp(40, 0)'
xdotool mousemove 225 36 click 1
await 'buttons.Click()'
xdotool key alt+h
await 'boxes changed 41'
close_window
