/*
 * The main thread's share of the editor checks. pump hands the thread to the window's events and
 * the editor's idle call. captureDuringOvers uses pump to wait for a moment of the audio thread's
 * signal before taking a picture. save writes each picture under the run's product name and stage,
 * and its result counts as a check.
 */
#include "EditorSteps.h"

#include "HostReport.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace editorhost
{
namespace
{
using clock = std::chrono::steady_clock;

// For example "<folder>/<product> front.png" for the stage "front".
std::string pathOf (const EditorRun& run, const char* stage)
{
    return (std::filesystem::path (run.folder) / (run.productName + " " + stage + ".png")).string();
}
} // namespace

void pump (HostedEditor& editor, HostWindow& window, double seconds)
{
    // A do-while, so it always runs at least one round of about 15 ms, even for zero or negative
    // seconds; the waiting loop below depends on that.
    const auto end = clock::now() + std::chrono::duration_cast<clock::duration> (std::chrono::duration<double> (seconds));
    do
    {
        window.handleEvents();
        editor.idle();
        std::this_thread::sleep_for (std::chrono::milliseconds (15));
    } while (clock::now() < end);
}

Picture captureDuringOvers (HostedEditor& editor, HostWindow& window, const HostAudioThread& audio, const Picture& unlit)
{
    const auto inTime = [&audio] {
        const auto seconds = OverSignal::secondsIntoOvers (audio.position());
        return seconds >= 0.1 && seconds < 0.2;
    };
    // An audio thread that stands still fails the checks on the pictures rather than hang.
    const auto giveUp = clock::now() + std::chrono::seconds (10);

    Picture picture;
    // Up to 10 attempts. Only attempts that pictured in time but saw no lit LED count toward the
    // limit of 3 periods with overs. A late attempt costs an attempt only, and the last picture is
    // returned either way.
    for (int overs = 0, attempt = 0; overs < 3 && attempt < 10; ++attempt)
    {
        while (! inTime() && clock::now() < giveUp)
            pump (editor, window, 0.0);

        // Three editor ticks, then the picture.
        const auto start = clock::now();
        pump (editor, window, 0.06);
        picture = window.capture();
        // Below 0.15 s after 0.06 s of pumping means the position wrapped into the next period or
        // the audio stood still. Either way, the picture is not trusted.
        if (OverSignal::secondsIntoOvers (audio.position()) < 0.15 || clock::now() - start >= std::chrono::milliseconds (300))
            continue;
        if (countNewStrongReds (unlit, picture) >= litLedPixels)
            break;
        ++overs;
    }
    return picture;
}

void save (const Picture& picture, const EditorRun& run, const char* stage, std::ostream& out)
{
    std::string error;
    const auto path = pathOf (run, stage);
    // An empty picture or a failed write fails the check. The message names the path and any error
    // from savePng.
    if (hostreport::check (! picture.isEmpty() && savePng (picture, path, error), "picture " + path + (error.empty() ? "" : ": " + error)))
        out << "  " << stage << " picture: " << path << "\n";
}
} // namespace editorhost
