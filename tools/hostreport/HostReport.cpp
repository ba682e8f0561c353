/*
 * Runs the shared flow of the test hosts: it parses the command line into Arguments, then either
 * hands them to the editor-mode callback or runs examine over each plug-in. check adds to a
 * file-level failure counter, which finish reads and resets after each plug-in's report. A
 * plug-in's checks must therefore fall between the end of the previous finish and its own. Each
 * report is gathered in a string stream, printed, and compared byte for byte with its expected
 * file when one is given.
 */
#include "HostReport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace hostreport
{
namespace
{
// Failed checks since the last finish, shared by every caller of check.
int failures = 0;

// Returns the file's bytes unchanged; a file that cannot be opened yields an empty string.
std::string readFile (const std::string& path)
{
    std::ifstream in (path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

bool check (bool ok, const std::string& what)
{
    if (! ok)
    {
        ++failures;
        std::cerr << "FAILED: " << what << "\n";
    }
    return ok;
}

std::vector<float> testSignal (int channel, int numSamples)
{
    std::vector<float> s ((size_t) numSamples);
    // Channel 0 gets a 1000 Hz sine at amplitude 0.5 and every other channel a 700 Hz sine at
    // 0.25, both sampled at 44100 Hz. At that rate one 1000 Hz cycle spans 44.1 samples.
    const double frequency = channel == 0 ? 1000.0 : 700.0;
    const double amplitude = channel == 0 ? 0.5 : 0.25;
    for (int i = 0; i < numSamples; ++i)
        s[(size_t) i] = (float) (amplitude * std::sin (2.0 * M_PI * frequency * i / 44100.0));
    return s;
}

namespace
{
// Reads the command line into arguments; false after printing the usage.
bool parseArguments (int argc, char** argv, Arguments& arguments)
{
    // A count is all digits and fewer than six of them, so it fits an int.
    const auto isCount = [] (const std::string& v) { return v.find_first_not_of ("0123456789") == std::string::npos && v.size() < 6; };
    auto& plugIns = arguments.plugIns;
    bool valid = true;
    for (int i = 1; valid && i < argc; ++i)
    {
        const std::string argument = argv[i];
        // Any argument that is not one of the four options is taken as a plug-in path, in
        // command-line order.
        if (argument != "--expect" && argument != "--editor" && argument != "--editor-cycles" && argument != "--steady-tone")
        {
            plugIns.push_back ({ argument, {} });
            continue;
        }
        // An option's value is the next argument, which is consumed here. A missing value reads as
        // empty and makes the command line invalid.
        const std::string value = i + 1 < argc ? argv[++i] : "";
        // --expect attaches to the most recent plug-in and only once, and --editor may be given
        // only once. A repeated or misplaced option makes the command line invalid.
        if (argument == "--expect" && ! plugIns.empty() && plugIns.back().expectedFile.empty())
            plugIns.back().expectedFile = value;
        else if (argument == "--editor" && arguments.editorFolder.empty())
            arguments.editorFolder = value;
        else if (argument == "--editor-cycles" && isCount (value))
            arguments.editorCycles = std::stoi (value);
        else if (argument == "--steady-tone" && isCount (value))
            arguments.steadyToneSeconds = std::stoi (value);
        else
            valid = false;
        valid = valid && ! value.empty();
    }

    // The reports and the editor checks are separate runs.
    const auto expects = [] (const PlugIn& p) { return ! p.expectedFile.empty(); };
    // At least one plug-in is required. In editor mode no --expect may appear, and outside it both
    // counts must stay zero.
    valid = valid && ! plugIns.empty()
         && (arguments.editorMode() ? std::none_of (plugIns.begin(), plugIns.end(), expects)
                                    : arguments.editorCycles == 0 && arguments.steadyToneSeconds == 0);

    if (! valid)
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "host") << " <plug-in> [--expect <file>] [<plug-in> [--expect <file>]]...\n"
                  << "       " << (argc > 0 ? argv[0] : "host") << " <plug-in>... --editor <picture folder> [--editor-cycles <n>] [--steady-tone <seconds>]\n";
    return valid;
}

// Prints the report, compares it with the expected file when one is given and prints the verdict;
// returns whether every check passed, and starts the count anew for the next plug-in.
bool finish (const std::string& report, const std::string& expectedFile)
{
    std::cout << report;

    if (! expectedFile.empty())
    {
        const auto expected = readFile (expectedFile);
        if (! check (report == expected, "report equals " + expectedFile))
            std::cerr << "expected:\n"
                      << expected;
    }

    std::cout << (failures == 0 ? "all checks passed" : std::to_string (failures) + " checks failed") << std::endl;
    const bool passed = failures == 0;
    // The reset makes the next plug-in's verdict count only its own checks.
    failures = 0;
    return passed;
}
} // namespace

int examineEach (const std::vector<PlugIn>& plugIns, const Examine& examine)
{
    bool allPassed = true;
    for (const auto& plugIn : plugIns)
    {
        // The header is printed only when there are several plug-ins, and it is flushed before
        // examine loads the module.
        if (plugIns.size() > 1)
            std::cout << "plug-in: " << plugIn.path << std::endl;

        // A plug-in that could not be examined has no report to compare.
        std::ostringstream report;
        const bool examined = examine (plugIn.path, report);
        // finish comes first in the && chain so that it runs, and resets the counter, for every
        // plug-in, even after an earlier failure. A plug-in that could not be examined still
        // prints its report but is never compared, and it fails the run.
        allPassed = finish (report.str(), examined ? plugIn.expectedFile : std::string()) && examined && allPassed;
    }
    return allPassed ? 0 : 1;
}

int runHost (int argc, char** argv, const std::function<int (const Arguments&)>& editorMode, const Examine& examine)
{
    Arguments arguments;
    if (! parseArguments (argc, argv, arguments))
        return 2;
    // A wrong command line returns 2; otherwise the mode's own exit status is returned.
    return arguments.editorMode() ? editorMode (arguments) : examineEach (arguments.plugIns, examine);
}
} // namespace hostreport
