#pragma once

#include "HostReport.h"

// The VST2 host's editor mode: each module's editor in turn opened into the one window of the
// host's own while audio with overs plays, pictured, turned over and back with mouse clicks,
// watched while the host bypasses the effect (effSetBypass), and closed. Returns the exit status:
// 0 when every check of every module passed.
int runVst2EditorMode (const hostreport::Arguments& arguments);
