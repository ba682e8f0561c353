#pragma once

#include "Vst24.h"

#include <set>

// The test host's answers (Vst2Instance::answerAsTestHost) with what a conformance run needs
// besides: every host opcode a module sends is noted, whichever thread sends it, and
// audioMasterGetTime answers with the time info the run chose. One module at a time.
namespace recordinghost
{
vst24::IntPtr KWO_VST24_CALL answer (vst24::Effect* effect, vst24::Int32 opcode, vst24::Int32 index, vst24::IntPtr value,
                                     void* ptr, float opt);

// The host opcodes sent since the last call, by number; the record starts anew.
std::set<vst24::Int32> takeSentOpcodes();

// What audioMasterGetTime answers from now on; nullptr (at first) answers that there is none.
void setTimeInfo (const vst24::TimeInfo* timeInfo);
} // namespace recordinghost
