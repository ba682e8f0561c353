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

std::string expectedFileArgument (int argc, char** argv, bool& argumentsValid)
{
    argumentsValid = argc == 2 || (argc == 4 && std::string (argv[2]) == "--expect");
    if (! argumentsValid)
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "host") << " <plug-in> [--expect <file>]\n";
    return argc == 4 ? argv[3] : "";
}

int finish (const std::string& report, const std::string& expectedFile)
{
    std::cout << report;

    if (! expectedFile.empty())
    {
        const auto expected = readFile (expectedFile);
        if (! check (report == expected, "report equals " + expectedFile))
            std::cerr << "expected:\n" << expected;
    }

    std::cout << (failures == 0 ? "all checks passed" : std::to_string (failures) + " checks failed") << "\n";
    return failures == 0 ? 0 : 1;
}
} // namespace hostreport
