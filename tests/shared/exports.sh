# Each library exports its entry points and the methods of its nested interfaces, and nothing else.
source "$(dirname "$0")/../support/program_test.bash"

phases=(OKToDo Cancelled SyncBefore AboutToDo FailedToDo SyncAfter DidEvent)

# interface CLASS METHOD...
interface() {
    printf '%s\n' QueryInterface AddRef Release "${@:2}" | sed "s/^/$1::/"
}

# sink_and_handlers CLASS
sink_and_handlers() {
    interface "$1::XNotifyDBEvents" "${phases[@]}"
    printf "$1::NDB_%s\n" "${phases[@]}"
}

bound_base() {
    interface CMXBoundControl::XNotifyDBEvents "${phases[@]}"
    interface CMXBoundControl::XBoundObject OnSourceChanged IsDirty
}

# exports LIBRARY NAME...: the names are those beyond the entry points that all have.
exports() {
    printf '%s\n' WEP DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer "${@:2}" | sort >wanted
    nm --dynamic --defined-only --demangle --format=just-symbols "$bin/$1.OCX" | sed 's/(.*//' | sort >found
    diff wanted found || fail "$1 exports other names than it should"
}

exports MXTEXT16 $(sink_and_handlers ADBHelper)
exports MXCOMB16 $(bound_base) $(interface CMXOleControl::XMXDefaults ResetDefaults SaveAsDefault)
exports MXVLST16 $(bound_base)
exports MXCMD16 $(sink_and_handlers CMXCmdCtrl)
exports MXCHK16
exports MXOPT16
