# The README's program of one's own is the sample program, and builds and runs outside the tree as the README says.
source "$(dirname "$0")/../support/program_test.bash"

# block LANGUAGE TEXT: the first fenced block of that language in the README that holds the text.
block() {
    awk -v language="$1" -v text="$2" '
        /^```/ && inside { inside = 0; if (!done && index(lines, text)) { printf "%s", lines; done = 1 }; next }
        $0 == "```" language { inside = 1; lines = ""; next }
        inside { lines = lines $0 "\n" }' "$top/README.md"
}

block cpp "int main" >phone.cpp
diff "$top/examples/embedding.cpp" phone.cpp || fail "the README's program is not examples/embedding.cpp"

# The commands, for the build tree of this test: the sanitizers need their own libraries linked in.
build=$(basename "$(dirname "$bin")")
flags=
if grep -q '^CMAKE_BUILD_TYPE:STRING=Sanitize$' "$bin/../CMakeCache.txt"; then flags=" -fsanitize=address,undefined"; fi
ln -s "$top" lumiset
block sh "g++ " | sed "s|build/release|build/$build|g; s|^g++ -std=c++20|&$flags|" >build.sh
grep -q '^\./phone ' build.sh || fail "the README's commands do not run the program"
expect 0 "(207) 555-0142" bash build.sh
[[ ! -e lumiset/build/$build/bin/phone ]] || fail "the program was built into the build tree"

# A ProgID that no library registered is reported, and the temporary Windows directory goes all the same.
sed -i 's/MXTEXT\.MXTextCtrl\.1/MXTEXT.NoSuchCtrl.1/' phone.cpp
mkdir temporary
TMPDIR=$PWD/temporary expect 1 "Unknown ProgID MXTEXT.NoSuchCtrl.1" bash -c "$(grep -v '^cp ' build.sh)"
[[ -z $(ls temporary) ]] || fail "the temporary Windows directory was left behind"
