// The stereo VU processor driven through the plug-in layer: what only its public state shows.

#include "AaxInstance.h"
#include "KwoAax.h"
#include "KwoMarlisAudioProcessor.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A snapshot of the processor's public meter fields, so a test can tell whether any block moved
// the meters.
struct MeterState
{
    float needleL, needleR, heldL, heldR;
    double blockTime, blockDuration;

    explicit MeterState (const marlis::KwoMarlisAudioProcessor& p)
        : needleL (p.needleL), needleR (p.needleR), heldL (p.heldL), heldR (p.heldR),
          blockTime (p.blockTime), blockDuration (p.blockDuration)
    {
    }

    bool operator== (const MeterState& o) const
    {
        return needleL == o.needleL && needleR == o.needleR && heldL == o.heldL && heldR == o.heldR
            && blockTime == o.blockTime && blockDuration == o.blockDuration;
    }
};
} // namespace

TEST (MarlisThroughLayer, BypassedBlocksPassTheAudioAndMeterNothing)
{
    TempRegistry registry;
    ASSERT_EQ (ACFStartup(), KWO_AAX_OK);
    const KwoAaxInterface* f = nullptr;
    ASSERT_EQ (ACFGetClassFactory (&f), KWO_AAX_OK);
    KwoAaxVariant stereo {};
    ASSERT_EQ (ACFRegisterComponent (0, &stereo), KWO_AAX_OK);

    auto* handle = f->create (stereo.plugInId);
    ASSERT_NE (handle, nullptr);
    // The handle is the layer's Instance; the reference cast throws std::bad_cast if its processor
    // is not the product's.
    auto& processor = dynamic_cast<marlis::KwoMarlisAudioProcessor&> (reinterpret_cast<kwo::aax::Instance*> (handle)->getProcessor());
    ASSERT_EQ (f->initialise (handle, 44100.0, 512), KWO_AAX_OK);
    f->setBypassed (handle, 1);

    constexpr int n = 512;
    std::vector<float> loud ((size_t) n, 0.9f), left ((size_t) n), right ((size_t) n);
    const float* in[] = { loud.data(), loud.data() };
    float* out[] = { left.data(), right.data() };

    const MeterState before (processor);
    // Twenty loud blocks of 0.9 on both inputs, with bypass on.
    for (int block = 0; block < 20; ++block)
        f->process (handle, in, out, n);
    // Needles, held values and block timing all stay put while bypassed, and the input reaches
    // both outputs unchanged.
    EXPECT_TRUE (MeterState (processor) == before);
    EXPECT_EQ (left, loud);
    EXPECT_EQ (right, loud);

    // The same blocks processed do reach the meters.
    f->setBypassed (handle, 0);
    f->process (handle, in, out, n);
    // A single processed block of the same audio is enough to change the snapshot.
    EXPECT_FALSE (MeterState (processor) == before);

    f->destroy (handle);
    EXPECT_EQ (ACFShutdown(), KWO_AAX_OK);
}
