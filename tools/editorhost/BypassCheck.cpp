#include "BypassCheck.h"

#include "EditorSteps.h"
#include "HostReport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace editorhost
{
namespace
{
using hostreport::check;
using clock = std::chrono::steady_clock;

// A tenth of a second after the next half second with overs ends: the needles fall from the
// overs' level to the tone's for longer than that, and the LEDs show dim by then.
std::int64_t nextFall (std::int64_t position)
{
    const auto period = OverSignal::periodSamples;
    return (position / period + 1) * period + (std::int64_t) (OverSignal::sampleRate / 10);
}

// Pumps until the audio thread reaches the position, or has taken the step asked for; false
// when an audio thread that stands still never did.
template <typename Done>
bool pumpUntil (HostedEditor& editor, HostWindow& window, Done done)
{
    const auto giveUp = clock::now() + std::chrono::seconds (10);
    while (! done() && clock::now() < giveUp)
        pump (editor, window, 0.0);
    return done();
}

// The pictures of the editor every tenth of a second, from the first on, until it has shown the
// same one for a second and for at least audioSamples of audio played meanwhile; they end with
// the resting picture when it came to rest within ten seconds.
struct Settling
{
    std::vector<Picture> pictures;
    bool cameToRest = false;
    double seconds = 0.0; // until the last change
};

Settling watchUntilStill (HostedEditor& editor, HostWindow& window, const HostAudioThread& audio, std::int64_t audioSamples)
{
    Settling s;
    const auto start = clock::now();
    auto stillSince = start;
    auto stillFrom = audio.position();
    while (clock::now() - start < std::chrono::seconds (10))
    {
        auto picture = window.capture();
        if (s.pictures.empty() || countDifferences (s.pictures.back(), picture, picture.whole()) != 0)
        {
            stillSince = clock::now();
            stillFrom = audio.position();
        }
        s.pictures.push_back (std::move (picture));
        if (clock::now() - stillSince >= std::chrono::seconds (1) && audio.position() - stillFrom >= audioSamples)
        {
            s.cameToRest = true;
            break;
        }
        pump (editor, window, 0.1);
    }
    s.seconds = std::chrono::duration<double> (stillSince - start).count();
    return s;
}

std::string secondsText (double seconds)
{
    char text[32];
    std::snprintf (text, sizeof (text), "%.1f s", seconds);
    return text;
}
} // namespace

void checkSoftBypass (HostedEditor& editor, HostWindow& window, HostAudioThread& audio, const Picture& opened,
                      const EditorRun& run, std::ostream& out)
{
    const auto from = nextFall (audio.position());
    pumpUntil (editor, window, [&] { return audio.position() >= from - 2 * HostAudioThread::blockSize; });
    const auto playing = window.capture();
    audio.stepAt (from, HostAudioThread::Step::bypass);
    if (! check (pumpUntil (editor, window, [&] { return ! audio.stepPending(); }), "the host bypasses the plug-in"))
        return;

    const auto bypassed = watchUntilStill (editor, window, audio, OverSignal::periodSamples);
    const auto& rest = bypassed.pictures.back();
    // The first picture was taken as the bypass began, the others a tenth of a second apart.
    const auto afterFirst = bypassed.pictures.begin() + 1;
    int lit = 0;
    for (auto p = afterFirst; p != bypassed.pictures.end(); ++p)
        lit = std::max (lit, countNewStrongReds (opened, *p));
    const bool glided = std::any_of (afterFirst, bypassed.pictures.end(), [&] (const Picture& p) {
        return countDifferences (playing, p, p.whole()) > 0 && countDifferences (p, rest, p.whole()) > 0;
    });
    out << "bypassed by the host from sample " << audio.stepTakenAt() << ": ";
    if (bypassed.cameToRest)
        out << "the needles came to rest after " << secondsText (bypassed.seconds) << (glided ? ", gliding" : ", NOT GLIDING");
    else
        out << "the meters never came to rest";
    out << "; at most " << lit << " strongly red pixels appeared\n";
    check (bypassed.cameToRest, "bypassed, the meters come to rest and show the same for a whole second of the tone with overs");
    check (lit == 0, "bypassed, no over LED lights");
    check (bypassed.cameToRest && glided, "bypassed, the needles glide down: a picture on the way differs from the one before the bypass and from the resting one");
    save (rest, run, "bypassed", out);

    audio.stepAt (audio.position(), HostAudioThread::Step::endBypass);
    check (pumpUntil (editor, window, [&] { return ! audio.stepPending(); }), "the host ends its bypass");
    pump (editor, window, 1.0);
    const auto again = captureDuringOvers (editor, window, audio, opened);
    const int moved = countDifferences (rest, again, again.whole(), true);
    const int relit = countNewStrongReds (opened, again);
    out << "with the bypass ended: " << moved << " pixels changed beside the LEDs, " << relit << " strongly red pixels appeared\n";
    check (moved >= 50, "with the bypass ended, the needles move again");
    check (relit >= litLedPixels, "with the bypass ended, an over LED lights again");

    // Where the meters rest when no audio comes at all: the host's processing stopped at a
    // moment the needles fall, as the bypass began.
    audio.stepAt (nextFall (audio.position()), HostAudioThread::Step::stop);
    check (pumpUntil (editor, window, [&] { return ! audio.stepPending(); }), "the host stops processing");
    const auto stopped = watchUntilStill (editor, window, audio, 0);
    audio.resume();
    const int fromStopped = countDifferences (stopped.pictures.back(), rest, rest.whole());
    out << "with the host's processing stopped: the needles came to rest after " << secondsText (stopped.seconds) << ", "
        << fromStopped << " pixels from where they rested bypassed\n";
    check (stopped.cameToRest, "with the host's processing stopped, the meters come to rest");
    check (bypassed.cameToRest && fromStopped == 0, "bypassed, the meters rest where they rest when no audio comes");
    save (stopped.pictures.back(), run, "stopped", out);
}
} // namespace editorhost
