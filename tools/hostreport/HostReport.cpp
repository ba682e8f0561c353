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

bool parseArguments (int argc, char** argv, Arguments& arguments)
{
    bool valid = argc >= 2 && argc % 2 == 0;
    if (valid)
        arguments.plugIn = argv[1];
    for (int i = 2; valid && i + 1 < argc; i += 2)
    {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--expect" && arguments.expectedFile.empty())
            arguments.expectedFile = value;
        else if (option == "--editor" && arguments.editorFolder.empty())
            arguments.editorFolder = value;
        else if (option == "--editor-cycles" && ! value.empty() && value.find_first_not_of ("0123456789") == std::string::npos && value.size() < 6)
            arguments.editorCycles = std::stoi (value);
        else
            valid = false;
    }
    // The report and the editor checks are separate runs.
    valid = valid && ! (arguments.editorMode() && ! arguments.expectedFile.empty())
         && (arguments.editorMode() || arguments.editorCycles == 0);

    if (! valid)
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "host") << " <plug-in> [--expect <file>]\n"
                  << "       " << (argc > 0 ? argv[0] : "host") << " <plug-in> --editor <picture folder> [--editor-cycles <n>]\n";
    return valid;
}

int finish (const std::string& report, const std::string& expectedFile)
{
    std::cout << report;

    if (! expectedFile.empty())
    {
        const auto expected = readFile (expectedFile);
        if (! check (report == expected, "report equals " + expectedFile))
            std::cerr << "expected:\n"
                      << expected;
    }

    std::cout << (failures == 0 ? "all checks passed" : std::to_string (failures) + " checks failed") << "\n";
    return failures == 0 ? 0 : 1;
}
} // namespace hostreport
