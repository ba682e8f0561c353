/*
 * Opens a plug-in's editor in the host's window and checks it only through pictures of that window
 * and real mouse clicks. runEditor takes the editor's size from its open call, sizes the window to
 * it and finds the layout that says where to click. It then takes one of two paths. One watches
 * the window under a steady tone in watchSteadyTone. The other plays the over signal on a
 * HostAudioThread, pictures the front, turns the panel over and back, and hands the running audio
 * to checkSoftBypass. Every verdict goes through hostreport::check, and every picture goes through
 * save into the run's folder.
 */
#include "EditorCheck.h"

#include "BypassCheck.h"
#include "EditorSteps.h"
#include "HostReport.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>

namespace editorhost
{
namespace
{
using hostreport::check;
using clock = std::chrono::steady_clock;

struct Point
{
    int x, y;
};

// Where the editors of this project take their clicks, known by their size: the caption that
// turns the front panel over, and a point of the back panel's top edge where no control sits
// (any click on a back panel outside its controls turns it back).
struct EditorLayout
{
    const char* name;
    int width, height;
    Point flip;
    Area caption;
    Point backPanel;
};

// Each flip point lies inside its caption area, so the click that turns the panel lands on the
// caption that is later compared. Stereo (270, 155) lies in x 216..329, y 142..166, and one-needle
// (60, 155) lies in x 5..123. Each back panel point sits at the horizontal middle of its editor
// (540 / 2 = 270, 274 / 2 = 137), 8 pixels below the top.
const EditorLayout layouts[] = {
    { "stereo", 540, 167, { 270, 155 }, { 216, 142, 114, 25 }, { 270, 8 } },
    { "one-needle", 274, 167, { 60, 155 }, { 5, 142, 119, 25 }, { 137, 8 } },
};

// The size must match exactly. Any other size gives nullptr, which runEditor reports as a failed
// check before closing the editor.
const EditorLayout* layoutOfSize (int width, int height)
{
    for (const auto& layout : layouts)
        if (layout.width == width && layout.height == height)
            return &layout;
    return nullptr;
}

std::string pointText (Point p)
{
    return "(" + std::to_string (p.x) + ", " + std::to_string (p.y) + ")";
}

// Rounded to a tenth of a second, for the reports and for the pumping arithmetic: 2.96 s becomes
// round(29.6) / 10 = 3.0.
double secondsSince (clock::time_point start)
{
    return std::round (std::chrono::duration<double> (clock::now() - start).count() * 10.0) / 10.0;
}

// A steady tone brings the needles to rest within a second; from 3 s after the editor opened the
// window is pictured every 100 ms until the end, and no picture may show a needle moved from
// where the one at 3 s shows it: no pixel more than a few levels off, beyond the rounding of the
// anti-aliased edges.
void watchSteadyTone (HostedEditor& editor, HostWindow& window, const HostAudioThread::ProcessBlock& process, int numInputs,
                      int numOutputs, const EditorRun& run, clock::time_point opened, std::ostream& out)
{
    // The threshold handed to countChangesBeyond; the report calls it "pixels off by more than 8
    // levels".
    constexpr int roundingLevels = 8;
    // The audio starts at once and stops when the function returns. No step is ever asked of it
    // here, so the absent bypass callback is never called.
    const HostAudioThread audio (process, nullptr, numInputs, numOutputs, SteadyTone::sample);
    // Pumps until 3 s after the opening. If that moment has already passed, pump still runs one
    // round.
    pump (editor, window, 3.0 - secondsSince (opened));
    const auto settled = window.capture();
    const double settledAt = secondsSince (opened);
    save (settled, run, "settled", out);

    // mostChanged stays empty unless some picture changes beyond the rounding, and it is saved
    // only in that case.
    Picture last = settled, mostChanged;
    int pictures = 0, differing = 0, mostDiffering = 0, most = 0;
    double mostAt = settledAt;
    while (secondsSince (opened) < run.steadyToneSeconds)
    {
        pump (editor, window, 0.1);
        last = window.capture();
        ++pictures;
        // Any differing pixel is counted only for the report. The check rests on changes beyond
        // roundingLevels alone.
        const int differ = countDifferences (settled, last, last.whole());
        differing += differ > 0 ? 1 : 0;
        mostDiffering = std::max (mostDiffering, differ);
        const int changed = countChangesBeyond (settled, last, last.whole(), roundingLevels);
        // Strictly greater, so the earliest picture with the largest count is the one kept.
        if (changed > most)
        {
            most = changed;
            mostAt = secondsSince (opened);
            mostChanged = last;
        }
    }
    out << "steady tone, pictures from " << settledAt << " s to " << secondsSince (opened) << " s after the editor opened ("
        << std::round (audio.secondsPlayed() * 10.0) / 10.0 << " s of audio), against the first: " << differing << " of " << pictures
        << " differ, in at most " << mostDiffering << " pixels; pixels off by more than " << roundingLevels << " levels: at most "
        << most;
    if (most > 0)
        out << " (at " << mostAt << " s)";
    out << "\n";
    check (most == 0, "the needles stay where they came to rest under a steady tone");
    save (last, run, "last", out);
    if (most > 0)
        save (mostChanged, run, "most changed", out);
}
} // namespace

// Returns false only when the editor has no window to open. Failed checks and an unknown layout
// still return true.
bool runEditor (HostedEditor& editor, HostWindow& window, const HostAudioThread::ProcessBlock& process,
                const HostAudioThread::SetBypassed& setBypassed, int numInputs, int numOutputs, const EditorRun& run,
                std::ostream& out)
{
    int width = 0, height = 0;
    const auto openedAt = clock::now();
    if (! editor.open (window.nativeHandle(), width, height))
    {
        out << "editor: none\n";
        return false;
    }

    window.setContentSize (width, height);
    // Gives the editor half a second of events before its child window is measured and its layout
    // is looked up.
    pump (editor, window, 0.5);
    const auto child = window.childWindowArea();
    const auto* layout = layoutOfSize (width, height);
    out << "editor: " << width << " x " << height << ", its window " << child.width << " x " << child.height << " at "
        << pointText ({ child.x, child.y }) << ", " << (layout != nullptr ? layout->name : "an unknown") << " layout\n";
    check (child.width == width && child.height == height, "the editor's window has the size the editor gave");
    check (child.x == 0 && child.y == 0, "the editor's window fills the host's from its top left corner");
    if (! check (layout != nullptr, "an editor of a known size"))
    {
        editor.close();
        return true;
    }

    // Made before the first save, so no picture fails for want of a folder.
    std::filesystem::create_directories (run.folder);
    if (run.steadyToneSeconds > 0)
    {
        // The steady tone's audio thread has ended by the time this returns, so the editor closes
        // with no audio running.
        watchSteadyTone (editor, window, process, numInputs, numOutputs, run, openedAt, out);
        editor.close();
        pump (editor, window, 0.1);
        out << "closed\n";
        return true;
    }

    // Taken before any audio plays. It is the unlit reference for the LED counts here and for the
    // bypass check.
    const auto opened = window.capture();
    save (opened, run, "opened", out);

    // Runs until runEditor returns, so the bypass check and the extra open/close cycles all happen
    // while it plays.
    HostAudioThread audio (process, setBypassed, numInputs, numOutputs);
    pump (editor, window, 2.5);
    const auto front = captureDuringOvers (editor, window, audio, opened);
    const int moved = countDifferences (opened, front, front.whole(), true);
    const int lit = countNewStrongReds (opened, front);
    out << "after " << std::round (audio.secondsPlayed() * 10.0) / 10.0 << " s of audio with overs: " << moved << " pixels changed beside the LEDs, "
        << lit << " strongly red pixels appeared\n";
    // At least 50 changed pixels count as moved needles; the report calls these pixels changed
    // beside the LEDs.
    check (moved >= 50, "the needles moved");
    check (lit >= litLedPixels, "an over LED lit");
    save (front, run, "front", out);

    window.click (layout->flip.x, layout->flip.y);
    pump (editor, window, 0.4);
    const auto back = window.capture();
    const int turned = countDifferences (front, back, front.whole());
    out << "after a click on the caption at " << pointText (layout->flip) << ": " << turned << " pixels differ from the front\n";
    // A quarter of the editor must change. For stereo that is 540 * 167 / 4 = 22545 pixels, and
    // for one-needle 274 * 167 / 4 = 11439 with integer division.
    check (turned >= width * height / 4, "the click on the caption shows the back panel");
    save (back, run, "back", out);

    window.click (layout->backPanel.x, layout->backPanel.y);
    pump (editor, window, 0.4);
    const auto returned = window.capture();
    // Only the caption must match the front exactly. The needles keep moving elsewhere, so the
    // whole picture cannot be compared.
    const bool captionAsFront = countDifferences (front, returned, layout->caption) == 0;
    const int fromBack = countDifferences (back, returned, returned.whole());
    out << "after a click on the back panel at " << pointText (layout->backPanel) << ": the caption area "
        << (captionAsFront ? "equals" : "DIFFERS FROM") << " the front's, " << fromBack << " pixels differ from the back\n";
    check (captionAsFront, "the caption area shows the front again");
    check (fromBack >= width * height / 4, "the click on the back panel shows the front panel");
    save (returned, run, "returned", out);

    // Starts with the front panel shown again and the over signal still playing.
    checkSoftBypass (editor, window, audio, opened, run, out);

    editor.close();
    // Pumped after closing so the window system's messages from the teardown are handled before
    // the next step.
    pump (editor, window, 0.1);
    out << "closed\n";

    int reopened = 0;
    // Each cycle must reopen at the first size, and the first failure ends the loop. reopened
    // counts only the cycles that closed again.
    for (int cycle = 0; cycle < run.extraCycles; ++cycle)
    {
        int w = 0, h = 0;
        if (! check (editor.open (window.nativeHandle(), w, h) && w == width && h == height, "editor opened again at its size"))
            break;
        pump (editor, window, 0.1);
        editor.close();
        pump (editor, window, 0.02);
        ++reopened;
    }
    if (run.extraCycles > 0)
        out << "opened and closed " << reopened << " more times while the audio ran\n";
    return true;
}

int runEditorMode (const hostreport::Arguments& arguments,
                   const std::function<bool (HostWindow& window, const std::string& plugIn, std::ostream& report)>& session)
{
    // Made once, before any plug-in is loaded, and shared by every session. A window that fails to
    // open ends the mode with status 1 before any plug-in is examined.
    HostWindow window ("Kwo test host");
    if (! window.isOpen())
    {
        std::cerr << "cannot open the host's window: " << window.error() << "\n";
        return 1;
    }
    return hostreport::examineEach (arguments.plugIns, [&] (const std::string& plugIn, std::ostream& report) {
        return session (window, plugIn, report);
    });
}
} // namespace editorhost
