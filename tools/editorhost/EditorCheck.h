#pragma once

#include "HostAudioThread.h"
#include "HostReport.h"
#include "HostWindow.h"

#include <functional>
#include <ostream>
#include <string>

// The editor mode of the test hosts: what a host does with a plug-in's editor, checked through
// the pictures of its window.
namespace editorhost
{
// The calls a plug-in format offers for its editor, made on the host's main (message) thread.
class HostedEditor
{
public:
    virtual ~HostedEditor() = default;

    // Opens the editor into the host's window and gives its size; false when there is none.
    virtual bool open (void* parentWindow, int& width, int& height) = 0;
    // Lends the plug-in the main thread for a moment (VST2's effEditIdle).
    virtual void idle() = 0;
    virtual void close() = 0;
};

struct EditorRun
{
    std::string productName;
    // Where the pictures go: "<product> opened.png", "front.png", "back.png", "returned.png",
    // "bypassed.png", "stopped.png".
    std::string folder;
    // How often the editor is opened and closed once more while the audio goes on.
    int extraCycles = 0;
    // Above 0: in place of the checks with overs, the editor is watched this many seconds from
    // its opening while a steady tone plays; the window must not change once the needles have
    // come to rest ("settled.png", "last.png" and, if it changed, "most changed.png").
    int steadyToneSeconds = 0;
};

// With the window open and the plug-in ready to process: opens the editor, plays the over signal
// through process on a thread of its own while the main thread pumps the editor, takes the
// pictures, turns the panel over and back with mouse clicks, has the host bypass the plug-in
// through setBypassed and checks that the meters stop (see BypassCheck.h), or watches it under a
// steady tone (see EditorRun); closes the editor, and reports each step on out. Failed checks are
// counted by hostreport::check. A plug-in without an editor
// is reported as such and passes; the result tells whether there was one.
bool runEditor (HostedEditor& editor, HostWindow& window, const HostAudioThread::ProcessBlock& process,
                const HostAudioThread::SetBypassed& setBypassed, int numInputs, int numOutputs, const EditorRun& run,
                std::ostream& out);

// A test host's editor mode around session: opens the host's window first, as a host that is up
// before it loads plug-ins, then lets session load each plug-in of the arguments in turn and
// write its report into the same window (see hostreport::examineEach). session returns false
// when it could not load the plug-in. Returns the exit status: 0 when the window opened and
// every check of every plug-in passed.
int runEditorMode (const hostreport::Arguments& arguments,
                   const std::function<bool (HostWindow& window, const std::string& plugIn, std::ostream& report)>& session);
} // namespace editorhost
