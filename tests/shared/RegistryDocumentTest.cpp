#include "RegistryDocument.h"

#include <gtest/gtest.h>

using kwo::registry::RegistryDocument;

namespace
{
const char* const sample =
    "Windows Registry Editor Version 5.00\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n"
    "\"vuType\"=\"0.5\"\n"
    "\"vuOver\"=dword:00000005\n"
    "\"blob\"=hex:01,02,\\\n"
    "  03,04\n"
    "\"multi\"=hex(7):41,00,00,00\n"
    "\"quoted \\\"name\\\"\"=\"C:\\\\path\\\\to \\\"x\\\"\"\n"
    "@=\"default\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Other]\n"
    "\"a\"=\"b\"\n";
}

TEST (RegistryDocument, ReadsTextAndNumberValuesOnly)
{
    const auto doc = RegistryDocument::parse (sample);
    ASSERT_TRUE (doc.has_value());
    const juce::String key = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS";

    EXPECT_EQ (doc->readValue (key, "vuType"), juce::String ("0.5"));
    EXPECT_EQ (doc->readValue (key, "VUTYPE"), juce::String ("0.5")); // names ignore letter case
    EXPECT_EQ (doc->readValue ("HKCU\\Software\\Dravelle\\KWOMARLIS", "vuOver"), juce::String ("5"));
    EXPECT_EQ (doc->readValue (key, "quoted \"name\""), juce::String ("C:\\path\\to \"x\""));
    EXPECT_EQ (doc->readValue (key, ""), juce::String ("default"));
    EXPECT_FALSE (doc->readValue (key, "blob").has_value());
    EXPECT_FALSE (doc->readValue (key, "multi").has_value());
    EXPECT_FALSE (doc->readValue (key, "missing").has_value());
    EXPECT_FALSE (doc->readValue ("HKEY_CURRENT_USER\\Software\\Missing", "vuType").has_value());
}

TEST (RegistryDocument, NegativeDwordReadsAsSignedDecimal)
{
    const auto doc = RegistryDocument::parse ("Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\K]\n\"n\"=dword:ffffffff\n");
    ASSERT_TRUE (doc.has_value());
    EXPECT_EQ (doc->readValue ("HKEY_CURRENT_USER\\K", "n"), juce::String ("-1"));
}

TEST (RegistryDocument, WriteChangesOneValueAndKeepsTheRestVerbatim)
{
    auto doc = RegistryDocument::parse (sample);
    ASSERT_TRUE (doc.has_value());
    doc->writeString ("HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS", "vuOver", "0.222000003");
    doc->writeString ("HKEY_CURRENT_USER\\Software\\New", "x", "1");

    const auto text = doc->toText();
    EXPECT_TRUE (text.contains ("\"blob\"=hex:01,02,\\\n  03,04\n"));
    EXPECT_TRUE (text.contains ("\"multi\"=hex(7):41,00,00,00\n"));
    EXPECT_TRUE (text.contains ("\"vuOver\"=\"0.222000003\"\n"));
    EXPECT_FALSE (text.contains ("dword:00000005"));

    const auto reread = RegistryDocument::parse (text);
    ASSERT_TRUE (reread.has_value());
    EXPECT_EQ (reread->readValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS", "quoted \"name\""), juce::String ("C:\\path\\to \"x\""));
    EXPECT_EQ (reread->readValue ("HKEY_CURRENT_USER\\Software\\Other", "a"), juce::String ("b"));
    EXPECT_EQ (reread->readValue ("HKEY_CURRENT_USER\\Software\\New", "x"), juce::String ("1"));
    EXPECT_EQ (reread->toText(), text);
}

TEST (RegistryDocument, RejectsTextOutsideTheFormat)
{
    const char* const broken[] = {
        "",
        "not a registry file\n",
        "Windows Registry Editor Version 5.00\n\"orphan\"=\"value\"\n",
        "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\K]\n\"unterminated=\"x\"\n",
        "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\K]\n\"v\"=\"open\n",
        "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\K]\n\"v\"=dword:123\n",
        "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\K]\n\"v\"=hex:zz\n",
        "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\K\n",
        "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\K]\njunk\n",
        "\x01\x02\x03garbage",
    };
    for (const auto* text : broken)
        EXPECT_FALSE (RegistryDocument::parse (text).has_value()) << text;
}
