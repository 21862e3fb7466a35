# In the real window, a record button that disables itself hands the focus on, so that nothing typed next is lost:
# after Add New to the first field of the new row that can be typed into, else to the next control. Add New by a
# button's letter goes to that field as well, and Enter, which works the default button, leaves the focus alone. A
# refused save sends the focus to the field refused.
source "$(dirname "$0")/../support/window_test.bash"

open_fed_window
cat >&3 <<'SCRIPT'
database ":memory:"
sql "CREATE TABLE orders(number INTEGER PRIMARY KEY, customer TEXT CHECK (customer <> 'bad'))"
sql "INSERT INTO orders VALUES (1, 'Ann'), (2, 'Bob')"
source orders "orders"
new number MXTEXT.MXLongCtrl.1 10 10 100 24
new customer MXTEXT.MXTextCtrl.1 10 40 160 24
new next MXCMD.MXCmdCtrl.1 10 80 80 26
new add MXCMD.MXCmdCtrl.1 100 80 80 26
new update MXCMD.MXCmdCtrl.1 190 80 80 26
set number.ReadOnly true
set number.DataField "number"
set customer.DataField "customer"
set customer.UseFillChar false
set next.DataMethod 7
set add.Caption "&Add"
set add.DataMethod 1
set update.DataMethod 3
mode run
set number.DataSource orders
set customer.DataSource orders
set next.DataSource orders
set add.DataSource orders
set update.DataSource orders
focus customer
SCRIPT
ask 'focus' customer

# Next, clicked on the last row, disables itself; the focus goes on to Add.
xdotool mousemove 50 93 click 1
ask 'get next.Enabled' false
ask 'focus' add
# Add disables itself; what is typed at once goes into the new row, past the read-only number.
xdotool key Return type 'Cy'
ask 'get customer.Text' '"Cy"'
xdotool key Tab
ask 'focus' update
# By the mouse, as by the keyboard.
xdotool mousemove 230 93 click 1
ask 'sql "SELECT customer FROM orders WHERE number = 3"' '"Cy"'
ask 'cursor orders row' 3
xdotool mousemove 140 93 click 1 type 'Di'
ask 'get customer.Text' '"Di"'
# Add by its letter, from a button that stays enabled, goes there too.
xdotool mousemove 230 93 click 1
ask 'sql "SELECT customer FROM orders WHERE number = 4"' '"Di"'
ask 'cursor orders row' 4
xdotool key alt+a type 'Ed'
ask 'get customer.Text' '"Ed"'

# Enter works the default button and leaves the focus where it was, as in a dialog box: what is typed next goes on
# into the field.
ask $'set update.Default true\nget update.Default' true
xdotool key Return type '!'
ask 'get customer.Text' '"Ed!"'
ask 'sql "SELECT customer FROM orders WHERE number = 5"' '"Ed"'

# A save that is refused sends the focus to the field that it refused, whichever button asked for it, so that the
# person can correct it at once.
xdotool key BackSpace BackSpace BackSpace type bad
ask 'get customer.Text' '"bad"'
xdotool mousemove 140 93 click 1
await 'message "customer (field customer) \"bad\" could not be saved: CHECK constraint failed'
ask 'cursor orders row' 5
xdotool key Return
ask 'focus' customer
xdotool key End type ge
ask 'get customer.Text' '"badge"'

exec 3>&-
close_window
