#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// What the test hosts share: counted checks, the test tones and the run over the plug-ins of the
// command line, where each printed report is compared with its expected file.
namespace hostreport
{
// Counts a failed check and names it on stderr; returns ok.
bool check (bool ok, const std::string& what);

// Two different test tones for channels 0 and 1, so that swapped or copied channels show.
std::vector<float> testSignal (int channel, int numSamples);

// A plug-in named on the command line, with the file its report must equal (none: not compared).
struct PlugIn
{
    std::string path;
    std::string expectedFile;
};

// What a test host is asked to do: the reports of its plug-ins, each compared with its expected
// file when one is given, or the editor checks of each, with the pictures in one folder (they
// are named after the product, so several products share it).
struct Arguments
{
    std::vector<PlugIn> plugIns;
    std::string editorFolder;
    int editorCycles = 0;
    int steadyToneSeconds = 0; // see editorhost::EditorRun

    bool editorMode() const { return ! editorFolder.empty(); }
};

// Writes the report of the plug-in at the path; false when it could not be examined (after
// naming the failed check).
using Examine = std::function<bool (const std::string& plugIn, std::ostream& report)>;

// Examines every plug-in in turn, in this one process, with examine. Each report is printed and
// compared with its expected file, then the verdict: "all checks passed" or "N checks failed".
// With several plug-ins each one's part starts with a line "plug-in: <path>", printed before it
// is loaded, so that a run that crashes or hangs shows which plug-in it was on. Returns the exit
// status: 0 when every check of every plug-in passed.
int examineEach (const std::vector<PlugIn>& plugIns, const Examine& examine);

// A test host's main: reads "<program> <plug-in> [--expect <file>] [<plug-in> [--expect <file>]]..."
// and examines each plug-in, or "<program> <plug-in>... --editor <folder> [--editor-cycles <n>]
// [--steady-tone <seconds>]" (the editor options may stand anywhere and apply to every plug-in)
// and runs editorMode. Returns the exit status: 2 after printing the usage for a wrong command
// line.
int runHost (int argc, char** argv, const std::function<int (const Arguments&)>& editorMode, const Examine& examine);
} // namespace hostreport
