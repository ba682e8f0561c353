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

// Examines every plug-in of "<program> <plug-in> [--expect <file>] [<plug-in> [--expect <file>]]..."
// in turn, in this one process: `examine` writes the plug-in's report, or returns false when the
// plug-in could not be examined (after naming the failed check). Each report is printed and
// compared with its expected file, then the verdict: "all checks passed" or "N checks failed".
// With several plug-ins each one's part starts with a line "plug-in: <path>", printed before it
// is loaded, so that a run that crashes or hangs shows which plug-in it was on.
// Returns the exit status: 0 when every check of every plug-in passed, 2 for a wrong command line.
int examineEach (int argc, char** argv, const std::function<bool (const std::string& plugIn, std::ostream& report)>& examine);
} // namespace hostreport
