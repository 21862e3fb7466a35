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
# The reader smooths as it scales, so the picture is made large and reduced again, and need only be close.
wmf2gd --maxwidth=1280 --maxheight=192 --maxpect -o printed.png edit.wmf
pngtopnm printed.png | pamscale -quiet -reduce 8 >printed.ppm
pngtopnm screen.png | pamcut -width 160 -height 24 >screen.ppm
[[ $(pnmpsnr -rgb -target=14 printed.ppm screen.ppm) == match ]] || fail "the metafile differs from the screen"
