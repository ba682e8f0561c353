/*
 * Tests the stereo Marlis processor as a host sees it: its name and parameters, the state block,
 * audio pass-through, preparation, release and use from several threads at once. Each test builds
 * its own processor on the MarlisFixture. The helper stateOf captures what getStateInformation
 * writes. The helper stateBlock builds blocks in the same layout. StateBlockBytes shows the two
 * match byte for byte, and the restore tests feed hand-made blocks back through
 * setStateInformation.
 */
#include "LegacyApi.h"
#include "MarlisFixture.h"
#include "OpenEditor.h"

#include <thread>

KWO_BEGIN_LEGACY_API

using marlis::KwoMarlisAudioProcessor;

using MarlisProcessor = MarlisFixture;

namespace
{
juce::MemoryBlock stateOf (KwoMarlisAudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

// Writes the block layout the processor reads: a magic int, the XML length as an int, the XML
// bytes, then one zero byte. The tests change its first byte to spoil the magic.
juce::MemoryBlock stateBlock (const std::string& xml)
{
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) xml.size());
    out.write (xml.data(), xml.size());
    // The zero byte comes after the counted bytes, so the length written above does not include
    // it.
    out.writeByte (0);
    return out.getMemoryBlock();
}
} // namespace

// Index 2 lies past the two parameters, so its name and text are a single space and its value is
// 0. rateCopy already reads 44100 before any prepareToPlay.
TEST_F (MarlisProcessor, Identity)
{
    KwoMarlisAudioProcessor p;
    EXPECT_EQ (p.getName(), "Kwo Marlis");
    EXPECT_EQ (p.getNumParameters(), 2);
    EXPECT_EQ (p.getParameterName (0), " LR/MS ");
    EXPECT_EQ (p.getParameterName (1), "Hold");
    EXPECT_EQ (p.getParameterName (2), " ");
    EXPECT_EQ (p.getParameter (2), 0.0f);
    EXPECT_EQ (p.getParameterText (2), " ");
    EXPECT_EQ (p.getInputChannelName (0), "1");
    EXPECT_EQ (p.getOutputChannelName (1), "2");
    EXPECT_TRUE (p.hasEditor());
    const auto editor = openEditor (p);
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 540, 167));
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (p.getNumPrograms(), 0);
    EXPECT_EQ (p.getProgramName (0), "");
    EXPECT_EQ (p.rateCopy, 44100.0);
}

// Writes to parameter 1 map to three hold modes, with thresholds at 0.25 and 0.75: below 0.25 is
// Off (0), from 0.25 up to below 0.75 is Infinity (1), and from 0.75 up is On (2). getParameter
// returns the value as written, not quantised.
TEST_F (MarlisProcessor, HoldParameterStepsAndRestartsTheMaxima)
{
    KwoMarlisAudioProcessor p;
    struct Case
    {
        float value;
        float mode;
        const char* text;
    };
    // 0.75 appears twice, so the second write keeps the same mode and must still restart the
    // maxima.
    const Case cases[] = { { 0.24f, 0, "Off" }, { 0.25f, 1, "Infinity" }, { 0.74f, 1, "Infinity" }, { 0.75f, 2, "On" }, { 0.75f, 2, "On" } };
    for (const auto& c : cases)
    {
        // Setting both maxima to 0.7 before each write makes the restart to -0.05 visible in every
        // case.
        p.holdMaxL = p.holdMaxR = 0.7;
        p.setParameter (1, c.value);
        EXPECT_EQ (p.getParameter (1), c.value);
        EXPECT_EQ (p.holdMode.load(), c.mode) << c.value;
        EXPECT_EQ (p.getParameterText (1), c.text) << c.value;
        EXPECT_EQ (p.holdMaxL, -0.05) << c.value; // every write restarts, even without a change of mode
        EXPECT_EQ (p.holdMaxR, -0.05) << c.value;
    }
}

// The LR/MS parameter switches at 0.5: 0.49 reads " LR " and 0.5 reads " MS ". Setting index 0
// returns the same value and text as parameter 0.
TEST_F (MarlisProcessor, LrmsText)
{
    KwoMarlisAudioProcessor p;
    for (const auto& [value, text] : { std::pair { 0.0f, " LR " }, { 0.49f, " LR " }, { 0.5f, " MS " }, { 1.0f, " MS " } })
    {
        p.setParameter (0, value);
        EXPECT_EQ (p.getParameterText (0), text) << value;
        EXPECT_EQ (p.getSettingText (0), text) << value;
        EXPECT_EQ (p.getSetting (0), value);
    }
}

// The XML writes hold before LRMS and prints floats with nine significant digits, so 0.3f appears
// as 0.300000012 and 1.0f as 1.
TEST_F (MarlisProcessor, StateBlockBytes)
{
    KwoMarlisAudioProcessor p;
    p.setParameter (1, 1.0f);
    p.setParameter (0, 0.3f);
    EXPECT_EQ (stateOf (p), stateBlock ("<KWOMARLISsettings hold=\"1\" LRMS=\"0.300000012\"/>"));
}

// The tag is matched without regard to case, since "kwomarlisSETTINGS" is accepted. "1.0" parses
// as 1. Unlike setParameter, restoring state leaves holdMaxL and holdMaxR alone.
TEST_F (MarlisProcessor, StateRestoresParametersWithoutRestartingTheMaxima)
{
    KwoMarlisAudioProcessor p;
    p.holdMaxL = 0.4;
    p.holdMaxR = 0.6;
    const auto block = stateBlock ("<kwomarlisSETTINGS hold=\"1.0\"/>");
    p.setStateInformation (block.getData(), (int) block.getSize());
    EXPECT_EQ (p.getParameter (1), 1.0f);
    EXPECT_EQ (p.getParameterText (1), "On");
    EXPECT_EQ (p.getParameter (0), 0.0f); // missing attribute keeps its value
    EXPECT_EQ (p.holdMaxL, 0.4);
    EXPECT_EQ (p.holdMaxR, 0.6);

    // A round trip: the block saved from p restores the hold value into a fresh instance.
    KwoMarlisAudioProcessor q;
    const auto saved = stateOf (p);
    q.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (q.getParameter (1), 1.0f);
}

// Four blocks are rejected: a different product's tag, a spoiled magic, a block cut to its 8-byte
// header, and a null pointer with zero size. After all of them, both parameters and holdMode must
// still hold the values from the 0.25 writes.
TEST_F (MarlisProcessor, RejectedStateBlocksChangeNothing)
{
    KwoMarlisAudioProcessor p;
    p.setParameter (0, 0.25f);
    p.setParameter (1, 0.25f);
    const auto other = stateBlock ("<KWOTENVARsettings hold=\"1\" LRMS=\"1\"/>");
    auto badMagic = stateBlock ("<KWOMARLISsettings hold=\"1\" LRMS=\"1\"/>");
    static_cast<char*> (badMagic.getData())[0] = 'X';
    for (const juce::MemoryBlock* block : std::initializer_list<const juce::MemoryBlock*> { &other, &badMagic })
        p.setStateInformation (block->getData(), (int) block->getSize());
    // Eight bytes cover only the magic and the length, so the length points past the data that was
    // given.
    p.setStateInformation (other.getData(), 8);
    p.setStateInformation (nullptr, 0);

    EXPECT_EQ (p.getParameter (0), 0.25f);
    EXPECT_EQ (p.getParameter (1), 0.25f);
    // Mode 1 is Infinity, which the 0.25 write to parameter 1 selected.
    EXPECT_EQ (p.holdMode.load(), 1.0f);
}

// Stereo, mono-to-stereo and mono layouts all copy input to output unchanged. With one input,
// every output carries channel 0. Block lengths of 512, 0 and 7 cover full, empty and odd blocks.
TEST_F (MarlisProcessor, PassThroughPerConfiguration)
{
    struct Case
    {
        int in, out;
    };
    for (const auto c : { Case { 2, 2 }, Case { 1, 2 }, Case { 1, 1 } })
    {
        KwoMarlisAudioProcessor p;
        p.setPlayConfigDetails (c.in, c.out, 44100.0, 512);
        p.prepareToPlay (44100.0, 512);

        for (const int n : { 512, 0, 7 })
        {
            juce::AudioBuffer<float> buffer (juce::jmax (c.in, c.out), n);
            for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
                for (int i = 0; i < n; ++i)
                    buffer.setSample (ch, i, ch < c.in ? std::sin ((float) i * 0.1f * (float) (ch + 1)) : 0.5f);
            const auto input = buffer;
            juce::MidiBuffer midi;
            p.processBlock (buffer, midi);

            for (int ch = 0; ch < c.out; ++ch)
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ (buffer.getSample (ch, i), input.getSample (c.in == 1 ? 0 : ch, i)) << c.in << "-" << c.out << " ch " << ch;
        }
    }
}

// prepareToPlay clamps rateCopy to the range 22050 to 192000, so 8000 becomes 22050 and 400000
// becomes 192000. holdSamples is then holdMs * 0.001 * rateCopy; at 1000 ms and 48000 Hz that is
// 48000 samples. The four filters still take the unclamped rate.
TEST_F (MarlisProcessor, PrepareLimitsTheHoldRateButNotTheFilters)
{
    KwoMarlisAudioProcessor p;
    struct Case
    {
        double rate, rateCopy;
    };
    for (const auto c : { Case { 8000.0, 22050.0 }, Case { 48000.0, 48000.0 }, Case { 400000.0, 192000.0 } })
    {
        p.setRateAndBufferSizeDetails (c.rate, 512);
        p.prepareToPlay (c.rate, 512);
        EXPECT_EQ (p.rateCopy, c.rateCopy);
        EXPECT_EQ (p.holdSamples, (float) (marlis::holdMs * 0.001 * c.rateCopy));
        for (const auto* f : { p.ballisticsL.get(), p.ballisticsR.get(), p.hpfL.get(), p.hpfR.get() })
            EXPECT_EQ (f->sampleRate, c.rate);
    }
}

// releaseResources zeroes the needles, holds and over counts. It keeps holdMaxL and dispNeedleL,
// so the Infinity maximum and the last shown needle position survive.
TEST_F (MarlisProcessor, ReleaseKeepsTheInfinityMaximaAndDisplayValues)
{
    KwoMarlisAudioProcessor p;
    p.holdMaxL = 0.8;
    p.dispNeedleL = 0.3f;
    p.needleL = 0.9f;
    p.heldR = 0.7f;
    p.overCntL = 2;
    p.releaseResources();
    EXPECT_EQ (p.holdMaxL, 0.8);
    EXPECT_EQ (p.dispNeedleL, 0.3f);
    EXPECT_EQ (p.needleL, 0.0f);
    EXPECT_EQ (p.heldR, 0.0f);
    EXPECT_EQ (p.overCntL, 0.0);
}

// Blocks run on one thread (under the callback lock, as the wrappers run them) while others
// write parameters, state and settings.
TEST_F (MarlisProcessor, ConcurrencyParametersStateAndSettingsDuringBlocks)
{
    // The only assertion is that the shared integrationTime is still finite after all writers
    // finish; the three threads are the load under test.
    KwoMarlisAudioProcessor p;
    p.setPlayConfigDetails (2, 2, 48000.0, 256);
    p.prepareToPlay (48000.0, 256);

    std::atomic<bool> running { true };
    std::thread audio ([&] {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        while (running)
        {
            for (int i = 0; i < 256; ++i)
                buffer.setSample (0, i, 0.5f), buffer.setSample (1, i, -0.5f);
            const juce::ScopedLock sl (p.getCallbackLock());
            p.processBlock (buffer, midi);
        }
    });

    std::thread host ([&] {
        const auto block = stateBlock ("<KWOMARLISsettings hold=\"0.5\" LRMS=\"1\"/>");
        for (int i = 0; i < 2000; ++i)
        {
            // Parameter index alternates between 0 and 1, and the value cycles through 0, 0.5 and
            // 1.
            p.setParameter (i % 2, (float) (i % 3) * 0.5f);
            p.setStateInformation (block.getData(), (int) block.getSize());
            juce::ignoreUnused (p.getParameterText (1));
        }
    });

    // The main thread acts as the editor, writing settings 3 to 6 and 8 to 10 with values from 0
    // to 1 in ninths.
    for (int i = 0; i < 500; ++i)
        for (const int index : { 3, 4, 5, 6, 8, 9, 10 })
            p.setSetting (index, (float) (i % 10) / 9.0f);

    // The host thread is joined before running is cleared, so blocks keep running for the whole
    // host loop.
    host.join();
    running = false;
    audio.join();
    EXPECT_TRUE (std::isfinite (marlis::integrationTime.load()));
}

KWO_END_LEGACY_API
