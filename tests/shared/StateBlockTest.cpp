/*
 * Checks the state block that saves and restores a product's settings. writeStateBlock must lay
 * down a magic number, a byte count, the XML text and a terminating zero. readStateBlock must
 * return null for any block that fails the header, the count, the XML parse or the root tag, and
 * it matches the tag regardless of letter case. restoredParameter must clamp to 0..1 and keep the
 * current value when the attribute is absent or not finite.
 */
#include "StateBlock.h"

#include <gtest/gtest.h>

namespace
{
// Builds a block by hand, so tests can compare exact bytes or feed layouts the writer never makes:
// a wrong magic, a count that disagrees with the text, or text without the trailing zero.
juce::MemoryBlock blockWith (juce::uint32 magic, juce::int32 count, const std::string& text, bool terminate = true)
{
    juce::MemoryOutputStream out;
    out.writeInt ((int) magic);
    out.writeInt (count);
    out.write (text.data(), text.size());
    if (terminate)
        out.writeByte (0);
    return out.getMemoryBlock();
}
} // namespace

TEST (StateBlock, BytesAreMagicCountTextAndZero)
{
    juce::MemoryBlock block;
    kwo::writeStateBlock (block, "KWOMARLISsettings", { { "hold", 0.5 }, { "LRMS", (double) 0.222f } });

    // The float 0.222f is widened to double before writing, so the attribute carries that float's
    // own value to nine digits rather than 0.222. The count excludes the trailing zero.
    const std::string text = "<KWOMARLISsettings hold=\"0.5\" LRMS=\"0.222000003\"/>";
    EXPECT_EQ (block, blockWith (0x21324356, (juce::int32) text.size(), text));
    EXPECT_EQ (std::string ((const char*) block.getData(), 4), "VC2!");
}

TEST (StateBlock, ReadsItsOwnTagInAnyLetterCase)
{
    juce::MemoryBlock block;
    kwo::writeStateBlock (block, "kwomarlisSETTINGS", { { "hold", 1.0 } });
    const auto element = kwo::readStateBlock (block.getData(), (int) block.getSize(), "KWOMARLISsettings");
    ASSERT_NE (element, nullptr);
    EXPECT_EQ (element->getDoubleAttribute ("hold"), 1.0);
}

// The text is 29 bytes with no terminator, so a count of 1000 must be cut down to the bytes the
// block actually holds.
TEST (StateBlock, CountBeyondTheEndIsReadUpToTheEnd)
{
    const auto block = blockWith (0x21324356, 1000, "<KWOMARLISsettings hold=\"1\"/>", false);
    const auto element = kwo::readStateBlock (block.getData(), (int) block.getSize(), "KWOMARLISsettings");
    ASSERT_NE (element, nullptr);
    EXPECT_EQ (element->getDoubleAttribute ("hold"), 1.0);
}

TEST (StateBlock, RejectedBlocks)
{
    const std::string good = "<KWOMARLISsettings hold=\"1\"/>";
    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
    };
    // Each case breaks one thing. For example, "truncated xml" has a count matching its 12 bytes,
    // so only the XML parse can reject it.
    const Case cases[] = {
        { "eight bytes", blockWith (0x21324356, 0, "", false) },
        { "other magic", blockWith (0x21324357, (juce::int32) good.size(), good) },
        { "count zero", blockWith (0x21324356, 0, good) },
        { "negative count", blockWith (0x21324356, -5, good) },
        { "not xml", blockWith (0x21324356, 9, "not xml!!") },
        { "other tag", blockWith (0x21324356, 27, "<KWOTENVARsettings hold=\"1\"/>") },
        { "truncated xml", blockWith (0x21324356, 12, good.substr (0, 12)) },
    };
    for (const auto& c : cases)
        EXPECT_EQ (kwo::readStateBlock (c.block.getData(), (int) c.block.getSize(), "KWOMARLISsettings"), nullptr) << c.what;

    // Null data, and a size of 3 that cannot hold the 8-byte header, are both rejected before any
    // read.
    EXPECT_EQ (kwo::readStateBlock (nullptr, 100, "KWOMARLISsettings"), nullptr);
    EXPECT_EQ (kwo::readStateBlock (good.data(), 3, "KWOMARLISsettings"), nullptr);
}

TEST (StateBlock, RestoredParametersStayFiniteAndWithinRange)
{
    // clang-format off
    struct Case { const char* text; float restored; };
    // Above 1 clamps to 1 and below 0 clamps to 0, while "0.300000012" round-trips to 0.3f.
    const Case cases[] = {
        { "0.25", 0.25f }, { "1", 1.0f }, { "0", 0.0f }, { "0.300000012", 0.3f },
        { "1e300", 1.0f }, { "-4", 0.0f },
        { "nan", 0.5f }, { "inf", 0.5f }, { "-inf", 0.5f }, // not a number: keeps the current value
    };
    // clang-format on
    for (const auto& c : cases)
    {
        juce::XmlElement element ("KWOMARLISsettings");
        element.setAttribute ("hold", c.text);
        EXPECT_EQ (kwo::restoredParameter (element, "hold", 0.5f), c.restored) << c.text;
    }

    // With no attribute, the caller's current value 0.75 comes back unchanged.
    const juce::XmlElement empty ("KWOMARLISsettings");
    EXPECT_EQ (kwo::restoredParameter (empty, "hold", 0.75f), 0.75f);
}
