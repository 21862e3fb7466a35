source "$(dirname "$0")/../support/program_test.bash"
container=$bin/mxcontainer

printf 'new a MXTEXT.MXTextCtrl.1 0 0\nget a.Text\n> "b"\n' >wrong.mx
printf 'save "early"\nget a.Text "\n' >malformed.mx

expect 2 usage "$container" --headless
expect 2 "Cannot read absent.mx" "$container" --headless absent.mx
expect 2 "malformed.mx:2: a string has no closing quote" "$container" --headless malformed.mx
[[ ! -e early ]] || fail "a malformed script was run"
expect 0 '"a"' "$container" --headless - <wrong.mx
expect 1 $'wrong.mx:2: the output differs\n  expected: "b"\n  actual:   "a"' "$container" --check wrong.mx
expect 1 "There is no control" "$container" --headless - <<<'get a.Text'
expect 1 "fonts-liberation" env LUMISET_FONTS=/nowhere "$container" --headless wrong.mx
expect 2 "cannot use $PWD/none: No such file or directory" env TMPDIR="$PWD/none" "$container" --headless wrong.mx
expect 0 '"a"' env TMPDIR= "$container" --headless wrong.mx

# The Windows directory lasts, and a library that has gone from where it was registered is reported.
mkdir moved
cp "$container" "$bin"/*.so "$bin/MXTEXT16.OCX" moved
expect 0 '"a"' moved/mxcontainer --headless --home home wrong.mx
rm moved/MXTEXT16.OCX
expect 1 "The library cannot be loaded" moved/mxcontainer --headless --home home wrong.mx
