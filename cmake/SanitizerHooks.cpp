// Linked into every program of a sanitizer build.

/// D-Bus, which SDL loads, keeps its connection to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Once a driver is unloaded, what its globals point to would look leaked.
extern "C" int dlclose(void*) {
    return 0;
}
