# The end of a headless script closes the form as the window does: it saves what the bound edits have changed, and
# says on standard error what it has to give up.
source "$(dirname "$0")/../support/program_test.bash"

cat >form.mx <<'SCRIPT'
database "people.db"
sql "CREATE TABLE IF NOT EXISTS people(name TEXT CHECK (name NOT IN ('bad', 'bäd')))"
sql "DELETE FROM people; INSERT INTO people VALUES ('Ann')"
source s "people"
new name MXTEXT.MXTextCtrl.1 10 10 160 24
set name.DataField "name"
mode run
set name.DataSource s
focus name
key End
SCRIPT
# typed WHAT: the form, then typing that at its end.
typed() {
    cp form.mx typed.mx
    echo "type \"$1\"" >>typed.mx
}
read_back() {
    printf 'database "people.db"\nsql "SELECT name FROM people"\n> %s\n' "$1" >read.mx
    expect 0 "" "$bin/mxcontainer" --check read.mx
}

typed "e"
output=$("$bin/mxcontainer" --check typed.mx 2>&1) || fail "a saved change gave status $?: $output"
[[ -z $output ]] || fail "a saved change printed: $output"
read_back '"Anne"'

cp form.mx typed.mx
printf 'key Ctrl+Z\nset name.Text "bad"\n' >>typed.mx
expect 0 "mxcontainer: given up at the end of the script. name (field name) \"bad\" could not be saved: CHECK constraint failed: name NOT IN ('bad', 'bäd')" \
    "$bin/mxcontainer" --headless typed.mx
read_back '"Ann"'

# The line is in UTF-8, as the rest of the output is.
sed -i 's/"bad"$/"bäd"/' typed.mx
expect 0 "mxcontainer: given up at the end of the script. name (field name) \"bäd\" could not be saved: CHECK constraint failed: name NOT IN ('bad', 'bäd')" \
    "$bin/mxcontainer" --headless typed.mx

# With the source past its last row, what was typed has no row to go to.
typed "x"
sed -i 's/^focus name$/cursor s next\nfocus name/' typed.mx
expect 0 "mxcontainer: given up at the end of the script. name (field name): \"x\" has no row to be saved in" \
    "$bin/mxcontainer" --headless typed.mx
read_back '"Ann"'
