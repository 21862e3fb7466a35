# A program of one's own, built against the built tree as the README says, makes a control and works it.
source "$(dirname "$0")/../support/program_test.bash"

build=$(dirname "$bin")
flags=()
if grep -q '^CMAKE_BUILD_TYPE:STRING=Sanitize$' "$build/CMakeCache.txt"; then flags=(-fsanitize=address,undefined); fi
program="$bin/own_program_$$"
trap 'rm -f "$program"; rm -rf "$scratch"' EXIT

cp "$top/examples/embedding.cpp" phone.cpp
g++ -std=c++20 "${flags[@]}" -I "$top" phone.cpp -o "$program" "$build/container/libmxcontainer_code.a" \
    -L"$bin" -lmxplatform -lsqlite3 -lpng -Wl,-rpath,'$ORIGIN'
expect 0 '(207) 555-0142' "$program"
