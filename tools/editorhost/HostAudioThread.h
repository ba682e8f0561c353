#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// A host's audio thread for the editor checks: blocks of a test signal, with overs or steady,
// handed to the plug-in at the pace a sound card would ask for them, until the thread is stopped.
namespace editorhost
{
// One second of signal, repeated: a tone a little below the meters' reference level, different
// on each channel, which in the second half is broken every 10 ms by a burst of 24 samples at
// full scale, longer than any over count. The needles stay inside the scale; the over LEDs,
// lit for one editor tick after each over, stay lit through the second half.
struct OverSignal
{
    static constexpr double sampleRate = 44100.0;
    static constexpr std::int64_t periodSamples = 44100;
    static constexpr std::int64_t oversStartSample = 22050;
    static constexpr std::int64_t burstPeriodSamples = 441;
    static constexpr std::int64_t burstSamples = 24;

    static float sample (int channel, std::int64_t position);
    // How far into the half second with overs the position is, in seconds; negative outside it.
    static double secondsIntoOvers (std::int64_t position);
};

// A steady 1 kHz tone of the over signal's level on every channel: the needles come to rest and
// stay there.
struct SteadyTone
{
    static float sample (int channel, std::int64_t position);
};

class HostAudioThread
{
public:
    using ProcessBlock = std::function<void (float* const* inputs, float* const* outputs, int numSamples)>;
    // The host's soft bypass of the plug-in: its processing goes on, bypassed.
    using SetBypassed = std::function<void (bool bypassed)>;
    using Signal = float (*) (int channel, std::int64_t position);
    static constexpr int blockSize = 512;

    // Starts calling process with blocks of the signal at once, on a thread of its own.
    HostAudioThread (ProcessBlock process, SetBypassed setBypassed, int numInputs, int numOutputs,
                     Signal signal = OverSignal::sample);
    // Stops the thread after the block it is in.
    ~HostAudioThread();

    HostAudioThread (const HostAudioThread&) = delete;
    HostAudioThread& operator= (const HostAudioThread&) = delete;

    // The samples handed over so far.
    std::int64_t position() const { return played.load(); }
    double secondsPlayed() const { return (double) position() / OverSignal::sampleRate; }

    // What the host may do between two blocks, as hosts do on their audio thread: switch its
    // soft bypass of the plug-in on or off, or stop calling process (as a host whose transport
    // stops) until resume.
    enum class Step
    {
        bypass,
        endBypass,
        stop,
    };
    // Takes the step before the first block that starts at or after the position, within a
    // fifth of a second of it or of the same moment of a later period of the over signal: a
    // thread that ran late (catching up after the machine held it) keeps the moment of the
    // signal the step was meant for.
    void stepAt (std::int64_t position, Step step);
    // Whether the last step asked for is still to come.
    bool stepPending() const { return stepPosition.load() >= 0; }
    // The first sample played after the last step taken.
    std::int64_t stepTakenAt() const { return stepTaken.load(); }
    // Takes up processing after a stop, at once.
    void resume() { stopped = false; }

private:
    void run();
    void takeStep (std::int64_t position);

    const ProcessBlock process;
    const SetBypassed setBypassed;
    const Signal signal;
    std::atomic<std::int64_t> stepPosition { -1 };
    std::atomic<Step> nextStep { Step::stop };
    std::atomic<std::int64_t> stepTaken { -1 };
    std::atomic<bool> stopped { false };
    std::vector<std::vector<float>> inputs, outputs;
    std::vector<float*> inputPointers, outputPointers;
    std::atomic<std::int64_t> played { 0 };
    std::atomic<bool> stopping { false };
    std::thread thread;
};
} // namespace editorhost
