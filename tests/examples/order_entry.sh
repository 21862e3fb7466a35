# A day at the sample's order desk.
source "$(dirname "$0")/../support/program_test.bash"

# The README shows what ./run draws of it where there is no display.
(cd "$top/examples" && { cat order-entry.mx; printf '\nscreenshot "%s"\n' "$scratch/drawn.png"; } |
    "$bin/mxcontainer" --headless -)
cmp -s <(pngtopnm drawn.png) <(pngtopnm "$top/docs/order-entry.png") || fail "the README's picture is not the sample"

cat "$top/examples/order-entry.mx" - >day.mx <<'SCRIPT'
# Merely looking at the orders changes none of them.
sql "CREATE TABLE before AS SELECT * FROM orders"
key Alt+N
get phone.Text
> "(312) 555-0187"
key Alt+L
get due.Text
> "04/02/1996"
get quantity.Text
> " 15,000"
get price.Text
> " $1.15"
get next.Enabled
> false
key Alt+F
sql "SELECT * FROM orders EXCEPT SELECT * FROM before"

# Every order is for a part of the catalogue, which goes on to its millionth row.
sql "SELECT number FROM orders WHERE part IS NOT (SELECT replace(code, '-', '') FROM parts WHERE id = 0 + substr(part, 3))"
key Alt+E
key End
get catalogue.ListIndex
> 999999
get warehouse.ListCount
> 4

# A button that has the focus shows it, by a dotted frame 4 pixels inside its edges, whether Tab or a click gave it.
key Alt+G
key Tab
pixel first 4 4
> #3F3F3F
pixel first 5 4
> #C0C0C0
mouse click next 5 5
focus
> next
pixel next 6 4
> #3F3F3F
get catalogue.ToolTip
> "Every part that the warehouses stock"

# The order number, which the table gives, is no tab stop.
focus form
key Tab
focus
> customer

# A new order. Add is disabled while the order is new, so it hands the focus to the order's first field that can be
# typed into.
mouse click add 5 5
focus
> customer
type "Ives Joinery"
key Tab
type "6175550100"
key Tab
type "5/6/1996"
key Tab
type "14:45"
key Tab
type "ws000004"
key Tab
type "1500"
key Tab
type "2.05"
key Alt+G
type "7.5"
key Enter
sql "SELECT number, customer, phone, due, hour, part, quantity, price, weight FROM orders WHERE number > 1044"
> 1045 "Ives Joinery" "6175550100" "1996-05-06" "14:45:00" "WS000004" 1500 2.05 7.5
key Alt+O
type "13131996"
key Alt+P
> message "Deliver on (field due) could not be written: The value \"13/13/1996\" does not fit the column due: No such date or time"
focus
> due
key Alt+O
key Ctrl+Z
key Alt+D
get customer.Text
> "Tall Pine Fencing"
SCRIPT
"$bin/mxcontainer" --check day.mx
