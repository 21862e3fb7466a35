# A person at the real window. The script's trace shows what the controls made of it.
source "$(dirname "$0")/../support/window_test.bash"

cat >form.mx <<'SCRIPT'
system version 3.95
new phone MXTEXT.MXTextCtrl.1 10 10 160 24
new other MXTEXT.MXTextCtrl.1 10 40 160 24
set phone.Mask "%%%-%%"
set other.Mask "%%%"
mode run
trace phone InvalidKey Invalid
trace other KeyPress EndOfLine
get phone.Text
SCRIPT
open_window form.mx

await '"___-__"'
xdotool mousemove 100 20 click 1 type '12x3'
await 'phone.InvalidKey(120)'
xdotool mousemove 11 20 mousedown 1 mousemove 20 20 mousemove 31 20 mouseup 1 key ctrl+c key Tab
await 'phone.Invalid(other)'
xdotool mousemove 100 50 click 3
await menu
xdotool key p
await 'other.EndOfLine()'
close_window
