# Closing the window saves what a person has changed. Whatever it would still give up, because the save fails or
# because the change has no row to go to, it names and asks about, every time: No, the default, keeps the window.
window_manager=yes
source "$(dirname "$0")/../support/window_test.bash"

ask_to_close() { close_by_window_manager; }
# retype Y TEXT LAST: over the text of the edit at that height, until the control has had the last key.
retype() {
    xdotool mousemove 100 "$1" click 1 key End BackSpace BackSpace BackSpace type "$2"
    await "$3"
}
# await_count N TEXT: until the container has printed the text N times.
await_count() {
    for _ in {1..300}; do
        (($(grep -cF "$2" output) >= $1)) && return
        sleep 0.1
    done
    fail "never printed $2 $1 times, but: $(cat output)"
}
read_back() {
    printf 'database "%s"\nsql "%s"\n' "$1" "$2" >read.mx
    "$bin/mxcontainer" --headless read.mx
}

cat >form.mx <<'SCRIPT'
database "people.db"
sql "CREATE TABLE people(name TEXT CHECK (name <> 'bad'))"
sql "INSERT INTO people VALUES ('Ann'), ('Bob')"
sql "CREATE TABLE notes(note TEXT); INSERT INTO notes VALUES ('old')"
source s "people"
source n "notes"
new name MXTEXT.MXTextCtrl.1 10 10 160 24
new note MXTEXT.MXTextCtrl.1 10 100 160 24
set name.DataField "name"
set note.DataField "note"
mode run
set name.DataSource s
set note.DataSource n
trace name KeyPress
trace note KeyPress
get name.Text
SCRIPT
open_window form.mx
await '"Ann"'

retype 110 new 'note.KeyPress(119)'
retype 20 bad 'name.KeyPress(100)'
ask_to_close
await "message \"This change cannot be saved:\\nname (field name) \\\"bad\\\" could not be saved: CHECK constraint failed: name <> 'bad'\\n\\nClose without saving it?\""
# No keeps the window, which takes the correction; then nothing is left to ask about.
xdotool key Return
retype 20 Anne 'name.KeyPress(101)'
ask_to_close
await_end
[[ $(grep -c '^message' output) == 1 ]] || fail "a close with nothing to give up asked: $(cat output)"
[[ $(read_back people.db "SELECT name FROM people UNION ALL SELECT note FROM notes") == $'"Anne"\n"Bob"\n"new"' ]] ||
    fail "the changes were not saved"

# A new row that the table refuses for a column that the form does not show. Every close asks; Yes gives it up.
cat >orders.mx <<'SCRIPT'
database "orders.db"
sql "CREATE TABLE IF NOT EXISTS orders(customer TEXT, code TEXT NOT NULL)"
sql "DELETE FROM orders; INSERT INTO orders VALUES ('Ann', 'a1')"
source s "orders"
new customerLabel MXTEXT.MXLabelCtrl.1 10 10 60 24
set customerLabel.Caption "&Customer:"
new customer MXTEXT.MXTextCtrl.1 80 10 160 24
new add MXCMD.MXCmdCtrl.1 10 100 80 24
set customer.DataField "customer"
set customer.UseFillChar false
set add.DataMethod 1
mode run
set customer.DataSource s
set add.DataSource s
trace customer KeyPress
get customer.Text
SCRIPT
open_window orders.mx
await '"Ann"'
xdotool mousemove 40 110 click 1 type Di
await 'customer.KeyPress(105)'
ask_to_close
refused='message "This change cannot be saved:\nCustomer (field customer) \"Di\" could not be saved: NOT NULL constraint failed: orders.code\n'
await "$refused"
xdotool key Return
ask_to_close
await_count 2 "$refused"
xdotool key Tab Return
await_end
[[ $(read_back orders.db "SELECT customer FROM orders") == '"Ann"' ]] || fail "the refused row was kept"

# A row that another program deletes meanwhile. The change waits, and is asked about again, until it is given up.
open_window orders.mx
await '"Ann"'
printf 'database "orders.db"\nsql "DELETE FROM orders"\n' >other.mx
"$bin/mxcontainer" --headless other.mx
xdotool mousemove 150 20 click 1 key End type x
await 'customer.KeyPress(120)'
ask_to_close
await 'message "This change cannot be saved:\nCustomer (field customer): \"Annx\" could not be written: The row has been deleted\n'
xdotool key Return
ask_to_close
await 'message "This change cannot be saved:\nCustomer (field customer): \"Annx\" has no row to be saved in\n'
xdotool key Tab Return
await_end
[[ -z $(read_back orders.db "SELECT customer FROM orders") ]] || fail "the deleted row came back"

# A close under a record button's error box is asked about there, and Yes ends the program.
cat >next.mx <<'SCRIPT'
database "people.db"
source s "people"
new name MXTEXT.MXTextCtrl.1 10 10 160 24
new next MXCMD.MXCmdCtrl.1 10 100 80 24
set name.DataField "name"
set next.DataMethod 7
mode run
set name.DataSource s
set next.DataSource s
trace name KeyPress
get name.Text
SCRIPT
open_window next.mx
await '"Anne"'
xdotool mousemove 100 20 click 1 key End BackSpace BackSpace BackSpace BackSpace type bad
await 'name.KeyPress(100)'
xdotool mousemove 40 110 click 1
await 'message "name (field name) \"bad\" could not be saved: CHECK constraint failed: name <> '"'bad'"'"'
ask_to_close
await 'message "This change cannot be saved:\nname (field name) \"bad\" could not be saved'
xdotool key Tab Return
await_end

# And so is a close under the designer's property frame, which has nothing to give up.
open_window "$top/examples/designer.mx"
await 'dialog "phone Properties"'
ask_to_close
await_end

# What was typed with no row to save it in is named at every close, also after rows have come and gone.
cat >empty.mx <<'SCRIPT'
database "empty.db"
sql "CREATE TABLE IF NOT EXISTS people(name TEXT, note TEXT)"
source s "people"
new name MXTEXT.MXTextCtrl.1 10 10 160 24
new noteLabel MXTEXT.MXLabelCtrl.1 10 40 60 24
set noteLabel.Caption "N&ote:"
new note MXTEXT.MXTextCtrl.1 80 40 160 24
set note.DataField "note"
set note.UseFillChar false
set note.PasswordChar "*"
new add MXCMD.MXCmdCtrl.1 10 100 80 24
new update MXCMD.MXCmdCtrl.1 100 100 80 24
new delete MXCMD.MXCmdCtrl.1 190 100 80 24
set name.DataField "name"
set name.UseFillChar false
set add.DataMethod 1
set update.DataMethod 3
set delete.DataMethod 2
mode run
set name.DataSource s
set note.DataSource s
set add.DataSource s
set update.DataSource s
set delete.DataSource s
trace name KeyPress
trace note KeyPress
trace add Click
trace update Click
trace delete Click
get name.Text
SCRIPT
open_window empty.mx
await '""'
retype 20 Ed 'name.KeyPress(100)'
ask_to_close
await 'message "This change cannot be saved:\nname (field name): \"Ed\" has no row to be saved in\n\nClose without saving it?"'
xdotool key Return mousemove 40 110 click 1
await 'add.Click()'
xdotool mousemove 130 110 click 1
await 'update.Click()'
xdotool mousemove 220 110 click 1
await 'delete.Click()'
retype 20 Flo 'name.KeyPress(111)'
retype 50 pw 'note.KeyPress(119)'
ask_to_close
await 'message "These changes cannot be saved:\nname (field name): \"Flo\" has no row to be saved in\nNote (field note): what was typed has no row to be saved in\n\nClose without saving them?"'
xdotool key Tab Return
await_end
[[ -z $(read_back empty.db "SELECT name FROM people") ]] || fail "the table is not empty"

# While a piped script waits for its next line the window is painted, and a close is asked about at once; No lets
# the script go on.
open_fed_window
printf '%s\n' 'database ":memory:"' 'sql "CREATE TABLE people(name TEXT)"' 'source s "people"' \
    'new name MXTEXT.MXTextCtrl.1 10 10 160 24' 'set name.DataField "name"' 'set name.UseFillChar false' \
    'mode run' 'set name.DataSource s' 'focus name' 'type "Ed"' 'get name.Text' >&3
await '"Ed"'
await_colour 300 300 '#C0C0C0'
ask_to_close
await 'message "This change cannot be saved:\nname (field name): \"Ed\" has no row to be saved in'
xdotool key Return
ask 'get name.Text' '"Ed"'
exec 3>&-
ask_to_close
await_count 2 'message "This change cannot be saved:\n'
xdotool key Tab Return
await_end
