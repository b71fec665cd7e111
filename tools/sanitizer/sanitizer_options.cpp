// The options that every program of the sanitizer build carries, so that it
// reports the same whether a test or a person starts it. UBSAN_OPTIONS and
// LSAN_OPTIONS in the environment still override them one by one.

extern "C" {

// Undefined behaviour is reported with the stack that led to it.
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// Leaks of the libraries underneath that are no fault of this program go
// unreported, and so does the tally of what was suppressed.
const char* __lsan_default_options() { return "suppressions=\"" LSAN_SUPPRESSIONS "\":print_suppressions=0"; }
}
