/*
 * Runs kwo::registry::getValue and setValue against a store kept as a file, which the TempRegistry
 * fixture creates fresh for each test and whose file and folder the tests inspect directly.
 * getValue takes a path whose last part is the value name and returns the given default when the
 * value is missing or cannot be read; setValue returns whether the value was stored. The tests pin
 * down that reading never creates, rewrites or moves files, that text the store cannot understand
 * survives writes, that a file that is not text is moved aside once, and that two processes
 * writing at the same time lose no value.
 */
#include "Registry.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace registry = kwo::registry;

namespace
{
const juce::String key = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS";

// Counts files and folders alike, so a stray lock or folder also shows up.
int countFiles (const juce::File& folder)
{
    return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories);
}
} // namespace

class RegistryStore : public ::testing::Test
{
protected:
    // A member, so each test gets a new store that is removed after the test.
    TempRegistry temp;
};

TEST_F (RegistryStore, ValuesReadBackAsWritten)
{
    EXPECT_TRUE (registry::setValue (key + "\\vuOver", "0.222000003"));
    EXPECT_TRUE (registry::setValue (key + "\\vuType", "1"));
    // The second write to vuType overrides the first.
    EXPECT_TRUE (registry::setValue (key + "\\vuType", "0"));
    EXPECT_EQ (registry::getValue (key + "\\vuOver", "x"), "0.222000003");
    EXPECT_EQ (registry::getValue (key + "\\vuType", "x"), "0");
    // A store started from nothing gets the version 5.00 header with LF line breaks.
    EXPECT_TRUE (temp.file().loadFileAsString().startsWith ("Windows Registry Editor Version 5.00\n"));
}

TEST_F (RegistryStore, TextWithALineBreakIsRefusedAndLosesNothing)
{
    EXPECT_TRUE (registry::setValue (key + "\\vuType", "0.5"));
    // Without this refusal, the line break would let the text start a section of its own; setValue
    // returns false and writes nothing.
    EXPECT_FALSE (registry::setValue (key + "\\vuM", "0.5\n[HKEY_CURRENT_USER\\Other]"));
    EXPECT_FALSE (registry::setValue (key + "\\vuM", "0.5\r"));
    EXPECT_EQ (registry::getValue (key + "\\vuType", "x"), "0.5");
    EXPECT_EQ (registry::getValue (key + "\\vuM", "missing"), "missing");
}

TEST_F (RegistryStore, ReadingMissingValuesCreatesNothing)
{
    EXPECT_EQ (registry::getValue (key + "\\vuType", "0.5"), "0.5");
    // A read of a missing value returns the default without creating the store's file.
    EXPECT_EQ (countFiles (temp.directory()), 0);

    // Not even its folder, when the store's folder does not exist yet.
    const auto nested = temp.directory().getChildFile ("a/b/registry.reg");
    // setenv is POSIX. The variable points the store at a file two folders down that do not exist.
    setenv ("KWO_REGISTRY_FILE", nested.getFullPathName().toRawUTF8(), 1);
    EXPECT_EQ (registry::getValue (key + "\\vuType", "0.5"), "0.5");
    EXPECT_FALSE (temp.directory().getChildFile ("a").exists());
}

TEST_F (RegistryStore, OtherTypesAndMissingKeysReadAsDefault)
{
    temp.file().replaceWithText ("Windows Registry Editor Version 5.00\n\n[" + key + "]\n\"vuHold\"=hex:00,01\n\"vuOver\"=dword:00000005\n");
    EXPECT_EQ (registry::getValue (key + "\\vuHold", "0.5"), "0.5");
    // A dword reads as its decimal text.
    EXPECT_EQ (registry::getValue (key + "\\vuOver", "0.222"), "5");
    EXPECT_EQ (registry::getValue ("HKEY_CURRENT_USER\\Software\\Nothing\\v", "d"), "d");

    // A write elsewhere keeps both values and their types.
    EXPECT_TRUE (registry::setValue (key + "\\vuType", "0.5"));
    const auto text = temp.file().loadFileAsString();
    EXPECT_TRUE (text.contains ("\"vuHold\"=hex:00,01"));
    EXPECT_TRUE (text.contains ("\"vuOver\"=dword:00000005"));
}

TEST_F (RegistryStore, TextOutsideTheFormatReadsAsDefaultsAndStaysInTheFile)
{
    const juce::String garbage = "this is not a registry file\n\"vuType\"=\"1\"\n";
    // Written with LF line breaks, so the exact comparison below does not depend on the platform.
    temp.file().replaceWithText (garbage, false, false, "\n");

    EXPECT_EQ (registry::getValue (key + "\\vuType", "0.5"), "0.5");
    EXPECT_EQ (temp.file().loadFileAsString(), garbage); // reading never rewrites it

    testing::internal::CaptureStderr();
    EXPECT_TRUE (registry::setValue (key + "\\vuType", "0.25"));
    // Text that is merely outside the format is not reported on stderr.
    EXPECT_EQ (testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ (registry::getValue (key + "\\vuType", "0.5"), "0.25");

    // The lines it could not understand are still there, and nothing was set aside.
    EXPECT_EQ (temp.file().loadFileAsString(), "Windows Registry Editor Version 5.00\n\nthis is not a registry file\n\"vuType\"=\"1\"\n"
                                               "\n["
                                                   + key + "]\n\"vuType\"=\"0.25\"\n");
    // The store file and its lock are the only entries in the folder; no aside copy was made.
    EXPECT_EQ (countFiles (temp.directory()), 2) << "the file and its lock";
}

TEST_F (RegistryStore, ALineThatIsNotUtf8IsSkippedAndKept)
{
    const char bytes[] = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuType\"=\"1\xff\"\n";
    ASSERT_TRUE (temp.file().replaceWithData (bytes, sizeof (bytes) - 1));
    // The line with the invalid UTF-8 byte is skipped, so vuType reads as the default.
    EXPECT_EQ (registry::getValue (key + "\\vuType", "0.5"), "0.5");

    EXPECT_TRUE (registry::setValue (key + "\\vuM", "0.25"));
    EXPECT_EQ (registry::getValue (key + "\\vuM", "x"), "0.25");
    EXPECT_EQ (registry::getValue (key + "\\vuType", "0.5"), "0.5");

    juce::MemoryBlock written;
    ASSERT_TRUE (temp.file().loadFileAsData (written));
    EXPECT_TRUE (std::string (static_cast<const char*> (written.getData()), written.getSize()).find ("\n\"vuType\"=\"1\xff\"\n") != std::string::npos);
    // Nothing is set aside, because the rest of the file is text.
    EXPECT_EQ (temp.directory().findChildFiles (juce::File::findFiles, false, "registry.reg.unreadable-*").size(), 0);
}

// A file that is no text at all (here an image someone saved under the name) is moved aside,
// once, and said so; the next save starts a new file.
TEST_F (RegistryStore, AFileThatIsNoTextIsSetAsideOnceAndSaidSo)
{
    const char bytes[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    // sizeof minus 1 leaves out the terminating NUL the literal adds; the NULs inside it are kept.
    ASSERT_TRUE (temp.file().replaceWithData (bytes, sizeof (bytes) - 1));

    EXPECT_EQ (registry::getValue (key + "\\vuType", "0.5"), "0.5");
    // The read leaves the file where it was, at its full size.
    EXPECT_EQ (temp.file().getSize(), (juce::int64) sizeof (bytes) - 1); // reading never moves it

    testing::internal::CaptureStderr();
    EXPECT_TRUE (registry::setValue (key + "\\vuType", "0.25"));
    // The second write finds the new file, so the file is set aside only once.
    EXPECT_TRUE (registry::setValue (key + "\\vuM", "0.75"));
    const auto said = juce::String (testing::internal::GetCapturedStderr());
    EXPECT_EQ (registry::getValue (key + "\\vuType", "0.5"), "0.25");
    EXPECT_EQ (registry::getValue (key + "\\vuM", "0.5"), "0.75");

    const auto aside = temp.directory().findChildFiles (juce::File::findFiles, false, "registry.reg.unreadable-*");
    ASSERT_EQ (aside.size(), 1);
    juce::MemoryBlock kept;
    ASSERT_TRUE (aside[0].loadFileAsData (kept));
    EXPECT_TRUE (kept.matches (bytes, sizeof (bytes) - 1));

    // The notice is a single line that names both the old path and the aside path.
    EXPECT_EQ (said.upToFirstOccurrenceOf ("\n", true, false), said) << "one line: " << said;
    EXPECT_TRUE (said.contains (temp.file().getFullPathName()) && said.contains (aside[0].getFullPathName())) << said;
}

TEST_F (RegistryStore, ConcurrentWritersFromTwoProcessesLoseNothing)
{
    constexpr int writesEach = 300;
    juce::ChildProcess a, b;
    // KWO_REGISTRY_WRITER is the path of a helper program; each of the two copies gets its own
    // prefix and the number of writes to make.
    ASSERT_TRUE (a.start (juce::StringArray { KWO_REGISTRY_WRITER, "a", juce::String (writesEach) }));
    ASSERT_TRUE (b.start (juce::StringArray { KWO_REGISTRY_WRITER, "b", juce::String (writesEach) }));
    a.waitForProcessToFinish (120000);
    b.waitForProcessToFinish (120000);
    EXPECT_EQ (a.getExitCode(), 0u);
    EXPECT_EQ (b.getExitCode(), 0u);

    // Each helper's values must all be there, STRESS\a0 through STRESS\b299, each read back as its
    // own index.
    for (const char* prefix : { "a", "b" })
        for (int i = 0; i < writesEach; ++i)
            ASSERT_EQ (registry::getValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\STRESS\\" + juce::String (prefix) + juce::String (i), "missing"),
                       juce::String (i))
                << prefix << i;

    // No temporary file is left behind.
    EXPECT_EQ (temp.directory().findChildFiles (juce::File::findFiles, false, "*.tmp-*").size(), 0);
}
