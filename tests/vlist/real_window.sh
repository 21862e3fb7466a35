# In the real window, a drag held below the rows scrolls on to the last, and the thumb brings back the first.
source "$(dirname "$0")/../support/window_test.bash"

cat >form.mx <<'SCRIPT'
new list MXVListLib.MXVList 10 10 200 100
set list.ListCount 40
set list.CacheSize 10
on list.QueryItem Text "r{Item}"
mode run
trace list QueryItem Click
get list.ListCount
SCRIPT
open_window form.mx
await 40

xdotool mousemove 50 30 mousedown 1 mousemove 50 60 mousemove 50 150
await 'list.QueryItem(39, "")'
xdotool mousemove 50 50 mouseup 1
await 'list.Click()'

xdotool mousemove 200 84 mousedown 1 mousemove 200 60 mousemove 200 15 mouseup 1
await 'list.QueryItem(0, "")'
close_window
