/*
 * Makes the test signals and the audio thread that feeds them to the plug-in. run reads played,
 * takes a pending step, fills the inputs from the signal, calls process, advances played by one
 * block and sleeps to keep the pace. The main thread talks to it only through atomics: stepAt
 * posts a step that run takes between blocks, and resume clears a stop.
 */
#include "HostAudioThread.h"

#include <chrono>
#include <cmath>

namespace editorhost
{
float OverSignal::sample (int channel, std::int64_t position)
{
    // A burst fills the first 24 samples of each 441-sample slot in the second half. Its sign
    // alternates by slot: 22050 / 441 = 50 is even, so +1, and slot 51 at 22491 gives -1.
    if (secondsIntoOvers (position) >= 0.0 && position % burstPeriodSamples < burstSamples)
        return (position / burstPeriodSamples) % 2 == 0 ? 1.0f : -1.0f;

    const double frequency = channel == 0 ? 1000.0 : 700.0;
    const double amplitude = channel == 0 ? 0.2 : 0.14;
    // The phase restarts each second. 1000 Hz and 700 Hz both fit whole cycles into 44100 samples,
    // so the restart makes no jump.
    return (float) (amplitude * std::sin (2.0 * M_PI * frequency * (double) (position % periodSamples) / sampleRate));
}

double OverSignal::secondsIntoOvers (std::int64_t position)
{
    // 44100 + 22050 + 4410 gives (26460 - 22050) / 44100 = 0.1 s, and position 0 gives -0.5 s.
    return (double) (position % periodSamples - oversStartSample) / sampleRate;
}

float SteadyTone::sample (int, std::int64_t position)
{
    return (float) (0.2 * std::sin (2.0 * M_PI * 1000.0 * (double) (position % OverSignal::periodSamples) / OverSignal::sampleRate));
}

HostAudioThread::HostAudioThread (ProcessBlock processBlock, SetBypassed setBypassedBlock, int numInputs, int numOutputs,
                                  Signal blockSignal)
    : process (std::move (processBlock)),
      setBypassed (std::move (setBypassedBlock)),
      signal (blockSignal),
      inputs ((size_t) numInputs, std::vector<float> (blockSize)),
      outputs ((size_t) numOutputs, std::vector<float> (blockSize))
{
    for (auto& channel : inputs)
        inputPointers.push_back (channel.data());
    for (auto& channel : outputs)
        outputPointers.push_back (channel.data());
    thread = std::thread ([this] { run(); });
}

HostAudioThread::~HostAudioThread()
{
    stopping = true;
    thread.join();
}

namespace
{
// 8820 samples, a fifth of a second.
constexpr std::int64_t stepWindowSamples = OverSignal::periodSamples / 5;
} // namespace

void HostAudioThread::stepAt (std::int64_t position, Step step)
{
    // Written before stepPosition, so the thread sees the new step by the time it sees a position
    // of 0 or more.
    nextStep = step;
    stepPosition = position;
}

void HostAudioThread::takeStep (std::int64_t position)
{
    const auto step = nextStep.load();
    if (step == Step::stop)
        stopped = true;
    else
        setBypassed (step == Step::bypass);
    stepTaken = position;
    stepPosition = -1;
}

void HostAudioThread::run()
{
    using clock = std::chrono::steady_clock;
    const auto blockDuration = std::chrono::duration_cast<clock::duration> (std::chrono::duration<double> (blockSize / OverSignal::sampleRate));
    auto due = clock::now();

    while (! stopping)
    {
        const auto start = played.load();
        const auto stepFrom = stepPosition.load();
        // For a step at 44100, a block starting at 88712 lies 512 samples into a period and takes
        // it. A block starting at 53100 lies 9000 samples in, which is beyond 8820, so it waits
        // for the next period.
        if (stepFrom >= 0 && start >= stepFrom && (start - stepFrom) % OverSignal::periodSamples < stepWindowSamples)
            takeStep (start);
        if (stopped)
        {
            std::this_thread::sleep_for (blockDuration);
            // played stays put while stopped, and due is reset, so resume does not fire a catch-up
            // run of blocks.
            due = clock::now();
            continue;
        }

        for (size_t ch = 0; ch < inputs.size(); ++ch)
            for (int i = 0; i < blockSize; ++i)
                inputs[ch][(size_t) i] = signal ((int) ch, start + i);

        process (inputPointers.data(), outputPointers.data(), blockSize);
        played = start + blockSize;

        // Fixed steps of 512 / 44100 s, about 11.6 ms. After a late block sleep_until returns at
        // once, and the thread catches up.
        due += blockDuration;
        std::this_thread::sleep_until (due);
    }
}
} // namespace editorhost
