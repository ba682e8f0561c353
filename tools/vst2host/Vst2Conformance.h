#pragma once

#include <ostream>
#include <string>

// A module checked against the VST 2.4 interface as real hosts speak it, one table at a time
// (ConformanceCases.h): the dispatcher's answers, the effect's flags, the pins and speakers of
// every arrangement the module accepts, processing with the host's time info ending where an
// unreadable page starts, and every host opcode the module sent meanwhile (on loading, opening,
// arranging, processing, bypassing, idling without an editor and closing) being a VST 2.4 one.
// Writes what the module answered to report; a failed check names the call, what it should
// have answered and what it answered. False when the module could not be examined at all.
bool examineConformance (const std::string& path, std::ostream& report);
