# The sample program makes a control and works it.
source "$(dirname "$0")/../support/program_test.bash"

expect 0 '(207) 555-0142' "$bin/embedding"
