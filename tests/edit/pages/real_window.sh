# A person works a property page in the real window, by keyboard and then by mouse.
source "$(dirname "$0")/../../support/window_test.bash"

cat >form.mx <<'SCRIPT'
new a MXTEXT.MXTextCtrl.1 10 10 160 24
trace a changed
get a.Mask
SCRIPT
open_window form.mx

await '""'
xdotool mousemove 50 20 click --repeat 2 --delay 40 1
await 'dialog "a Properties"'
xdotool key alt+l 9 9 9 Return
await 'message "Please enter an integer between 0 and 255."'
xdotool key Return 7 alt+u Return
await 'a changed 30'

xdotool mousemove 50 20 click --repeat 2 --delay 40 1 sleep 0.5
xdotool mousemove 271 168 click 1 mousemove 161 259 click 1 mousemove 378 450 click 1
await 'a changed 27'
close_window
