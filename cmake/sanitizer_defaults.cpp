// Linked into every executable of a sanitizer build, so that it behaves the same however it is started.
#ifndef ZEP_ASAN_OPTIONS
#define ZEP_ASAN_OPTIONS ""
#endif

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers' run time looks these names up
#pragma GCC visibility push(default)
extern "C" {

// A finding must not pass for our own exit code 1, and a preloaded library is no reason to stop.
// GCC 12's leak check crashes when the thread-local block of a loaded library happens to lie 16 bytes into a page,
// unless it is kept from tracking those blocks.
const char* __asan_default_options() {
    return "exitcode=99:verify_asan_link_order=0:intercept_tls_get_addr=0:" ZEP_ASAN_OPTIONS;
}
const char* __ubsan_default_options() { return "exitcode=99:print_stacktrace=1"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// What other people's libraries keep until the process ends.
const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\nleak:libQt6WebEngineCore\n"; }
}
#pragma GCC visibility pop
// NOLINTEND(bugprone-reserved-identifier)
