// Keeps the leak checker of the sanitizer build to the project's own memory.
#ifdef __SANITIZE_ADDRESS__

/// Fontconfig reaches its tables by offsets, which the checker cannot follow, and D-Bus keeps what SDL opened.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// What the GL driver keeps in its statics would count as lost once it is unloaded, so nothing is.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
