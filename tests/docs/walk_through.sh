# The walk-through of binding a form runs twice against its database file, and the form that it saves, opened again,
# adds, updates and deletes rows that another SQLite client then reads.
source "$(dirname "$0")/../support/program_test.bash"

awk '/^## Binding a form, step by step/ { part = 1 }
     part && /^```mx$/ { inside = 1; next }
     inside && /^```$/ { exit }
     inside' "$top/docs/container.md" >walk.mx
[[ -s walk.mx ]] || fail "docs/container.md has no walk-through"
for run in first second; do
    "$bin/mxcontainer" --check walk.mx >/dev/null || fail "the walk-through failed on its $run run"
done
[[ -s people.frm ]] || fail "the walk-through saved no form"

# rows: what another client reads of the table, a row a line.
rows() {
    sqlite3 -separator ' ' people.db "SELECT name, born, height FROM people ORDER BY rowid"
}
[[ $(rows) == $'Ann 1961-04-12 1.68\nBob 1970-01-02 1.8' ]] || fail "the walk-through left the table as: $(rows)"

# reopened LINES...: the saved form, opened and bound afresh, then worked by the lines given.
reopened() {
    {
        echo 'database "people.db"'
        echo 'source people "people"'
        echo 'load "people.frm"'
        echo 'mode run'
        for control in name born height previous next add update delete; do
            echo "set $control.DataSource people"
        done
        printf '%s\n' "$@"
    } >reopened.mx
    "$bin/mxcontainer" --check reopened.mx >/dev/null || fail "the reopened form failed at: $*"
}

reopened 'key Alt+A' 'type "Dee"' 'key Tab' 'type "03151980"' 'key Tab' 'type "1.62"' 'key Alt+U'
[[ $(rows) == $'Ann 1961-04-12 1.68\nBob 1970-01-02 1.8\nDee 1980-03-15 1.62' ]] || fail "after adding: $(rows)"

reopened 'cursor people last' 'get name.Text' '> "Dee"' 'key Alt+H' 'type "1.64"' 'key Alt+U'
[[ $(rows) == $'Ann 1961-04-12 1.68\nBob 1970-01-02 1.8\nDee 1980-03-15 1.64' ]] || fail "after updating: $(rows)"

reopened 'key Alt+X' 'key Alt+X' 'get name.Text' '> "Dee"' 'key Alt+D' 'get name.Text' '> "Bob"'
[[ $(rows) == $'Ann 1961-04-12 1.68\nBob 1970-01-02 1.8' ]] || fail "after deleting: $(rows)"
