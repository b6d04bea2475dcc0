// The sanitizer build's defaults, built into each of its programs so that they
// hold however the program is started (by hand, under env -i, with options of
// its own); ASAN_OPTIONS still overrides each.
//
// intercept_tls_get_addr=0: the runtime's __tls_get_addr interceptor (GCC's up
// to 13) takes a dynamic thread-local block that lands 16 bytes past a page
// boundary for one behind a header of a C library older than 2.25, and keeps
// the two words before it (the allocator's chunk header) as the block's
// bounds. At exit the leak checker scans those bounds and crashes ("Tracer
// caught signal 11 ... LeakSanitizer has encountered a fatal error"), by
// chance, for about one such block in 256; a silent start of Talvenor makes
// one. No leak goes unseen without the interceptor: the dynamic loader
// allocates these blocks, and the leak checker scans what the loader
// allocates.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
