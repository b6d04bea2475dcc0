// AddressSanitizer's defaults for every fuzz target; ASAN_OPTIONS still
// overrides each. Its usual quarantine of 256 MB takes hundreds of inputs to
// fill, so until then every allocation lands on fresh pages and an input pays
// more for page faults than for its own work. Freed memory a few dozen inputs
// old is still held back, far longer than any one input runs.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
