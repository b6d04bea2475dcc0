// A module loaded with dlopen: its thread-local storage is a block of its own
// for each thread, which the C library allocates on first use.
thread_local char threadLocalBlock[40] = {1};

extern "C" char* threadLocalBlockAddress() {
    return threadLocalBlock;
}
