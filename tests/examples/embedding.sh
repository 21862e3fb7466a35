# The sample program makes a control and works it, with the libraries of the folder that it is given.
source "$(dirname "$0")/../support/program_test.bash"

expect 0 "(207) 555-0142" "$bin/embedding" "$bin"
LUMISET_LIBRARIES=$bin expect 0 "registered MXTEXT16.OCX" "$bin/embedding"
expect 2 "usage:" "$bin/embedding"
