// The VST 2.4 conformance run of the project's test hosts (see Vst2Conformance.h) over the
// modules named, in turn, in one process:
//
//   kwo-vst2-conformance <module>...
//
// With several modules, each one's part of the output starts with a line "plug-in: <path>".
// Exit status 0 when every check of every module passed.

#include "HostReport.h"
#include "Vst2Conformance.h"

#include <iostream>

int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: " << argv[0] << " <module>...\n";
        return 2;
    }
    std::vector<hostreport::PlugIn> modules;
    for (int i = 1; i < argc; ++i)
        modules.push_back ({ argv[i], {} });
    return hostreport::examineEach (modules, examineConformance);
}
