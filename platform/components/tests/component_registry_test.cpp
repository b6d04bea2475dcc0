/*
 * Checks the registry that maps ProgIDs and class ids to library file names, without loading a
 * library. Most tests build a ComponentRegistry from text in memory, register small class tables
 * in it and look names up again. The RegistryFile tests use a temporary folder instead, for
 * registering from several threads in one file, for reading a missing file and for deciding which
 * files count as libraries of a folder.
 */
#include "platform/components/component_registry.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/text_file.h"
#include "tools/testsupport/temporary_folder.h"

using platform::ComponentEntry;
using platform::ComponentRegistry;

namespace {

// Fills the factory field of the class tables; the tests here look classes up but ask for no
// component.
platform::Component* createNothing() {
    return nullptr;
}

constexpr const char* sondixClsid = "{E50374D4-E272-42E8-B71F-C5D0CAEF5C8A}";

const VarnholtComponentClass sondix[] = {
    {sondixClsid, "Sondix.TalvenorTemplate.1", "Sondix.TalvenorTemplate", &createNothing}};

TEST(ComponentRegistry, FindsAClassByProgIdVersionlessProgIdAndBracedClassId) {
    ComponentRegistry registry = ComponentRegistry::parse("");
    registry.registerLibrary("Sondix.so", sondix);
    const ComponentEntry expected{sondixClsid, "Sondix.so"};

    // Letter case and blanks around the name make no difference, for ProgIDs and class ids alike;
    // each spelling must lead to the same entry.
    for (const char* name :
         {"Sondix.TalvenorTemplate.1", "Sondix.TalvenorTemplate", "SONDIX.TALVENORTEMPLATE",
          " Sondix.TalvenorTemplate.1 ", "{E50374D4-E272-42E8-B71F-C5D0CAEF5C8A}",
          "{e50374d4-e272-42e8-b71f-c5d0caef5c8a}"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(registry.find(name), expected);
    }
}

TEST(ComponentRegistry, KnowsNothingOfOtherNames) {
    ComponentRegistry registry = ComponentRegistry::parse("");
    registry.registerLibrary("Sondix.so", sondix);

    // A name must match as a whole: a first part, another version, a shortened class id, one
    // ending in 8B instead of 8A, and the right class id without its braces all find nothing.
    for (const char* name :
         {"", "Sondix", "Sondix.TalvenorTemplate.2", "{E50374D4}",
          "{E50374D4-E272-42E8-B71F-C5D0CAEF5C8B}", "E50374D4-E272-42E8-B71F-C5D0CAEF5C8A"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(registry.find(name), std::nullopt);
    }
}

TEST(ComponentRegistry, RegisteringALibraryAgainReplacesItsClasses) {
    ComponentRegistry registry = ComponentRegistry::parse("");
    registry.registerLibrary("Sondix.so", sondix);
    // The null means that this class has no versionless ProgID. The table shares neither class id
    // nor ProgID with the first one, so whatever is still found of the old class was left behind.
    const VarnholtComponentClass renamed[] = {
        {"{11111111-2222-3333-4444-555555555555}", "Sondix.Template.2", nullptr, &createNothing}};
    registry.registerLibrary("Sondix.so", renamed);

    EXPECT_EQ(registry.find("Sondix.TalvenorTemplate"), std::nullopt);
    // The class id must go as well as the ProgIDs, or the old class could still be reached by it.
    EXPECT_EQ(registry.find(sondixClsid), std::nullopt);
    EXPECT_EQ(registry.find("Sondix.Template.2"),
              (ComponentEntry{"{11111111-2222-3333-4444-555555555555}", "Sondix.so"}));
}

TEST(ComponentRegistry, KeepsOtherLibrariesWhenOneIsRegistered) {
    ComponentRegistry registry = ComponentRegistry::parse(
        "[ProgID]\nLAS.TalvenorTemplate={9F8B16AA-2DEB-4A48-A77E-7574AD75CDAC}\n"
        "[CLSID]\n{9F8B16AA-2DEB-4A48-A77E-7574AD75CDAC}=LAS.so\n");
    registry.registerLibrary("Sondix.so", sondix);
    // Both registering and unregistering rewrite the entries of one library, so the LAS class has
    // to survive the two steps.
    registry.unregisterLibrary("Sondix.so");

    EXPECT_EQ(registry.find("LAS.TalvenorTemplate"),
              (ComponentEntry{"{9F8B16AA-2DEB-4A48-A77E-7574AD75CDAC}", "LAS.so"}));
    EXPECT_EQ(registry.find("Sondix.TalvenorTemplate"), std::nullopt);
}

TEST(ComponentRegistry, RefusesToRegisterPathsAndIncompleteClasses) {
    ComponentRegistry registry = ComponentRegistry::parse("");
    // Only a bare file name is accepted. The backslash counts as a separator too, although Linux
    // allows it in file names.
    for (const char* library : {"../Sondix.so", "/usr/lib/Sondix.so", "sub\\Sondix.so", "", ".."}) {
        SCOPED_TRACE(library);
        EXPECT_THROW(registry.registerLibrary(library, sondix), std::invalid_argument);
    }
    // The class id lacks its braces and all groups but the first; the next table has a good class
    // id but an empty ProgID.
    const VarnholtComponentClass noClsid[] = {{"E50374D4", "Sondix.X", nullptr, &createNothing}};
    EXPECT_THROW(registry.registerLibrary("Sondix.so", noClsid), std::invalid_argument);
    const VarnholtComponentClass noProgId[] = {{sondixClsid, "", nullptr, &createNothing}};
    EXPECT_THROW(registry.registerLibrary("Sondix.so", noProgId), std::invalid_argument);
}

TEST(ComponentRegistry, TextReadsBackTheSameClasses) {
    ComponentRegistry registry = ComponentRegistry::parse("");
    registry.registerLibrary("Sondix.so", sondix);
    const ComponentRegistry again = ComponentRegistry::parse(registry.text());
    EXPECT_EQ(again.find("Sondix.TalvenorTemplate.1"), registry.find("Sondix.TalvenorTemplate.1"));
}

class RegistryFile : public testsupport::TemporaryFolderTest {};

// Each thread adds one library to the same file. If two of them read the file before either wrote
// it back, the later write would drop the other's class, so reading, changing and writing must
// happen as one step.
TEST_F(RegistryFile, PluginsRegisteringAtOnceLoseNothing) {
    const auto file = folder().file(ComponentRegistry::fileName);
    constexpr int libraries = 8;
    std::vector<std::string> clsids;
    // The number becomes the last digit of the class id, so this works for at most ten libraries.
    for (int i = 0; i < libraries; ++i)
        clsids.push_back("{00000000-0000-0000-0000-00000000000" + std::to_string(i) + "}");
    std::vector<std::string> progIds;
    for (int i = 0; i < libraries; ++i)
        progIds.push_back("Plugin" + std::to_string(i) + ".Class.1");

    std::vector<std::thread> threads;
    for (int i = 0; i < libraries; ++i) {
        // The number is captured by value because the loop changes it while the threads run; the
        // rest is captured by reference and outlives them through the joins below.
        threads.emplace_back([&, i] {
            const VarnholtComponentClass one[] = {
                {clsids[i].c_str(), progIds[i].c_str(), nullptr, &createNothing}};
            const VarnholtComponentLibrary library{VARNHOLT_COMPONENT_ABI, nullptr, 1, one};
            // The entry function reports success as 0.
            EXPECT_EQ(platform::registerComponentLibrary(
                          file.c_str(), ("plugin" + std::to_string(i) + ".so").c_str(), &library),
                      0);
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    const ComponentRegistry registry = ComponentRegistry::read(file);
    for (int i = 0; i < libraries; ++i)
        EXPECT_EQ(registry.find(progIds[i]),
                  (ComponentEntry{clsids[i], "plugin" + std::to_string(i) + ".so"}));
}

TEST_F(RegistryFile, AMissingFileIsAnEmptyRegistry) {
    // A registry that was never written is no error: reading it gives one in which nothing is
    // found.
    EXPECT_EQ(ComponentRegistry::read(folder().file("none.ini")).find("Sondix.TalvenorTemplate"),
              std::nullopt);
}

TEST_F(RegistryFile, FindsLibrariesOnlyInsideTheFolder) {
    folder().write("Inside.so", "x");
    std::filesystem::create_directory(folder().file("sub"));
    folder().write("sub/Deeper.so", "x");
    // Link.so leads to a file in a subfolder and Alias.so to one directly in the folder, so the
    // first must be refused and the second accepted.
    std::filesystem::create_symlink(folder().file("sub/Deeper.so"), folder().file("Link.so"));
    std::filesystem::create_symlink(folder().file("Inside.so"), folder().file("Alias.so"));

    EXPECT_EQ(platform::libraryInFolder(folder().path(), "Inside.so"),
              std::filesystem::canonical(folder().file("Inside.so")));
    // The result is the resolved path of the target, not that of the link.
    EXPECT_EQ(platform::libraryInFolder(folder().path(), "Alias.so"),
              std::filesystem::canonical(folder().file("Inside.so")));
    // Only files directly in the folder count: a path is refused even if it leads to an existing
    // file, and so is the folder "sub".
    for (const char* name : {"Link.so", "sub/Deeper.so", "../Inside.so", "Missing.so", "sub"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(platform::libraryInFolder(folder().path(), name), std::nullopt);
    }
}

} // namespace
