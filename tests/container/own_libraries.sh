# The image and compression libraries built into the container stay its own: the libraries that load with it
# (the platform brings the system's copies for its fonts) bind none of their symbols to the container's copies.
source "$(dirname "$0")/../support/program_test.bash"

printf 'new name MXTEXT.MXTextCtrl.1 10 10 160 24\nmode run\n' >form.mx
LD_DEBUG=bindings LD_DEBUG_OUTPUT="$scratch/bindings" "$bin/mxcontainer" --headless form.mx || fail "the form gave status $?"
container=$(readlink -f "$bin/mxcontainer")
# A line reads: binding file A [0] to B [0]: normal symbol `name' [version]
crossed=$(cat bindings.* | grep -F " to $container [" | grep -vF "file=$container [" |
    grep -E "symbol \`(png_|inflate|deflate|crc32|adler32|zError|zlib|get_crc_table)" || true)
[[ -z $crossed ]] || fail "other libraries use the container's copies: $(head -3 <<<"$crossed")"

# So does the platform's own FreeType: a library that loads the system's would otherwise get parts of each.
exported=$(nm -D --defined-only "$bin/libmxplatform.so" | grep -E ' (FT_|FTC_|Brotli)' || true)
[[ -z $exported ]] || fail "the platform exports its font libraries: $(head -3 <<<"$exported")"
