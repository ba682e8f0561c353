#include "HostReport.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace hostreport
{
namespace
{
int failures = 0;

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
    const double frequency = channel == 0 ? 1000.0 : 700.0;
    const double amplitude = channel == 0 ? 0.5 : 0.25;
    for (int i = 0; i < numSamples; ++i)
        s[(size_t) i] = (float) (amplitude * std::sin (2.0 * M_PI * frequency * i / 44100.0));
    return s;
}

namespace
{
struct PlugInArgument
{
    std::string path, expectedFile;
};

// The plug-ins of the command line, or nothing after printing the usage.
std::vector<PlugInArgument> plugInArguments (int argc, char** argv)
{
    std::vector<PlugInArgument> plugIns;
    bool valid = argc > 1;
    for (int i = 1; valid && i < argc; ++i)
    {
        if (std::string (argv[i]) != "--expect")
            plugIns.push_back ({ argv[i], {} });
        else if ((valid = ! plugIns.empty() && plugIns.back().expectedFile.empty() && i + 1 < argc))
            plugIns.back().expectedFile = argv[++i];
    }
    if (valid)
        return plugIns;

    std::cerr << "usage: " << (argc > 0 ? argv[0] : "host") << " <plug-in> [--expect <file>] [<plug-in> [--expect <file>]]...\n";
    return {};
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
            std::cerr << "expected:\n" << expected;
    }

    std::cout << (failures == 0 ? "all checks passed" : std::to_string (failures) + " checks failed") << std::endl;
    const bool passed = failures == 0;
    failures = 0;
    return passed;
}
} // namespace

int examineEach (int argc, char** argv, const std::function<bool (const std::string& plugIn, std::ostream& report)>& examine)
{
    const auto plugIns = plugInArguments (argc, argv);
    if (plugIns.empty())
        return 2;

    bool allPassed = true;
    for (const auto& plugIn : plugIns)
    {
        if (plugIns.size() > 1)
            std::cout << "plug-in: " << plugIn.path << std::endl;

        // A plug-in that could not be examined has no report to compare.
        std::ostringstream report;
        const bool examined = examine (plugIn.path, report);
        allPassed = finish (report.str(), examined ? plugIn.expectedFile : std::string()) && examined && allPassed;
    }
    return allPassed ? 0 : 1;
}
} // namespace hostreport
