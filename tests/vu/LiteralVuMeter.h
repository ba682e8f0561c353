#pragma once

#include "MeterFilter.h"
#include "VuCalibration.h"

#include <juce_audio_basics/juce_audio_basics.h>

// The VU meters worked out the plain way, as the yardstick for the products' metering: every
// sample writes the needle filter's Q and frequency and recalculates it three times, and every
// sample reads the calibration afresh. Slow on purpose; the products must match it bit for bit.
namespace literal
{
struct Needle
{
    float needle = 0;
    float held = 0;
    float holdCnt = 0;
    double overCnt = 0;
    MeterFilter ballistics { 44100.0, 1.5003750937734435, 0.53, 0.0, MeterFilter::lowPass };
};

// What every sample of one block shares.
struct Block
{
    const marlis::CalibrationValues& calibration;
    double riseFrequencyA, fallFrequencyA;
    float holdSamples;
    double decay;
};

class VuMeterBase
{
public:
    // As the processors' prepareToPlay and releaseResources.
    void prepare (double sampleRate);
    void release (double sampleRate);

    MeterFilter hpfL { 44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass };
    MeterFilter hpfR { 44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass };
    double rateCopy = 44100.0;
    float holdSamples = 0;

protected:
    explicit VuMeterBase (const marlis::CalibrationValues& values) : calibration (values) {}
    virtual ~VuMeterBase() = default;

    virtual juce::Array<Needle*> needles() = 0;
    Block startBlock (double sampleRate);
    static void step (Needle& n, float level, const Block& block);

    const marlis::CalibrationValues& calibration;
};

// The stereo product's two needles, reading the stereo product's calibration.
class StereoVu : public VuMeterBase
{
public:
    StereoVu();

    // As a change of the integration time: both needles restart from rest.
    void restartNeedles();
    void process (const juce::AudioBuffer<float>& buffer, int numInputs, double sampleRate, float lrms);

    Needle left, right;

private:
    juce::Array<Needle*> needles() override { return { &left, &right }; }
};

// The one-needle product's needle, reading the one-needle product's calibration.
class OneNeedleVu : public VuMeterBase
{
public:
    OneNeedleVu();

    void restartNeedle();
    void process (const juce::AudioBuffer<float>& buffer, int numInputs, double sampleRate);

    Needle mean;

private:
    juce::Array<Needle*> needles() override { return { &mean }; }
};
} // namespace literal
