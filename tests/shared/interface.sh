# Each library's interface, as a container sees it, is the one kept in the listing beside the library's tests. A
# change that is meant is accepted by writing the listing anew with the command that the failure prints, and then the
# member references that come from it.
source "$(dirname "$0")/../support/program_test.bash"

# listed FOLDER LIBRARY
listed() {
    local listing=tests/$1/$2.interface
    "$bin/describe_library" "$bin/$2.OCX" >found || fail "$2 could not be described"
    diff "$top/$listing" found ||
        fail "the interface of $2 differs from $listing; if that is meant: $bin/describe_library $bin/$2.OCX >$top/$listing, and then $top/tools/member-reference"
}

listed edit MXTEXT16
listed combo MXCOMB16
listed vlist MXVLST16
listed cmdbutton MXCMD16
listed checklist MXCHK16
listed checklist MXOPT16
