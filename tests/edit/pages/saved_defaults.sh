# Save As Default reaches a control made in a later run; Reset Default undoes it for that kind of control alone.
source "$(dirname "$0")/../../support/program_test.bash"

# The kind, its first button, the change made on its page, and a property that shows it.
kinds=(
    'Text|228|item 219 "UU-%"|Mask|"UU-%"'
    'Date|220|item 251 3|FmtMonth|3'
    'Time|220|item 206 "am"|FmtAM|"am"'
    'Long|220|item 238 "-5"|MinValue|-5'
    'Double|220|item 239 "0.05"|MaxValue|0.05'
    'Currency|220|item 239 "922337203685477.5806"|MaxValue|922337203685477.5806@'
    'Label|220|item 254 2|Alignment|2'
)

# run KIND COMMAND...: with a new control c. Page captions are left out of what is printed.
run() {
    printf '%s\n' "new c MXTEXT.MX$1Ctrl.1 10 10" "${@:2}" | "$bin/mxcontainer" --headless --home home - |
        grep -vxE '"(MX.* [Ss]pecific|Values|Characters|General|Colors|Fonts|Pictures)"' | paste -sd ' ' || true
}

same() {
    [[ $2 == "$3" ]] || fail "$1: expected $2, but got $3"
}

declare -A builtIn
for entry in "${kinds[@]}"; do
    IFS='|' read -r kind save change property value <<<"$entry"
    look=("get c.$property" 'get c.BackColor' 'get c.FontSize' 'get c.FontItalic' 'get c.MousePointer')
    builtIn[$kind]=$(run "$kind" "${look[@]}")
    same "saving $kind" "" "$(run "$kind" 'set c.Width 123' 'set c.Height 45' 'set c.BackColor 255' 'set c.FontSize 12' \
        'set c.FontItalic true' 'set c.MousePointer 2' 'pages c' "$change" "press $save" cancel)"
    same "new $kind" "$value 255 12 true 2 123 45" "$(run "$kind" "${look[@]}" 'get c.Width' 'get c.Height')"
done

left=${#kinds[@]}
for entry in "${kinds[@]}"; do
    IFS='|' read -r kind save _ property _ <<<"$entry"
    look=("get c.$property" 'get c.BackColor' 'get c.FontSize' 'get c.FontItalic' 'get c.MousePointer')
    same "reset $kind" "${builtIn[$kind]}" "$(run "$kind" 'pages c' "press $((save + 1))" cancel "${look[@]}")"
    same "new $kind after the reset" "${builtIn[$kind]}" "$(run "$kind" "${look[@]}")"
    same "sections after resetting $kind" $((--left)) "$(grep -c '^\[' home/LS4WIN.INI || true)"
done
