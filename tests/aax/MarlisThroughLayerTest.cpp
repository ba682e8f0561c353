// The stereo VU processor driven through the plug-in layer: what only its public state shows.

#include "AaxInstance.h"
#include "GuiTestSupport.h"
#include "KwoAax.h"
#include "KwoMarlisAudioProcessor.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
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

// A stereo instance made through the entry points, destroyed and the module shut down after.
class MarlisThroughLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ (ACFStartup(), KWO_AAX_OK);
        ASSERT_EQ (ACFGetClassFactory (&f), KWO_AAX_OK);
        KwoAaxVariant stereo {};
        ASSERT_EQ (ACFRegisterComponent (0, &stereo), KWO_AAX_OK);
        handle = f->create (stereo.plugInId);
        ASSERT_NE (handle, nullptr);
    }

    void TearDown() override
    {
        if (handle != nullptr)
            f->destroy (handle);
        EXPECT_EQ (ACFShutdown(), KWO_AAX_OK);
    }

    marlis::KwoMarlisAudioProcessor& processor() const
    {
        return dynamic_cast<marlis::KwoMarlisAudioProcessor&> (reinterpret_cast<kwo::aax::Instance*> (handle)->getProcessor());
    }

    TempRegistry registry;
    const KwoAaxInterface* f = nullptr;
    KwoAaxInstance* handle = nullptr;
};
} // namespace

TEST_F (MarlisThroughLayer, BypassedBlocksPassTheAudioAndMeterNothing)
{
    ASSERT_EQ (f->initialise (handle, 44100.0, 512), KWO_AAX_OK);
    f->setBypassed (handle, 1);

    constexpr int n = 512;
    std::vector<float> loud ((size_t) n, 0.9f), left ((size_t) n), right ((size_t) n);
    const float* in[] = { loud.data(), loud.data() };
    float* out[] = { left.data(), right.data() };

    const MeterState before (processor());
    for (int block = 0; block < 20; ++block)
        f->process (handle, in, out, n);
    EXPECT_TRUE (MeterState (processor()) == before);
    EXPECT_EQ (left, loud);
    EXPECT_EQ (right, loud);

    // The same blocks processed do reach the meters.
    f->setBypassed (handle, 0);
    f->process (handle, in, out, n);
    EXPECT_FALSE (MeterState (processor()) == before);
}

// Opened, closed and opened again through the function table at the editor's size: the
// processor lets go of each closed editor, and idle serves the open one.
TEST_F (MarlisThroughLayer, TheEditorOpensClosesAndOpensAgain)
{
    for (int round = 0; round < 2; ++round)
    {
        int32_t width = 0, height = 0;
        ASSERT_EQ (f->openEditor (handle, nullptr, &width, &height), 1);
        EXPECT_EQ (width, 540);
        EXPECT_EQ (height, 167);
        EXPECT_NE (processor().getActiveEditor(), nullptr);
        f->idle (handle);
        f->closeEditor (handle);
        EXPECT_EQ (processor().getActiveEditor(), nullptr);
        guitest::pumpMessages();
    }
}
