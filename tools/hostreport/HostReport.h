#pragma once

#include <string>
#include <vector>

// What the test hosts share: counted checks, the test tones and the end of a run, where the
// printed report is compared with an expected file.
namespace hostreport
{
// Counts a failed check and names it on stderr; returns ok.
bool check (bool ok, const std::string& what);

// Two different test tones for channels 0 and 1, so that swapped or copied channels show.
std::vector<float> testSignal (int channel, int numSamples);

// What a test host is asked to do: the report (compared with an expected file when one is
// given) or the editor checks, with the editor's pictures in a folder.
struct Arguments
{
    std::string plugIn;
    std::string expectedFile;
    std::string editorFolder;
    int editorCycles = 0;

    bool editorMode() const { return ! editorFolder.empty(); }
};

// Reads "<program> <plug-in> [--expect <file>]" or
// "<program> <plug-in> --editor <folder> [--editor-cycles <n>]"; false after printing the usage.
bool parseArguments (int argc, char** argv, Arguments& arguments);

// Prints the report, compares it with the expected file when one is given, prints the
// verdict and returns the exit status: 0 when every check passed.
int finish (const std::string& report, const std::string& expectedFile);
} // namespace hostreport
