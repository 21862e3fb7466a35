# Each library's interface, as a container sees it, is the one kept in the listing beside the library's tests. A
# change that is meant is accepted by writing every listing anew, and the member references that come from them, with
# the command that the failure prints.
source "$(dirname "$0")/../support/program_test.bash"

"$top/tools/interface-listings" --bin "$bin" --into found || fail "the libraries could not be described"
differing=()
for listing in found/*/*.interface; do
    kept=$top/tests/${listing#found/}
    diff "$kept" "$listing" || differing+=("${kept#"$top/"}")
done
[[ $(find found -name '*.interface' | wc -l) == $(find "$top/tests" -name '*.interface' | wc -l) ]] ||
    fail "a listing under tests/ has no library"
((${#differing[@]} == 0)) ||
    fail "the interfaces differ from ${differing[*]}; if that is meant: $top/tools/interface-listings (from the release build, or name sanitize)"
