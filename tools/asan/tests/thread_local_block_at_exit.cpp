// Places the dynamic thread-local block of a loaded module 16 bytes past a
// page boundary, where the sanitizer runtime's __tls_get_addr interceptor
// takes it for one behind an old C library's header, then ends: with the
// interceptor on, the leak checker crashes at exit ("Tracer caught signal 11").
// Ends 0 when the leak check passes; 2 when the block could not be placed.
// Usage: thread_local_block_at_exit MODULE
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <dlfcn.h>

namespace {

constexpr std::uintptr_t page = 4096;
constexpr std::uintptr_t pastPage = 16;
// The size of the module's block (thread_local_module.cpp).
constexpr std::size_t blockSize = 40;

std::uintptr_t addressOf(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: thread_local_block_at_exit MODULE\n");
        return 2;
    }
    void* module = ::dlopen(argv[1], RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "%s\n", ::dlerror());
        return 2;
    }
    auto blockAddress = reinterpret_cast<char* (*)()>(::dlsym(module, "threadLocalBlockAddress"));
    if (!blockAddress) {
        std::fprintf(stderr, "%s\n", ::dlerror());
        return 2;
    }
    // Chunks of the block's size come at a steady step: take them until the
    // next one starts where the interceptor goes wrong.
    std::vector<void*> taken;
    std::uintptr_t step = 0;
    for (int i = 0; i < 100000; ++i) {
        taken.push_back(std::malloc(blockSize));
        if (taken.size() >= 2)
            step = addressOf(taken.back()) - addressOf(taken[taken.size() - 2]);
        if (step != 0 && (addressOf(taken.back()) + step) % page == pastPage)
            break;
    }
    char* const block = blockAddress();
    block[0] = 2;
    const bool placed = addressOf(block) % page == pastPage;
    for (void* chunk : taken)
        std::free(chunk);
    if (!placed) {
        std::fprintf(stderr, "the thread-local block could not be placed (%p)\n",
                     static_cast<void*>(block));
        return 2;
    }
    return 0;
}
