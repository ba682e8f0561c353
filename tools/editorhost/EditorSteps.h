#pragma once

#include "EditorCheck.h"

#include <ostream>

// What the editor checks do on the host's main thread: lend it to the window and the editor
// for a while, and take and keep the window's pictures.
namespace editorhost
{
// The main thread as a host's: its own window events and the plug-in's idle call, every 15 ms,
// for the seconds given (at least one round).
void pump (HostedEditor& editor, HostWindow& window, double seconds);

// How many strongly red pixels, new against a picture with the LEDs off, show an over LED lit.
constexpr int litLedPixels = 20;

// A picture taken well inside the half second with overs, so that the LEDs, lit bright for one
// tick after each over, show lit. Waits for the next such half second when the machine was too
// slow, or when no LED showed lit against unlit: a loaded machine can starve the editor's ticks
// for the moment the picture is taken. Three half seconds with overs at most.
Picture captureDuringOvers (HostedEditor& editor, HostWindow& window, const HostAudioThread& audio, const Picture& unlit);

// Saves the picture as "<product> <stage>.png" in the run's folder and names it on out; a
// picture that could not be saved fails a check.
void save (const Picture& picture, const EditorRun& run, const char* stage, std::ostream& out);
} // namespace editorhost
