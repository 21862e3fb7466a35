# Each control's member reference is the one that its interface listing gives.
source "$(dirname "$0")/../support/program_test.bash"

"$top/tools/member-reference" "$scratch/members"
diff -r "$top/docs/members" "$scratch/members" ||
    fail "docs/members is out of date with the interface listings; write it anew with tools/member-reference"
