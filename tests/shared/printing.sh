# Another program's reading of a control's metafile shows what the screen does.
source "$(dirname "$0")/../support/program_test.bash"

expect 0 "" "$bin/mxcontainer" --headless - <<'SCRIPT'
new edit MXTEXT.MXTextCtrl.1 0 0 160 24
set edit.BorderEffect 2
set edit.BackColor 0x80FFFF
set edit.Text "Printed as shown"
mode run
screenshot "screen.png"
metafile edit "edit.wmf"
SCRIPT
wmf2gd --maxwidth=160 --maxheight=24 --maxpect -o printed.png edit.wmf
pngtopnm screen.png | pamcut -width 160 -height 24 >screen.ppm
pngtopnm printed.png | cmp - screen.ppm || fail "the metafile differs from the screen"
