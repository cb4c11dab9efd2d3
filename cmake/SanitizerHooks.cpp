// Linked into every program of a sanitizer build.

/// D-Bus, which SDL loads, keeps its connection to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

/// The leak checker misreads this C library's table of dynamic thread-local blocks, and its tracer then crashes at
/// the exit of a test that has passed. Without the interception it does not read that table.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Once a driver is unloaded, what its globals point to would look leaked.
extern "C" int dlclose(void*) {
    return 0;
}
