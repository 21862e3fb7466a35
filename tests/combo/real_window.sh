# A person drops the list, scrolls it and picks an item in the real window, and then types with both kinds of search.
source "$(dirname "$0")/../support/window_test.bash"

cat >form.mx <<'SCRIPT'
new picked MXCOMB16.MXComboBoxCtrl.1 10 10 160 24
new unique MXCOMB16.MXComboBoxCtrl.1 200 10 160 24
new incremental MXCOMB16.MXComboBoxCtrl.1 400 10 160 24
set picked.Contents "a\rb\rc\rd\re\rf\rg\rh\rlast"
set unique.Contents "Oslo\rOsaka"
set unique.AutoSearch 1
set incremental.Contents "Bern\rBonn"
set incremental.AutoSearch 2
mode run
trace picked DropDown Click NewItem
trace unique NewItem
trace incremental DropDown NewItem
get picked.Text
SCRIPT
open_window form.mx
await '"picked"'

# Typing on and leaving the field makes NewItem tell what it held.
xdotool mousemove 162 20 click 1
await 'picked.DropDown()'
xdotool mousemove 162 128 click 1 mousemove 50 128 click 1
await 'picked.Click()'
xdotool key End 1 Tab
await 'picked.NewItem("last1", 0)'

xdotool key o s a End 2 Tab
await 'unique.NewItem("Osaka2", 0)'

xdotool key b o
await 'incremental.DropDown()'
xdotool key 3 Return Tab
await 'incremental.NewItem("bo3", 0)'
close_window
