#pragma once

#include "HostReport.h"

// The AAX host's editor mode: each bundle's effect editor in turn opened into the one window of
// the host's own while audio with overs plays, pictured, turned over and back with mouse clicks,
// watched while the host bypasses the effect (the function table's setBypassed), and closed,
// through the entry points and function table of plugins/aax/KwoAax.h only. Returns the exit
// status: 0 when every check of every bundle passed.
int runAaxEditorMode (const hostreport::Arguments& arguments);
