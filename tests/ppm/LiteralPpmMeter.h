#pragma once

#include "MeterFilter.h"
#include "PpmCalibration.h"

#include <juce_audio_basics/juce_audio_basics.h>

// The PPM metering worked out the plain way, sample by sample and channel by channel, as the
// yardstick for the products' metering, which must match it bit for bit.
namespace literal
{
struct PpmNeedle
{
    double env = 0, held = 0;
    int holdCnt = 0;
    double overCnt = 0;
};

class Ppm
{
public:
    // As the processors' prepareToPlay and releaseResources.
    void prepare (double sampleRate);
    void release (double sampleRate);

    // The stereo product: both needles, left/right or mid/side.
    void processStereo (const juce::AudioBuffer<float>& buffer, int numInputs, double sampleRate,
                        const ppm::Calibration& calibration, double lrms, double midAtten);
    // The one-needle product: input channel 0 on the left needle.
    void processOneNeedle (const juce::AudioBuffer<float>& buffer, int numInputs, double sampleRate,
                           const ppm::Calibration& calibration);

    MeterFilter hpfL { 44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass };
    MeterFilter hpfR { 44100.0, 4.0, 0.5, 0.0, MeterFilter::highPass };
    PpmNeedle left, right;
};
} // namespace literal
