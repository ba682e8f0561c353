/*
 * Checks RegistryDocument, which reads the bytes of a registry editor export, answers readValue
 * for a key path and value name, changes values with writeString and writes the whole text back
 * with toBytes. readValue returns a juce::String for string and dword values, and nothing for
 * other types, absent names or absent keys. Key and name matching ignores letter case, and HKCU
 * matches HKEY_CURRENT_USER. A write changes only the line a value is read from, or adds lines at
 * the end of its key or a new section at the end, keeping every other byte, the encoding and the
 * line breaks. read returns no document only for bytes that are not text; lines it cannot
 * understand are skipped and kept.
 */
#include "RegistryDocument.h"
#include "RegistryEditorText.h"

#include <gtest/gtest.h>

using kwo::registry::RegistryDocument;

namespace
{
// Reads bytes as they would come from a file, so tests can pass UTF-8 or UTF-16 text alike.
std::optional<RegistryDocument> parse (const std::string& bytes)
{
    return RegistryDocument::read (bytes);
}

bool contains (const std::string& text, const std::string& part)
{
    return text.find (part) != std::string::npos;
}

// Used as readValue and writeString arguments and spliced into file text by several tests below.
const juce::String marlisKey = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS";
const juce::String tenvarKey = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR";

// Covers a string, a dword, a hex value continued over two lines with a trailing backslash, a
// hex(7) value, quotes and backslashes escaped in both name and data, the default value written as
// @, and a second unrelated key.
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
} // namespace

TEST (RegistryDocument, ReadsTextAndNumberValuesOnly)
{
    const auto doc = parse (sample);
    ASSERT_TRUE (doc.has_value());
    const juce::String key = "HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS";

    EXPECT_EQ (doc->readValue (key, "vuType"), juce::String ("0.5"));
    EXPECT_EQ (doc->readValue (key, "VUTYPE"), juce::String ("0.5")); // names ignore letter case
    // The abbreviated root HKCU finds the key written out in full.
    EXPECT_EQ (doc->readValue ("HKCU\\Software\\Dravelle\\KWOMARLIS", "vuOver"), juce::String ("5"));
    EXPECT_EQ (doc->readValue (key, "quoted \"name\""), juce::String ("C:\\path\\to \"x\""));
    // An empty name reads the @ line.
    EXPECT_EQ (doc->readValue (key, ""), juce::String ("default"));
    EXPECT_FALSE (doc->readValue (key, "blob").has_value());
    EXPECT_FALSE (doc->readValue (key, "multi").has_value());
    EXPECT_FALSE (doc->readValue (key, "missing").has_value());
    EXPECT_FALSE (doc->readValue ("HKEY_CURRENT_USER\\Software\\Missing", "vuType").has_value());
}

TEST (RegistryDocument, NegativeDwordReadsAsSignedDecimal)
{
    const auto doc = parse ("Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\K]\n\"n\"=dword:ffffffff\n");
    ASSERT_TRUE (doc.has_value());
    // The 32 bits of ffffffff are read as a signed integer, giving "-1" rather than 4294967295.
    EXPECT_EQ (doc->readValue ("HKEY_CURRENT_USER\\K", "n"), juce::String ("-1"));
}

TEST (RegistryDocument, WriteChangesOneValueAndKeepsTheRestVerbatim)
{
    auto doc = parse (sample);
    ASSERT_TRUE (doc.has_value());
    // Turns the dword line into a string line; the old type is not kept.
    doc->writeString ("HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS", "vuOver", "0.222000003");
    // A key that is not in the file yet gets its own section.
    doc->writeString ("HKEY_CURRENT_USER\\Software\\New", "x", "1");

    const auto text = doc->toBytes();
    // The continued hex line survives byte for byte, including the backslash and the indentation.
    EXPECT_TRUE (contains (text, "\"blob\"=hex:01,02,\\\n  03,04\n"));
    EXPECT_TRUE (contains (text, "\"multi\"=hex(7):41,00,00,00\n"));
    EXPECT_TRUE (contains (text, "\"vuOver\"=\"0.222000003\"\n"));
    // The dword line is replaced, not left alongside the new string line.
    EXPECT_FALSE (contains (text, "dword:00000005"));

    const auto reread = parse (text);
    ASSERT_TRUE (reread.has_value());
    EXPECT_EQ (reread->readValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS", "quoted \"name\""), juce::String ("C:\\path\\to \"x\""));
    EXPECT_EQ (reread->readValue ("HKEY_CURRENT_USER\\Software\\Other", "a"), juce::String ("b"));
    EXPECT_EQ (reread->readValue ("HKEY_CURRENT_USER\\Software\\New", "x"), juce::String ("1"));
    // Reading what was written and writing it again gives the same bytes.
    EXPECT_EQ (reread->toBytes(), text);
}

// Each line stands in a file between two good values: it is skipped when reading, the values
// around it read as ever, and a write elsewhere keeps it as it was.
TEST (RegistryDocument, LinesThatCannotBeUnderstoodAreSkippedAndKept)
{
    // Each bad line is placed between vuM and vuHold below, so the test shows that parsing picks
    // up again on the line after it.
    const char* const lines[] = {
        "\"orphan\"=\"value\"", // before any key: in the first case only
        "not a registry line",
        "\"unterminated=\"x\"",
        "\"v\"=\"open",
        "\"v\"=dword:123456789",
        "\"v\"=hex:zz",
        "\"v\"=hex:01,02,",
        "\"v\"=something",
        "\"\"=\"no name\"",
        "\"v\" \"0.5\"",
        "[HKEY_CURRENT_USER\\K",
        "[]",
        "REGEDIT4",             // a header after the first key
        "\"vuType\"=\"1\xff\"", // not UTF-8: never becomes a juce::String
        "\"vuType\"=\"1\xc3\"",
        "\xef\xbb\xbf\"vuType\"=\"0.75\"", // a byte-order mark inside the file
    };
    for (const char* line : lines)
    {
        const std::string text = std::string ("Windows Registry Editor Version 5.00\n\n[") + marlisKey.toStdString() + "]\n"
                               + "\"vuM\"=\"0.25\"\n" + line + "\n\"vuHold\"=\"0.75\"\n";
        auto doc = parse (text);
        ASSERT_TRUE (doc.has_value()) << line;
        EXPECT_EQ (doc->readValue (marlisKey, "vuM"), juce::String ("0.25")) << line;
        EXPECT_EQ (doc->readValue (marlisKey, "vuHold"), juce::String ("0.75")) << line;
        // No bad line defines v, not even the one that is only missing its closing quote or its =
        // sign.
        EXPECT_FALSE (doc->readValue (marlisKey, "v").has_value()) << line;
        // Neither the line that is invalid UTF-8 nor the one behind a byte-order mark counts as
        // vuType.
        EXPECT_FALSE (doc->readValue (marlisKey, "vuType").has_value()) << line;

        doc->writeString (marlisKey, "vuReference", "0.5");
        // The bad line must still sit between two line breaks, exactly as it was.
        EXPECT_TRUE (contains (doc->toBytes(), std::string ("\n") + line + "\n")) << line;
        EXPECT_EQ (doc->readValue (marlisKey, "vuReference"), juce::String ("0.5")) << line;
    }

    const auto orphan = parse ("Windows Registry Editor Version 5.00\n\"vuM\"=\"0.25\"\n");
    ASSERT_TRUE (orphan.has_value());
    // A value above every key header belongs to no key, so the marlis key does not see it.
    EXPECT_FALSE (orphan->readValue (marlisKey, "vuM").has_value());
}

// What people and the registry editor write by hand, read as the editor reads it.
TEST (RegistryDocument, ReadsTheExportFormatAsPeopleWriteIt)
{
    const struct
    {
        const char* what;
        std::string text;
        const char* vuM; // nullptr: missing
    } cases[] = {
        { "plain", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"\n", "0.25" },
        { "byte-order mark", "\xef\xbb\xbfWindows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"\n", "0.25" },
        { "CRLF", "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\r\n\"vuM\"=\"0.25\"\r\n", "0.25" },
        { "no line break at the end", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"", "0.25" },
        { "comments and blank lines", "; saved by hand\nWindows Registry Editor Version 5.00\n\n; the meters\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\n  ; indented\n\"vuM\"=\"0.25\"\n\n", "0.25" },
        { "indented, spaces around the name and =", "Windows Registry Editor Version 5.00\n  [HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]  \n\t \"vuM\"  =  \"0.25\" \t\n", "0.25" },
        { "no header", "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"\n", "0.25" },
        { "REGEDIT4 and HKCU", "REGEDIT4\n[HKCU\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"\n", "0.25" },
        { "letter case of key and name", "Windows Registry Editor Version 5.00\n[hkey_current_user\\software\\dravelle\\kwomarlis]\n\"VUM\"=\"0.25\"\n", "0.25" },
        { "the last of repeated values", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.1\"\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"\n", "0.25" },
        { "deleted value", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"\n\"vuM\"=-\n", nullptr },
        { "deleted value with spaces", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"\n \"vuM\" = - \n", nullptr },
        { "deleted, then set again", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=-\n\"vuM\"=\"0.25\"\n", "0.25" },
        { "deleted key", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"\n[-HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.5\"\n", nullptr },
        { "deleted parent key", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"\n[-HKEY_CURRENT_USER\\Software\\Dravelle]\n", nullptr },
        { "deleted sibling key", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"\n[-HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLISM]\n", "0.25" },
        { "deleted key, then written again", "Windows Registry Editor Version 5.00\n[-HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.25\"\n", "0.25" },
        { "empty file", "", nullptr },
        { "regedit's UTF-16 with CRLF", utf16le ("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\r\n\"vuM\"=\"0.25\"\r\n\r\n"), "0.25" },
    };
    // A later value overrides an earlier one, even from a repeated key header. "=-" deletes a
    // value. A "[-" header deletes its key and every key under it, and values after such a header
    // do not count. KWOMARLISM is not under KWOMARLIS, because matching goes by whole path parts.
    for (const auto& c : cases)
    {
        const auto doc = parse (c.text);
        ASSERT_TRUE (doc.has_value()) << c.what;
        if (c.vuM == nullptr)
            EXPECT_FALSE (doc->readValue (marlisKey, "vuM").has_value()) << c.what;
        else
            EXPECT_EQ (doc->readValue (marlisKey, "vuM"), juce::String (c.vuM)) << c.what;
    }
}

TEST (RegistryDocument, BytesThatAreNoTextAtAll)
{
    // Every entry is refused outright. Lines that are merely not understood are skipped instead,
    // as the test above shows.
    const std::string cases[] = {
        std::string ("\x01\x02\x03garbage", 10),
        std::string ("Windows Registry Editor Version 5.00\n\0\n", 39),
        std::string ("\x89PNG\r\n\x1a\n", 8),
        utf16le ("Windows") + "\x01",                // an odd byte count
        std::string ("\xFF\xFE\x00\xD8\x41\x00", 6), // a high surrogate alone
        std::string ("\xFF\xFE\x41\x00\x00\xDC", 6), // a low surrogate alone
        std::string ("\xFE\xFFW\0", 4),              // big-endian UTF-16
    };
    for (const auto& bytes : cases)
        EXPECT_FALSE (parse (bytes).has_value()) << juce::String::toHexString (bytes.data(), (int) bytes.size());
}

// A file the registry editor wrote: written back in its encoding and line breaks, with the
// other product's values, the comments and every other line as they were.
TEST (RegistryDocument, AFileFromTheRegistryEditorKeepsItsFormAndEverythingElse)
{
    const std::string windowsText =
        "Windows Registry Editor Version 5.00\r\n"
        "\r\n"
        "; Kwo meters, copied from the studio PC\r\n"
        "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\r\n"
        "\"vuType\"=\"0.5\"\r\n"
        "\"vuReference\"=\"0.25\"\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR]\r\n"
        "\"tenvarHold\"=\"0.75\"\r\n"
        "\"tenvarMS\"=dword:00000001\r\n"
        "\r\n";
    // The UTF-16LE form with CRLF line breaks is what regedit exports.
    auto doc = parse (utf16le (windowsText));
    ASSERT_TRUE (doc.has_value());
    EXPECT_EQ (doc->readValue (tenvarKey, "tenvarHold"), juce::String ("0.75"));

    // vuReference already exists, so its line is changed in place.
    doc->writeString (marlisKey, "vuReference", "0.5");
    // vuOver is new in an existing key, so it is added after that key's last value and before the
    // blank line, as the expected text shows.
    doc->writeString (marlisKey, "vuOver", "0.222000003");
    const auto bytes = doc->toBytes();

    const std::string expected =
        "Windows Registry Editor Version 5.00\r\n"
        "\r\n"
        "; Kwo meters, copied from the studio PC\r\n"
        "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\r\n"
        "\"vuType\"=\"0.5\"\r\n"
        "\"vuReference\"=\"0.5\"\r\n"
        "\"vuOver\"=\"0.222000003\"\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR]\r\n"
        "\"tenvarHold\"=\"0.75\"\r\n"
        "\"tenvarMS\"=dword:00000001\r\n"
        "\r\n";
    // The comment, the blank lines, the tenvar dword and the UTF-16 encoding all come back
    // unchanged.
    EXPECT_EQ (bytes, utf16le (expected));

    // A UTF-8 file keeps its byte-order mark and LF line breaks.
    auto utf8 = parse ("\xef\xbb\xbfWindows Registry Editor Version 5.00\n; note\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR]\n\"tenvarHold\"=\"0.75\"\n");
    ASSERT_TRUE (utf8.has_value());
    // The marlis key is absent, so a blank line and a new section are added at the end, using LF
    // to match the file.
    utf8->writeString (marlisKey, "vuM", "0.5");
    EXPECT_EQ (utf8->toBytes(), "\xef\xbb\xbfWindows Registry Editor Version 5.00\n; note\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR]\n"
                                "\"tenvarHold\"=\"0.75\"\n\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.5\"\n");
}

TEST (RegistryDocument, AWrittenValueReplacesItsDeletionsAndOutlivesADeletedKey)
{
    auto doc = parse ("Windows Registry Editor Version 5.00\n"
                      "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.1\"\n\"vuType\"=\"1\"\n"
                      "[-HKEY_CURRENT_USER\\Software\\Dravelle]\n"
                      "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR]\n\"tenvarHold\"=\"0.75\"\n\"vuM\"=-\n");
    ASSERT_TRUE (doc.has_value());
    // The only marlis vuM line comes before the deletion of the parent key, so it does not count.
    // Rather than edit that line, the write adds a new section at the end.
    doc->writeString (marlisKey, "vuM", "0.5");
    // The tenvar "vuM"=- deletion is the line the value is read from, so that line turns into the
    // string value.
    doc->writeString (tenvarKey, "vuM", "0.25");

    EXPECT_EQ (doc->toBytes(), "Windows Registry Editor Version 5.00\n"
                               "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.1\"\n\"vuType\"=\"1\"\n"
                               "[-HKEY_CURRENT_USER\\Software\\Dravelle]\n"
                               "[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOTENVAR]\n\"tenvarHold\"=\"0.75\"\n\"vuM\"=\"0.25\"\n"
                               "\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n\"vuM\"=\"0.5\"\n");
    const auto reread = parse (doc->toBytes());
    ASSERT_TRUE (reread.has_value());
    EXPECT_EQ (reread->readValue (marlisKey, "vuM"), juce::String ("0.5"));
    EXPECT_EQ (reread->readValue (tenvarKey, "vuM"), juce::String ("0.25"));
    // vuType stays deleted; only vuM was written again.
    EXPECT_FALSE (reread->readValue (marlisKey, "vuType").has_value());
}

// Only the line the value is read from changes; one it shadows stays as it was.
TEST (RegistryDocument, AWriteChangesTheLineTheValueIsReadFrom)
{
    // VUHOLD later in the same key overrides vuHold, because names ignore letter case and the last
    // value wins.
    auto doc = parse ("Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n"
                      "\"vuHold\"=\"0.1\"\n\"vuType\"=\"1\"\n\"VUHOLD\"=\"0.9\"\n; end\n");
    ASSERT_TRUE (doc.has_value());
    doc->writeString (marlisKey, "vuHold", "0.5");
    // The shadowing line is rewritten with the name as written, vuHold, and the earlier "0.1" line
    // stays.
    EXPECT_EQ (doc->toBytes(), "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMARLIS]\n"
                               "\"vuHold\"=\"0.1\"\n\"vuType\"=\"1\"\n\"vuHold\"=\"0.5\"\n; end\n");
    EXPECT_EQ (doc->readValue (marlisKey, "vuHold"), juce::String ("0.5"));
}

TEST (RegistryDocument, OnlyOneLineTextsWithoutControlCharactersCanBeWritten)
{
    EXPECT_TRUE (RegistryDocument::canHold ("0.222000003"));
    // Quotes, backslashes and a tab are allowed; each can be written inside the quoted value.
    EXPECT_TRUE (RegistryDocument::canHold ("C:\\Manuals\\kwo \"meters\"\t2.pdf"));
    EXPECT_TRUE (RegistryDocument::canHold (juce::String::fromUTF8 ("J\xc3\xbcrgen")));
    // Refused: line feed, carriage return and other control characters, including the escape
    // character.
    for (const char* text : { "0.5\n", "0.5\r", "a\x01z", "\x1b[0m" })
        EXPECT_FALSE (RegistryDocument::canHold (text)) << text;
}
