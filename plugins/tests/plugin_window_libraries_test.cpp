// The plug-ins of the build tree's registry: making their components loads no
// window toolkit, and each window library loads and has the functions its
// plug-in asks for.
#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/components/component_loader.h"

namespace {

// The path is fixed when the test is built. The window libraries are expected in the same
// directory as the registry.
const std::filesystem::path registry = SUITE_PLUGIN_REGISTRY;

// A file that cannot be opened gives an empty text, not an error.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The class ids the registry lists.
std::vector<std::string> registeredClasses() {
    std::vector<std::string> classes;
    const std::string text = textOf(registry);
    // With multiline, "^" matches at the start of each line. The first group holds the class id
    // with its braces but without the equals sign.
    const std::regex line(R"(^(\{[0-9A-Fa-f-]+\})=)", std::regex::multiline);
    // The iterator refers to the text and does not copy it, so the text has to stay a named local
    // for the whole loop.
    for (auto match = std::sregex_iterator(text.begin(), text.end(), line);
         match != std::sregex_iterator(); ++match)
        classes.push_back((*match)[1]);
    return classes;
}

// Linux lists the files mapped into the process here, so part of a library's file name is enough
// to find it.
bool processHasLoaded(const std::string& library) {
    return textOf("/proc/self/maps").find(library) != std::string::npos;
}

TEST(PluginWindowLibraries, MakingEveryComponentLoadsNoWindowToolkit) {
    // Built with the test programs' shared precompiled header, the program links Qt itself.
    if (processHasLoaded("libQt6Widgets"))
        GTEST_SKIP() << "this test program links Qt Widgets itself";
    platform::ComponentLoader loader(registry);
    const std::vector<std::string> classes = registeredClasses();
    // Guards against an empty or unreadable registry, with which the loop below would check
    // nothing and the test would still pass.
    ASSERT_GE(classes.size(), 14u);
    for (const std::string& clsid : classes) {
        SCOPED_TRACE(clsid);
        const auto created = loader.create(clsid);
        EXPECT_TRUE(created) << created.error;
    }
    // Checked after the loop, so a toolkit pulled in by any of the components shows up here.
    EXPECT_FALSE(processHasLoaded("libQt6Widgets"));
    EXPECT_FALSE(processHasLoaded("libQt6Gui"));
}

// The function names stand without their common prefix "varnholt_ui_", which is added at the
// lookup.
struct WindowLibrary {
    const char* file;
    std::vector<const char*> functions;
};

TEST(PluginWindowLibraries, EachLoadsWithTheFunctionsItsPluginAsksFor) {
    const std::vector<WindowLibrary> libraries = {
        {"tlvyscl_ui.so", {"kolom_menu", "eigenschappen"}},
        {"tlvanalr_ui.so", {"kolom_menu", "eigenschappen"}},
        {"tlvlayer_ui.so", {"kolom_menu", "kolom_eigenschappen", "laag_eigenschappen"}},
        {"tlvtxtly_ui.so", {"kolom_menu", "eigenschappen"}},
        {"Pilarix_ui.so", {"kolom_menu", "eigenschappen"}},
        {"Merkaro_ui.so", {"kolom_menu", "eigenschappen"}},
        {"tlvbglr_ui.so", {"kolom_menu", "eigenschappen"}},
        {"tlvnenwp_ui.so", {"eigenschappen"}},
        {"Sondix_ui.so", {"template_user_interface"}},
        {"LAS_ui.so", {"template_user_interface"}},
        {"XML_ui.so", {"template_user_interface"}},
        {"TarvikSbb5_ui.so", {"tarvik_user_interface"}},
        {"TarvikSondering_ui.so", {"tarvik_user_interface"}},
    };
    for (const WindowLibrary& library : libraries) {
        SCOPED_TRACE(library.file);
        // RTLD_NOW resolves all symbols while loading, so a library with an undefined function
        // fails here and not at its first call. RTLD_LOCAL keeps its symbols from serving the
        // libraries loaded after it.
        void* handle =
            ::dlopen((registry.parent_path() / library.file).c_str(), RTLD_NOW | RTLD_LOCAL);
        // A library that does not load ends the test, as there is no handle to search; a missing
        // function is reported and the search goes on.
        ASSERT_NE(handle, nullptr) << ::dlerror();
        for (const char* function : library.functions)
            EXPECT_NE(::dlsym(handle, (std::string("varnholt_ui_") + function).c_str()), nullptr)
                << function;
    }
}

} // namespace
