/*
 * Checks the manual path read from the temporary registry file. A missing value reads empty and
 * leaves the registry folder empty, and values of several stored types come back as each case
 * shows.
 */
#include "GuiTestSupport.h"
#include "ManualPath.h"
#include "Registry.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

namespace
{
const juce::String manualValue = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMETERS21\\manualpath";

class ManualLookup : public ::testing::Test
{
protected:
    TempRegistry registry;
};

TEST_F (ManualLookup, MissingValueReadsEmptyAndCreatesNothing)
{
    EXPECT_EQ (getManualPath(), "");
    EXPECT_FALSE (registry.file().exists());
    EXPECT_EQ (registry.directory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST_F (ManualLookup, ValuesComeBackAsStored)
{
    const char* section = "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMETERS21]\r\n";
    struct Case
    {
        const char* line;
        juce::String path;
    };
    const Case cases[] = {
        { "\"manualpath\"=dword:00000005", "5" },
        { "\"manualpath\"=hex(2):43,00,3a,00,00,00", "" }, // an expandable string is not read
        { "\"manualpath\"=\"/home/an user/Handb\xc3\xbc"
          "cher/Kwo meters.pdf\"",
          juce::CharPointer_UTF8 ("/home/an user/Handb\xc3\xbc"
                                  "cher/Kwo meters.pdf") },
    };
    for (const auto& c : cases)
    {
        // Each case rewrites the whole file (header, section and one value line, with CRLF
        // endings), so no case sees another's value. A dword reads as its decimal text, an
        // expandable string reads empty, and a quoted UTF-8 string comes back unchanged.
        registry.file().replaceWithText (juce::String ("Windows Registry Editor Version 5.00\r\n\r\n") + section + c.line + "\r\n");
        EXPECT_EQ (getManualPath(), c.path) << c.line;
    }
}

} // namespace
