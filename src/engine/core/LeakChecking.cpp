// Keeps the leak checker of the sanitizer build to the project's own memory.
#ifdef __SANITIZE_ADDRESS__

/// Fontconfig reaches its tables by offsets, which the checker cannot follow, and D-Bus keeps what SDL opened.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The runtime misreads the thread storage of some libraries loaded at run time, as drawing loads them, and its leak
/// check then crashes as the program ends. So those blocks are not followed.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// What the GL driver keeps in its statics would count as lost once it is unloaded, so nothing is.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
