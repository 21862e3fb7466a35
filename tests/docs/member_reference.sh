# Each control's member reference is the one that its interface listing gives, and says all that the listing says: every
# member under its number, every enumeration that a shown member takes with all its values, and no word of the
# listing's own syntax in a table.
source "$(dirname "$0")/../support/program_test.bash"

# complete PAGES LISTING: prints a line for each thing of the listing that its pages miss or show raw.
complete() {
    awk -v pages="$1" '
    function problem(text) { print page ": " text; ++problems }
    function load(file,    line, section) {
        lines = 0; section = ""
        for (i in text) delete text[i]
        while ((getline line < file) > 0) {
            if (line ~ /^## /) section = substr(line, 4)
            text[++lines] = line; part[lines] = section
        }
        close(file)
        if (!lines) problem("there is no page")
    }
    function has(section, pattern,    i) {
        for (i = 1; i <= lines; ++i) if (part[i] == section && text[i] ~ pattern) return i
        return 0
    }
    function shown(member, section, pattern, where) {
        if (!has(section, pattern)) problem(member " is not " where)
    }
    # The types of a line: the one after the name and those of its parameters.
    function types(line, found,    rest, word) {
        rest = line
        while (match(rest, /: (ByRef )?[A-Za-z_]+/)) {
            word = substr(rest, RSTART, RLENGTH); sub(/^: (ByRef )?/, "", word)
            found[word] = 1
            rest = substr(rest, RSTART + RLENGTH)
        }
    }
    function check(    i, name, row, cell, word) {
        if (page == "") return
        for (name in wanted) {
            row = has("Enumerations", "^\\| `" name "` \\|")
            if (!row) { problem("enumeration " name " is missing"); continue }
            for (i = 1; i <= count[name]; ++i)
                if (index(text[row], value[name, i]) == 0) problem(name " lacks " value[name, i])
        }
        for (i = 1; i <= lines; ++i) {
            if (text[i] !~ /^\|/ || text[i] ~ /^\|-/) continue
            cell = text[i]; gsub(/`[^`]*`/, "", cell)
            if (cell ~ /\[|\]|help [0-9]/) problem("listing syntax in: " text[i])
            for (word in raw)
                if (cell ~ ("(^|[^A-Za-z_])" word "([^A-Za-z_]|$)")) problem("the listing type " word " in: " text[i])
        }
        page = ""
        for (name in wanted) delete wanted[name]
    }
    /^enum / { enum = $2; enums[enum] = 1; next }
    enum != "" && /^    -?[0-9]+ / { value[enum, ++count[enum]] = $1 " `" $2 "`"; next }
    /^[a-z]/ { enum = "" }
    /^class / { check(); next }
    /^registration/ { check(); next }
    /^  ProgID / { page = $2; sub(/^[^.]*\./, "", page); sub(/\..*$/, "", page); load(pages "/" page ".md"); next }
    /^    -?[0-9]+ (property|method|event) / && page != "" {
        id = $1; what = $2; name = $3; sub(/[(:].*/, "", name)
        for (word in found) delete found[word]
        types($0, found)
        for (word in found) if (!(word in enums) && word != "ByRef") raw[word] = 1
        if ($0 ~ /\[[^]]*hidden[^]]*\]/ || name ~ /^_/) {
            shown(name, "Events", "^Hidden, but reachable: .*`" name "`", "among the hidden members")
            next
        }
        for (word in found) if (word in enums) wanted[word] = 1
        if (what == "property") shown(name, "Properties", "^\\| `" name "(\\([^)]*\\))?` \\| " id " \\|", "a property of number " id)
        else if (what == "method") shown(name, "Methods", "^\\| `" name "` \\|", "among the methods")
        else shown(name, "Events", "^\\| `" name "` \\|", "among the events")
    }
    END { check(); exit problems > 0 }
    ' "$2"
}

incomplete=()
for listing in "$top"/tests/*/*.interface; do
    complete "$top/docs/members" "$listing" || incomplete+=("${listing#"$top/"}")
done
((${#incomplete[@]} == 0)) || fail "docs/members does not say what these listings say: ${incomplete[*]}"

"$top/tools/member-reference" "$scratch/members"
diff -r "$top/docs/members" "$scratch/members" ||
    fail "docs/members is out of date with the interface listings; write it anew with tools/member-reference"
