/* Preloaded into the sanitizer test runs: unloading nothing keeps the code of
 * libraries closed with dlclose (unixODBC's drivers) mapped, so a leak they
 * leave is reported with its function names instead of unknown addresses. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
