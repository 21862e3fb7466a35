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
pngtopnm screen.png | pamcut -width 160 -height 24 >screen.ppm

# Converting to SVG unpacks the bitmap as it is.
wmf2svg -o edit.svg edit.wmf
pngtopnm edit-1.png | cmp - screen.ppm || fail "the metafile's bitmap differs from the screen"

# Rendering smooths and shifts it by part of a pixel, so that is compared in blocks.
wmf2gd --maxwidth=1280 --maxheight=192 --maxpect -o printed.png edit.wmf
pngtopnm printed.png | pamscale -quiet -reduce 64 >printed.ppm
likeness=$(pamscale -quiet -reduce 8 screen.ppm | pnmpsnr -rgb -target=24 printed.ppm -)
[[ $likeness == match ]] || fail "the rendered metafile differs from the screen"

# Nothing lies under a transparent label on paper, so it prints on its BackColor.
expect 0 "" "$bin/mxcontainer" --headless - <<'SCRIPT'
new label MXTEXT.MXLabelCtrl.1 0 0 8 8
set label.Caption ""
set label.BackColor 0x0000FF
set label.BackgroundStyle 0
metafile label "label.wmf"
SCRIPT
wmf2svg -o label.svg label.wmf
pngtopnm label-1.png | cmp - <(ppmmake red 8 8) || fail "the transparent label is not printed on its BackColor"
