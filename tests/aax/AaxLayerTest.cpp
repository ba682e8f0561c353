// The plug-in layer driven through its entry points, around a processor that records what
// the layer does to it.

#include "KwoAax.h"
#include "ProbeProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// One probe configuration: its index for ACFRegisterComponent and the channel counts expected both
// in its description and in prepareToPlay.
struct Variant
{
    int index, numInputs, numOutputs;
};
// The probe deliverable's configurations.
const Variant variants[] = { { 0, 2, 2 }, { 1, 1, 2 }, { 2, 1, 1 } };

// Fetches the layer's class factory on every call, recording a failure without stopping the test
// if the fetch fails.
const KwoAaxInterface& factory()
{
    const KwoAaxInterface* f = nullptr;
    EXPECT_EQ (ACFGetClassFactory (&f), KWO_AAX_OK);
    return *f;
}

// Reads a variant's plug-in id from its description; a failed registration leaves the zeroed
// description, so the id is 0, which create turns away.
uint32_t plugInIdOf (int variantIndex)
{
    KwoAaxVariant v {};
    EXPECT_EQ (ACFRegisterComponent (variantIndex, &v), KWO_AAX_OK);
    return v.plugInId;
}

// Hands instances back through the factory's destroy, so each test's instances are gone before
// TearDown calls ACFShutdown, which answers busy while an instance is alive.
struct InstanceDeleter
{
    void operator() (KwoAaxInstance* i) const { factory().destroy (i); }
};
using InstancePtr = std::unique_ptr<KwoAaxInstance, InstanceDeleter>;

InstancePtr createInstance (int variantIndex)
{
    return InstancePtr (factory().create (plugInIdOf (variantIndex)));
}

class AaxLayer : public ::testing::Test
{
protected:
    // Starts the layer and clears the shared record, so every count in a test begins at zero.
    void SetUp() override
    {
        ASSERT_EQ (ACFStartup(), KWO_AAX_OK);
        ProbeProcessor::record = {};
    }

    void TearDown() override
    {
        EXPECT_EQ (ACFShutdown(), KWO_AAX_OK);
    }
};
} // namespace

TEST_F (AaxLayer, VariantsAreTheConfigurationsInOrderNamedJcaaPlusIndex)
{
    for (const auto& v : variants)
    {
        KwoAaxVariant described {};
        ASSERT_EQ (ACFRegisterComponent (v.index, &described), KWO_AAX_OK);
        // Ids run on from the FourCC 'jcaa': variant 2 has 'jcaa' + 2.
        EXPECT_EQ (described.plugInId, KWO_AAX_FOURCC ('j', 'c', 'a', 'a') + (uint32_t) v.index);
        EXPECT_EQ (described.numInputs, v.numInputs);
        EXPECT_EQ (described.numOutputs, v.numOutputs);
    }

    // Only indices 0 to 2 exist; one past the end and a negative index are both refused.
    KwoAaxVariant beyond {};
    EXPECT_EQ (ACFRegisterComponent (3, &beyond), KWO_AAX_INVALID_ARGUMENT);
    EXPECT_EQ (ACFRegisterComponent (-1, &beyond), KWO_AAX_INVALID_ARGUMENT);
}

TEST_F (AaxLayer, AnInstanceOwnsAProcessorCreatedAsAnAaxPlugIn)
{
    auto instance = createInstance (0);
    ASSERT_NE (instance, nullptr);
    // The probe's constructor already saw the AAX wrapper type, so the layer sets it before
    // creating the processor.
    EXPECT_EQ (ProbeProcessor::record.constructed, 1);
    EXPECT_EQ (ProbeProcessor::record.wrapperType, juce::AudioProcessor::wrapperType_AAX);
    // While an instance is alive the module can neither unload nor shut down.
    EXPECT_EQ (ACFCanUnloadNow(), KWO_AAX_BUSY);
    EXPECT_EQ (ACFShutdown(), KWO_AAX_BUSY);

    {
        // The wrapper type is reset once the processor exists.
        const ProbeProcessor unwrapped;
        // A probe made outside the layer sees Undefined, so the layer's setting does not outlast
        // the creation.
        EXPECT_EQ (ProbeProcessor::record.wrapperType, juce::AudioProcessor::wrapperType_Undefined);
    }

    instance.reset();
    // Two destructions: the block's own probe and the instance's.
    EXPECT_EQ (ProbeProcessor::record.destroyed, 2);
    EXPECT_EQ (ACFCanUnloadNow(), KWO_AAX_OK);
}

TEST_F (AaxLayer, UnknownPlugInIdsMakeNoInstance)
{
    // One below the first id, one past the last variant, and zero.
    for (const uint32_t id : { KWO_AAX_FOURCC ('j', 'c', 'a', 'a') - 1, KWO_AAX_FOURCC ('j', 'c', 'a', 'a') + 3, 0u })
        EXPECT_EQ (factory().create (id), nullptr) << id;
    EXPECT_EQ (ProbeProcessor::record.constructed, 0);
}

TEST_F (AaxLayer, InitialisingPreparesForTheVariantAndNothingReleases)
{
    for (const auto& v : variants)
    {
        // Reset per variant so the counts belong to this variant's instance only.
        ProbeProcessor::record = {};
        {
            auto instance = createInstance (v.index);
            ASSERT_EQ (factory().initialise (instance.get(), 48000.0, 256), KWO_AAX_OK);
            EXPECT_EQ (ProbeProcessor::record.prepared, 1);
            EXPECT_EQ (ProbeProcessor::record.preparedRate, 48000.0);
            EXPECT_EQ (ProbeProcessor::record.preparedBlockSize, 256);
            // The probe reads its channel totals inside prepareToPlay, so the bus layout already
            // matches the variant by then.
            EXPECT_EQ (ProbeProcessor::record.preparedInputs, v.numInputs);
            EXPECT_EQ (ProbeProcessor::record.preparedOutputs, v.numOutputs);

            // Initialising again prepares again rather than being refused.
            EXPECT_EQ (factory().initialise (instance.get(), 96000.0, 64), KWO_AAX_OK);
            EXPECT_EQ (ProbeProcessor::record.prepared, 2);
            // A zero sample rate is refused.
            EXPECT_EQ (factory().initialise (instance.get(), 0.0, 64), KWO_AAX_INVALID_ARGUMENT);
        }
        // Neither re-initialising nor destroying the instance calls releaseResources.
        EXPECT_EQ (ProbeProcessor::record.released, 0) << "variant " << v.index;
    }
}

// The probe doubles what it processes, so its outputs show that the inputs were there first.
TEST_F (AaxLayer, BlocksReachTheProcessorUnderItsLockWithTheInputsInTheOutputs)
{
    constexpr int n = 64;
    for (const auto& v : variants)
    {
        for (const bool bypassed : { false, true })
        {
            ProbeProcessor::record = {};
            auto instance = createInstance (v.index);
            factory().initialise (instance.get(), 44100.0, n);
            // A bypassed instance sends the block to processBlockBypassed instead of processBlock.
            factory().setBypassed (instance.get(), bypassed ? 1 : 0);

            std::vector<std::vector<float>> in, out;
            std::vector<const float*> inPointers;
            std::vector<float*> outPointers;
            for (int ch = 0; ch < v.numInputs; ++ch)
                in.emplace_back ((size_t) n, 0.125f * (float) (ch + 1));
            for (int ch = 0; ch < v.numOutputs; ++ch)
                out.emplace_back ((size_t) n, 9.0f);
            for (auto& c : in)
                inPointers.push_back (c.data());
            for (auto& c : out)
                outPointers.push_back (c.data());

            // Passing needs the inputs in the output channels before the probe works on them: 0.25
            // becomes 0.5 when processed and stays 0.25 when bypassed.
            factory().process (instance.get(), inPointers.data(), outPointers.data(), n);

            EXPECT_EQ (ProbeProcessor::record.processed, bypassed ? 0 : 1);
            EXPECT_EQ (ProbeProcessor::record.bypassed, bypassed ? 1 : 0);
            // Every block, processed or bypassed, must find the callback lock held by the layer.
            EXPECT_EQ (ProbeProcessor::record.unlockedBlocks, 0);
            // Only as many outputs as inputs are compared, so variant 1's second output goes
            // unchecked.
            for (int ch = 0; ch < v.numInputs; ++ch)
                EXPECT_EQ (out[(size_t) ch], std::vector<float> ((size_t) n, in[(size_t) ch][0] * (bypassed ? 1.0f : 2.0f)))
                    << "variant " << v.index << (bypassed ? " bypassed" : "") << ", channel " << ch;
        }
    }
}

TEST_F (AaxLayer, ParametersAreLinearAndShowThreeDecimals)
{
    auto instance = createInstance (0);
    const auto& f = factory();
    // The probe's two parameters, named P0 and P1.
    ASSERT_EQ (f.getNumParameters (instance.get()), 2);

    char text[16];
    ASSERT_EQ (f.getParameterName (instance.get(), 1, text, (int32_t) sizeof (text)), KWO_AAX_OK);
    EXPECT_STREQ (text, "P1");

    // clang-format off
    const struct
    {
        // held is what getParameter returns: clamped to 0..1 and rounded to float, e.g. 1.7 comes
        // back as 1.0 and 0.12345 as 0.12345f.
        double written, held;
        const char* display;
    } cases[] = { { 0.0, 0.0, "0.000" }, { 0.25, 0.25, "0.250" }, { 0.12345, 0.12345f, "0.123" },
                  { 0.9996, 0.9996f, "1.000" }, { 1.7, 1.0, "1.000" }, { -0.2, 0.0, "0.000" } };
    // clang-format on
    for (const auto& c : cases)
    {
        ASSERT_EQ (f.setParameter (instance.get(), 1, c.written), KWO_AAX_OK);
        EXPECT_EQ (f.getParameter (instance.get(), 1), c.held) << c.written;
        // The display rounds to three decimals, so 0.9996 shows as 1.000.
        ASSERT_EQ (f.getParameterDisplay (instance.get(), 1, text, (int32_t) sizeof (text)), KWO_AAX_OK);
        EXPECT_STREQ (text, c.display) << c.written;
    }
    EXPECT_EQ (f.getParameter (instance.get(), 0), 0.0) << "the other parameter is untouched";

    // A short buffer gets as much of the text as fits.
    char shortText[3];
    // After the last case, -0.2, the display is "0.000"; three bytes fit two characters and the
    // terminator, giving "0.".
    ASSERT_EQ (f.getParameterDisplay (instance.get(), 1, shortText, (int32_t) sizeof (shortText)), KWO_AAX_OK);
    EXPECT_STREQ (shortText, "0.");

    // Indices just outside 0..1 are refused by every call, and getParameter answers 0 for them.
    for (const int index : { -1, 2 })
    {
        EXPECT_EQ (f.setParameter (instance.get(), index, 0.5), KWO_AAX_INVALID_ARGUMENT);
        EXPECT_EQ (f.getParameter (instance.get(), index), 0.0);
        EXPECT_EQ (f.getParameterName (instance.get(), index, text, (int32_t) sizeof (text)), KWO_AAX_INVALID_ARGUMENT);
        EXPECT_EQ (f.getParameterDisplay (instance.get(), index, text, (int32_t) sizeof (text)), KWO_AAX_INVALID_ARGUMENT);
    }
}

// As JUCE's wrappers do: automation replayed every block must not act on every block.
TEST_F (AaxLayer, AWriteOfTheValueAParameterHasIsNotPassedOn)
{
    auto instance = createInstance (0);
    const auto& f = factory();
    // The count grows only when the clamped value differs from the held one: 1.5 clamps to the
    // held 1.0 and is dropped, while -0.2 clamps to 0.0 and is passed on.
    const struct
    {
        double written;
        int writesPassedOn;
    } cases[] = { { 0.0, 0 }, { 0.5, 1 }, { 0.5, 1 }, { 0.5f, 1 }, { 0.75, 2 }, { 1.0, 3 }, { 1.5, 3 }, { -0.2, 4 }, { 0.0, 4 } };
    for (const auto& c : cases)
    {
        ASSERT_EQ (f.setParameter (instance.get(), 1, c.written), KWO_AAX_OK);
        EXPECT_EQ (ProbeProcessor::record.parameterWrites, c.writesPassedOn) << c.written;
    }
}

TEST_F (AaxLayer, TheJuceChunkIsTheProcessorsStateBlock)
{
    auto instance = createInstance (0);
    const auto& f = factory();
    // Two chunks: the parameter values first, then the processor's state block.
    ASSERT_EQ (f.getNumChunks (instance.get()), 2);
    EXPECT_EQ (f.getChunkId (instance.get(), 0), KWO_AAX_PARAMETER_CHUNK_ID);
    EXPECT_EQ (f.getChunkId (instance.get(), 1), KWO_AAX_STATE_CHUNK_ID);

    uint32_t size = 0;
    // A null buffer asks only for the size; 11 is the length of the probe's "probe state".
    ASSERT_EQ (f.getChunk (instance.get(), KWO_AAX_STATE_CHUNK_ID, nullptr, &size), KWO_AAX_OK);
    ASSERT_EQ (size, 11u);

    char tooSmall[4];
    size = sizeof (tooSmall);
    // A buffer too small is refused, and its size is set to what is needed.
    EXPECT_EQ (f.getChunk (instance.get(), KWO_AAX_STATE_CHUNK_ID, tooSmall, &size), KWO_AAX_INVALID_ARGUMENT);
    EXPECT_EQ (size, 11u) << "the size needed";

    char state[32];
    size = sizeof (state);
    ASSERT_EQ (f.getChunk (instance.get(), KWO_AAX_STATE_CHUNK_ID, state, &size), KWO_AAX_OK);
    EXPECT_EQ (std::string (state, size), "probe state");

    const char restored[] = "restored";
    // setChunk passes the bytes to setStateInformation as they are.
    ASSERT_EQ (f.setChunk (instance.get(), KWO_AAX_STATE_CHUNK_ID, restored, 8), KWO_AAX_OK);
    EXPECT_EQ (ProbeProcessor::record.restoredState.toString(), "restored");

    // An unknown chunk id is refused in both directions.
    EXPECT_EQ (f.getChunk (instance.get(), KWO_AAX_FOURCC ('x', 'x', 'x', 'x'), nullptr, &size), KWO_AAX_UNKNOWN_ID);
    EXPECT_EQ (f.setChunk (instance.get(), KWO_AAX_FOURCC ('x', 'x', 'x', 'x'), restored, 8), KWO_AAX_UNKNOWN_ID);
}

TEST_F (AaxLayer, TheParameterChunkCarriesTheValuesToAnotherInstance)
{
    auto source = createInstance (0);
    auto target = createInstance (0);
    const auto& f = factory();
    f.setParameter (source.get(), 0, 0.75);
    f.setParameter (source.get(), 1, 0.125);

    uint32_t size = 0;
    ASSERT_EQ (f.getChunk (source.get(), KWO_AAX_PARAMETER_CHUNK_ID, nullptr, &size), KWO_AAX_OK);
    EXPECT_EQ (size, 12u) << "a count and two floats";
    std::vector<char> chunk (size);
    ASSERT_EQ (f.getChunk (source.get(), KWO_AAX_PARAMETER_CHUNK_ID, chunk.data(), &size), KWO_AAX_OK);

    // A chunk cut short restores the values it holds.
    ASSERT_EQ (f.setChunk (target.get(), KWO_AAX_PARAMETER_CHUNK_ID, chunk.data(), 8), KWO_AAX_OK);
    EXPECT_EQ (f.getParameter (target.get(), 0), 0.75);
    // The 8 bytes hold the count and the first float only, so parameter 1 keeps its 0.
    EXPECT_EQ (f.getParameter (target.get(), 1), 0.0);

    ASSERT_EQ (f.setChunk (target.get(), KWO_AAX_PARAMETER_CHUNK_ID, chunk.data(), size), KWO_AAX_OK);
    EXPECT_EQ (f.getParameter (target.get(), 1), 0.125);

    // Too short for a count: nothing changes.
    ASSERT_EQ (f.setChunk (target.get(), KWO_AAX_PARAMETER_CHUNK_ID, chunk.data(), 3), KWO_AAX_OK);
    // Still the value the full chunk restored.
    EXPECT_EQ (f.getParameter (target.get(), 0), 0.75);
}

TEST_F (AaxLayer, AProductWithoutAnEditorOpensNothing)
{
    auto instance = createInstance (0);
    int32_t width = -1, height = -1;
    // Zero comes back and the size out-parameters stay at -1 when the processor has no editor.
    EXPECT_EQ (factory().openEditor (instance.get(), nullptr, &width, &height), 0);
    EXPECT_EQ (width, -1);
    EXPECT_EQ (height, -1);
    // hasEditor answering false is enough: createEditor is never called.
    EXPECT_EQ (ProbeProcessor::record.editorsCreated, 0);
    // Closing with nothing open is allowed.
    factory().closeEditor (instance.get());
}
