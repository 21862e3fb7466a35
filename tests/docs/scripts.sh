# Every script in the README and the documents runs as it stands, and prints what its > lines say. A script is a
# fenced block marked mx; each runs alone, in a folder of its own.
source "$(dirname "$0")/../support/program_test.bash"

shopt -s nullglob
failed=()
for document in "$top/README.md" $(find "$top/docs" -name '*.md' | sort); do
    name=${document#"$top/"}
    awk -v stem="${name//\//-}" '
        /^```/ && file { close(file); file = ""; next }
        $0 == "```mx" { file = stem "-" ++count ".mx"; printf "" >file; next }
        file { print >file }' "$document"
done
scripts=(*.mx)
((${#scripts[@]})) || fail "found no scripts"
for script in "${scripts[@]}"; do
    mkdir "${script%.mx}"
    mv "$script" "${script%.mx}/"
    "$bin/mxcontainer" --check "${script%.mx}/$script" >/dev/null || failed+=("$script")
done
((${#failed[@]} == 0)) || fail "these scripts, numbered in the order of their documents, failed: ${failed[*]}"
