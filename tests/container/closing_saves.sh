# Closing the window saves what a person has changed in the current row, and does not close while that fails.
source "$(dirname "$0")/../support/window_test.bash"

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

# The window manager's close, as SDL hears it.
ask_to_close() { kill -TERM $!; }
# retype Y TEXT LAST: over the text of the edit at that height, until the control has had the last key.
retype() {
    xdotool mousemove 100 "$1" click 1 key End BackSpace BackSpace BackSpace type "$2"
    await "$3"
}

retype 110 new 'note.KeyPress(119)'
retype 20 bad 'name.KeyPress(100)'
ask_to_close
await "message \"The changes could not be saved: CHECK constraint failed: name <> 'bad'\""
# The window is still there, and takes the correction.
xdotool key Return
retype 20 Anne 'name.KeyPress(101)'
ask_to_close
wait $! || fail "closing the window gave status $?"

cat >read.mx <<'SCRIPT'
database "people.db"
sql "SELECT name FROM people UNION ALL SELECT note FROM notes"
> "Anne"
> "Bob"
> "new"
SCRIPT
expect 0 "" "$bin/mxcontainer" --check read.mx

# What was typed with no row to save it in: closing says so once, and Add New gives it a row.
cat >empty.mx <<'SCRIPT'
database "empty.db"
sql "CREATE TABLE IF NOT EXISTS people(name TEXT)"
source s "people"
new name MXTEXT.MXTextCtrl.1 10 10 160 24
new add MXCMD.MXCmdCtrl.1 10 100 80 24
set name.DataField "name"
set add.DataMethod 1
mode run
set name.DataSource s
set add.DataSource s
trace name KeyPress
trace add Click
get name.Text
SCRIPT
# Ed is given up; Di is added.
for typed in Ed Di; do
    open_window empty.mx
    await '""'
    retype 20 "$typed" "name.KeyPress($(printf %d "'${typed: -1}"))"
    ask_to_close
    await 'message "What was typed in name has no row to be saved in. Add a new row for it, or close the window again to give it up."'
    xdotool key Return
    if [[ $typed == Di ]]; then
        xdotool mousemove 40 110 click 1
        await 'add.Click()'
    fi
    ask_to_close
    wait $! || fail "closing the window gave status $?"
done

cat >read.mx <<'SCRIPT'
database "empty.db"
sql "SELECT name FROM people"
> "Di"
SCRIPT
expect 0 "" "$bin/mxcontainer" --check read.mx
