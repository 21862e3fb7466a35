# The sample of design mode leaves pages open that work, and its other controls have theirs.
source "$(dirname "$0")/../support/program_test.bash"

cat "$top/examples/designer.mx" - >design.mx <<'SCRIPT'
type "%%%.%%%.%%%%"
key Enter
get phone.Mask
> "%%%.%%%.%%%%"
SCRIPT
for control in hint due hour quantity weight price warehouse save catalogue papers notice; do
    printf 'mouse double %s 5 5\n> dialog "%s Properties"\ncancel\n' $control $control >>design.mx
done
"$bin/mxcontainer" --check design.mx
