#include "KwoMarlisMAudioProcessor.h"
#include "LegacyApi.h"
#include "LiteralVuMeter.h"
#include "MarlisFixture.h"
#include "MarlisMSettings.h"
#include "NumberText.h"
#include "Registry.h"
#include "VuTestSignals.h"

#include <cstring>

KWO_BEGIN_LEGACY_API

using MeteringMatchesTheLiteralRecipe = MarlisFixture;
using namespace vutest;

namespace
{
// Bit-for-bit equality, not-a-number included.
template <typename T>
bool sameBits (T a, T b)
{
    return std::memcmp (&a, &b, sizeof (T)) == 0;
}

bool sameFilter (const MeterFilter& a, const MeterFilter& b)
{
    for (const auto& [x, y] : { std::pair { a.q, b.q }, { a.frequency, b.frequency }, { a.a1, b.a1 }, { a.a2, b.a2 },
                               { a.b0, b.b0 }, { a.b1, b.b1 }, { a.b2, b.b2 }, { a.denormalOffset, b.denormalOffset },
                               { a.x1, b.x1 }, { a.x2, b.x2 }, { a.y1, b.y1 }, { a.y2, b.y2 } })
        if (! sameBits (x, y))
            return false;
    return true;
}

// A long varied signal, block by block: tones of several pitches and levels (some over full
// scale), bursts, noise, silence, one channel or both, in phase or opposite.
class VariedSignal
{
public:
    explicit VariedSignal (juce::int64 seed) : random (seed) {}

    juce::AudioBuffer<float> next (int numChannels, double rate)
    {
        static constexpr int sizes[] = { 512, 1, 7, 64, 1024, 333, 0, 2048 };
        const int n = sizes[random.nextInt (8)];
        if (random.nextInt (6) == 0)
            pick();

        juce::AudioBuffer<float> buffer (numChannels, n);
        for (int k = 0; k < n; ++k, ++position)
        {
            float v = 0.0f;
            switch (kind)
            {
                case 0: v = (float) (peak * std::sin (twoPi * frequency * (double) position / rate)); break;
                case 1: v = (position / 2000) % 2 == 0 ? (float) (peak * std::sin (twoPi * frequency * (double) position / rate)) : 0.0f; break;
                case 2: v = peak * (2.0f * random.nextFloat() - 1.0f); break;
                default: break;
            }
            buffer.setSample (0, k, v);
            if (numChannels > 1)
                buffer.setSample (1, k, v * gain1);
        }
        return buffer;
    }

private:
    void pick()
    {
        kind = random.nextInt (4);
        peak = 0.01f + 1.5f * random.nextFloat();
        frequency = 20.0 + 8000.0 * random.nextDouble();
        const float gains[] = { 1.0f, -1.0f, 0.0f, 0.3f };
        gain1 = gains[random.nextInt (4)];
    }

    juce::Random random;
    juce::int64 position = 0;
    int kind = 0;
    float peak = 0.5f, gain1 = 1.0f;
    double frequency = 1000.0;
};

// Settings moved between blocks, as the editor would move them.
struct SettingChange
{
    int stereoIndex;
    float value;
};

SettingChange randomChange (juce::Random& random)
{
    static constexpr int indices[] = { 3, 4, 5, 6, 8, 9, 10 };
    return { indices[random.nextInt (7)], random.nextFloat() };
}

struct Configuration
{
    int ins, outs;
    double rate;
};
constexpr Configuration configurations[] = { { 2, 2, 44100.0 }, { 1, 2, 48000.0 }, { 1, 1, 96000.0 }, { 2, 2, 8000.0 } };

// The product and the reference through every configuration, 600 varied blocks each, with a
// stop and start between configurations. Between blocks `change` may move settings; after every
// block `same` must find both alike.
template <typename Processor, typename Reference, typename MeterReference, typename Change, typename Same>
void runSideBySide (Processor& p, Reference& reference, juce::int64 seed, MeterReference meterReference, Change change, Same same)
{
    juce::Random random (seed);
    VariedSignal signal (seed + 1);

    int block = 0;
    for (const auto& c : configurations)
    {
        p.releaseResources();
        reference.release (p.getSampleRate());
        configure (p, c.ins, c.outs, c.rate);
        reference.prepare (c.rate);

        for (int i = 0; i < 600; ++i, ++block)
        {
            change (random);
            auto buffer = signal.next (c.outs, c.rate);
            meterReference (buffer, c.ins, c.rate);
            run (p, buffer);
            ASSERT_TRUE (same()) << "block " << block;
        }
    }
}

bool sameNeedle (float needle, float held, float holdCnt, double overCnt, const MeterFilter& filter, const literal::Needle& n)
{
    return sameBits (needle, n.needle) && sameBits (held, n.held) && sameBits (holdCnt, n.holdCnt)
        && sameBits (overCnt, n.overCnt) && sameFilter (filter, n.ballistics);
}
} // namespace

TEST_F (MeteringMatchesTheLiteralRecipe, StereoNeedlesHoldsAndOvers)
{
    marlis::KwoMarlisAudioProcessor p;
    literal::StereoVu reference;
    reference.restartNeedles(); // as the processor's first load of the settings did

    runSideBySide (
        p, reference, 7,
        [&] (const juce::AudioBuffer<float>& buffer, int ins, double rate) { reference.process (buffer, ins, rate, p.lrms); },
        [&] (juce::Random& random) {
            if (random.nextInt (10) == 0)
            {
                const auto change = randomChange (random);
                p.setSetting (change.stereoIndex, change.value);
                if (change.stereoIndex == marlis::integrationIndex)
                    reference.restartNeedles();
            }
            if (random.nextInt (15) == 0)
                p.setParameter (0, random.nextBool() ? 1.0f : random.nextFloat());
            if (random.nextInt (20) == 0) // the display takes the overs
                p.overCntL = p.overCntR = reference.left.overCnt = reference.right.overCnt = 0;
        },
        [&] {
            return sameNeedle (p.needleL, p.heldL, p.holdCntL, p.overCntL, *p.ballisticsL, reference.left)
                && sameNeedle (p.needleR, p.heldR, p.holdCntR, p.overCntR, *p.ballisticsR, reference.right);
        });
}

TEST_F (MeteringMatchesTheLiteralRecipe, OneNeedleNeedleHoldAndOvers)
{
    marlism::KwoMarlisMAudioProcessor p;
    literal::OneNeedleVu reference;
    reference.restartNeedle(); // as the processor's load of the settings did

    runSideBySide (
        p, reference, 5,
        [&] (const juce::AudioBuffer<float>& buffer, int ins, double rate) { reference.process (buffer, ins, rate); },
        [&] (juce::Random& random) {
            if (random.nextInt (10) == 0)
            {
                // The stereo product saves its settings; the one-needle product reads them.
                const auto change = randomChange (random);
                kwo::registry::setValue (marlis::registryPath (change.stereoIndex), kwo::numberText (change.value));
                reloadSettings (p);
                reference.restartNeedle();
            }
            if (random.nextInt (20) == 0)
                p.overCnt = reference.mean.overCnt = 0;
        },
        [&] { return sameNeedle (p.needle, p.held, p.holdCnt, p.overCnt, *p.ballistics, reference.mean); });
}

KWO_END_LEGACY_API
