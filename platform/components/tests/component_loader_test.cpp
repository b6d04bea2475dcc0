/*
 * Checks how a ComponentLoader turns a name into a component, and which Dutch message it gives
 * when it can't. The name leads through the registry to a class id, from there to a library in the
 * registry's folder, and then to that library's factory. The plain tests share the stub folder and
 * its registry, while the ForeignRegistry tests write a registry of their own in a temporary
 * folder, to try libraries that are missing, misplaced, linked or broken. Failures are recognised
 * by part or all of the error text, so rewording a message means changing it here too.
 */
#include "platform/components/component_loader.h"

#include <gtest/gtest.h>

#include "platform/components/tests/stubs/greeter.h"
#include "tools/testsupport/temporary_folder.h"

using platform::ComponentLoader;

namespace {

const std::filesystem::path stubFolder = STUB_PLUGIN_FOLDER;
const std::filesystem::path stubRegistry = stubFolder / "registry.ini";

// A failed creation has a null component, for which dynamic_cast gives null as well. The result is
// then "<geen>", so the caller's comparison fails with a readable value instead of crashing.
std::string greetingOf(const platform::CreatedComponent& created) {
    const auto* greeter = dynamic_cast<const StubGreeter*>(created.component.get());
    return greeter ? greeter->greeting() : "<geen>";
}

TEST(ComponentLoader, CreatesByProgIdVersionlessProgIdAndBracedClassId) {
    ComponentLoader loader(stubRegistry);
    // The names cover the ProgID with and without version, another letter case, and the class id
    // in lower case, though the stub declares it in capitals.
    for (const char* name : {"Stub.Greeter.1", "Stub.Greeter", "stub.greeter",
                             "{6b1c3a52-0d4e-4f3a-9c21-7e5d2b8a4f10}"}) {
        SCOPED_TRACE(name);
        const platform::CreatedComponent created = loader.create(name);
        EXPECT_EQ(created.error, "");
        EXPECT_EQ(greetingOf(created), "Goedendag");
    }
    EXPECT_EQ(greetingOf(loader.create("Stub.EnglishGreeter.2")), "Good day");
}

TEST(ComponentLoader, EachCreationIsANewObject) {
    ComponentLoader loader(stubRegistry);
    // Both results stay alive until the comparison; if the first were already destroyed, the
    // second could get the same address.
    const auto first = loader.create("Stub.Greeter");
    const auto second = loader.create("Stub.Greeter");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.component.get(), second.component.get());
}

TEST(ComponentLoader, RefusesNamesNotInTheRegistry) {
    ComponentLoader loader(stubRegistry);
    // The last two come close: a class id that differs from the Dutch greeter's in its last group
    // only, and the path of the plug-in file itself, which does not count as a name.
    for (const char* name : {"Stub.Unknown.1", "", "{6B1C3A52-0D4E-4F3A-9C21-000000000000}",
                             STUB_PLUGIN_FOLDER "/" STUB_GREETER_FILE}) {
        SCOPED_TRACE(name);
        const auto created = loader.create(name);
        EXPECT_FALSE(created);
        EXPECT_NE(created.error.find("staat niet in het componentenregister"), std::string::npos);
    }
}

TEST(ComponentLoader, ReportsALibraryThatRefusesToStart) {
    ComponentLoader loader(stubRegistry);
    const auto created = loader.create("Stub.Refusing");
    EXPECT_FALSE(created);
    // The text comes from the stub's start function, which returns it instead of null; the loader
    // must pass it on within its own message.
    EXPECT_NE(created.error.find(refusal), std::string::npos);
}

TEST(ComponentLoader, ReportsAFactoryThatMakesNothing) {
    ComponentLoader loader(stubRegistry);
    const auto created = loader.create("Stub.Failing.1");
    EXPECT_FALSE(created);
    // The factory returns null without giving a reason, so the message ends after the sentence.
    // With an exception, as in the next test, a colon and the exception's text follow.
    EXPECT_EQ(created.error, "Component \"Stub.Failing.1\" kon niet gemaakt worden.");
}

TEST(ComponentLoader, ReportsAFactoryThatThrows) {
    ComponentLoader loader(stubRegistry);
    const auto created = loader.create("Stub.Throwing.1");
    EXPECT_FALSE(created);
    EXPECT_EQ(created.error,
              "Component \"Stub.Throwing.1\" kon niet gemaakt worden: geen geheugen");
}

TEST(ComponentLoader, ReportsAMissingRegistry) {
    testsupport::TemporaryFolder folder;
    // The folder exists but nothing was written in it, so only the registry file is missing.
    ComponentLoader loader(folder.file("registry.ini"));
    const auto created = loader.create("Stub.Greeter");
    EXPECT_FALSE(created);
    EXPECT_NE(created.error.find("ontbreekt"), std::string::npos);
}

class ForeignRegistry : public testsupport::TemporaryFolderTest {
protected:
    // A plug-in folder whose registry names the greeter class in the given library.
    ComponentLoader& loaderFor(const std::string& library) {
        // The ProgID section leads from the name to the class id and the CLSID section from the
        // class id to the library. With "greeter.so" the last line reads
        // "{6B1C3A52-0D4E-4F3A-9C21-7E5D2B8A4F10}=greeter.so".
        folder().write("registry.ini", "[ProgID]\nStub.Greeter=" + std::string(dutchGreeterClsid) +
                                           "\n[CLSID]\n" + dutchGreeterClsid + "=" + library +
                                           "\n");
        // Replacing the loader destroys the one before it, so a reference from an earlier call
        // must not be used after this.
        loader_ = std::make_unique<ComponentLoader>(folder().file("registry.ini"));
        return *loader_;
    }

private:
    std::unique_ptr<ComponentLoader> loader_;
};

TEST_F(ForeignRegistry, RefusesEntriesPointingOutsideThePluginFolder) {
    // The link lies inside the plug-in folder but its target does not, so looking at the name
    // alone would let it through.
    std::filesystem::create_symlink(stubFolder / STUB_GREETER_FILE, folder().file("link.so"));
    const std::string outside = (stubFolder / STUB_GREETER_FILE).string();
    for (const std::string& library :
         {outside, "../" + stubFolder.filename().string() + "/" STUB_GREETER_FILE,
          std::string("link.so")}) {
        SCOPED_TRACE(library);
        const auto created = loaderFor(library).create("Stub.Greeter");
        EXPECT_FALSE(created);
        EXPECT_NE(created.error.find("ligt niet in de plug-inmap"), std::string::npos);
    }
}

TEST_F(ForeignRegistry, ReportsALibraryMissingFromTheFolder) {
    // A name that would be allowed but has no file gets a message of its own, distinct from the
    // one for a library outside the folder.
    const auto created = loaderFor("verdwenen.so").create("Stub.Greeter");
    EXPECT_FALSE(created);
    EXPECT_NE(created.error.find("\"verdwenen.so\" ontbreekt in de plug-inmap"), std::string::npos)
        << created.error;
}

TEST_F(ForeignRegistry, LoadsACopyInsideItsOwnFolder) {
    std::filesystem::copy_file(stubFolder / STUB_GREETER_FILE, folder().file("greeter.so"));
    EXPECT_EQ(greetingOf(loaderFor("greeter.so").create("Stub.Greeter")), "Goedendag");
}

// The registry is opened through "via", a link to "echt", where the library really lies. A check
// that resolved only the library's path would compare "echt" with "via" and refuse it, so the
// folder must be resolved too.
TEST_F(ForeignRegistry, LoadsFromAFolderReachedThroughALinkAndThroughALinkInside) {
    std::filesystem::create_directory(folder().file("echt"));
    std::filesystem::copy_file(stubFolder / STUB_GREETER_FILE, folder().file("echt/greeter.so"));
    // A relative target is resolved from the link's own folder, so the alias points to the copy
    // beside it in "echt".
    std::filesystem::create_symlink("greeter.so", folder().file("echt/alias.so"));
    std::filesystem::create_directory_symlink(folder().file("echt"), folder().file("via"));
    for (const char* library : {"greeter.so", "alias.so"}) {
        SCOPED_TRACE(library);
        folder().write("echt/registry.ini",
                       "[ProgID]\nStub.Greeter=" + std::string(dutchGreeterClsid) + "\n[CLSID]\n" +
                           dutchGreeterClsid + "=" + library + "\n");
        ComponentLoader loader(folder().file("via/registry.ini"));
        EXPECT_EQ(greetingOf(loader.create("Stub.Greeter")), "Goedendag");
    }
}

TEST_F(ForeignRegistry, KeepsMakingObjectsOfALoadedLibraryWhoseFileIsGone) {
    std::filesystem::copy_file(stubFolder / STUB_GREETER_FILE, folder().file("greeter.so"));
    ComponentLoader& loader = loaderFor("greeter.so");
    // This first creation loads the library; the rest of the test means nothing without it, hence
    // ASSERT.
    ASSERT_TRUE(loader.create("Stub.Greeter"));
    // On Linux this removes only the file's name; code that is already loaded stays usable. The
    // next creation must therefore not insist on finding the file again.
    std::filesystem::remove(folder().file("greeter.so"));
    const auto created = loader.create("Stub.Greeter");
    EXPECT_EQ(created.error, "");
    EXPECT_EQ(greetingOf(created), "Goedendag");
}

TEST(ComponentLoader, APluginShowsItsWindowsThroughTheLibraryBesideIt) {
    ComponentLoader loader(stubRegistry);
    // "Goedendag, " is put before the name in the window library, and the name "venster" comes
    // from the plug-in, so the full text proves that the call went through both.
    EXPECT_EQ(greetingOf(loader.create("Stub.Windowed")), "Goedendag, venster");
}

TEST_F(ForeignRegistry, APluginWithoutItsWindowLibraryStillMakesComponents) {
    // Only the plug-in is copied, not its window library. The lookup of the window function then
    // gives null, and the component falls back to its own text.
    std::filesystem::copy_file(stubFolder / STUB_WINDOWED_FILE, folder().file("windowed.so"));
    folder().write("registry.ini", "[ProgID]\nStub.Windowed=" + std::string(windowedClsid) +
                                       "\n[CLSID]\n" + windowedClsid + "=windowed.so\n");
    ComponentLoader loader(folder().file("registry.ini"));
    EXPECT_EQ(greetingOf(loader.create("Stub.Windowed")), "zonder vensters");
}

TEST_F(ForeignRegistry, ReportsALibraryThatIsNoPlugin) {
    // The file exists in the right folder, so the checks on its place pass and only loading it can
    // fail.
    folder().write("broken.so", "not a library");
    const auto created = loaderFor("broken.so").create("Stub.Greeter");
    EXPECT_FALSE(created);
    EXPECT_NE(created.error.find("kan niet geladen worden"), std::string::npos);
}

TEST(ComponentLoader, TheProcessLoaderFollowsItsRegistry) {
    // This sets the registry for the whole process, so it comes before the calls to forProcess()
    // that rely on it.
    ComponentLoader::setProcessRegistry(stubRegistry);
    EXPECT_EQ(ComponentLoader::forProcess().registryFile(), stubRegistry);
    EXPECT_EQ(greetingOf(ComponentLoader::forProcess().create("Stub.Greeter")), "Goedendag");
}

} // namespace
