#pragma once

#include "EditorCheck.h"

#include <ostream>

namespace editorhost
{
// The host's soft bypass seen in the editor while the tone with overs plays on. Bypassed at a
// moment the needles fall, the meters stop metering: the needles glide down (a picture on the
// way differs from the one just before the bypass and from the resting one) and come to rest
// where they rest when no audio comes at all (the host's processing stopped at such a moment),
// and the editor then shows the same picture for a whole second of the tone and its bursts, no
// over LED lit. With the bypass ended, the needles move and an over LED lights again. opened is
// the picture of the editor before any audio played. Failed checks are counted by
// hostreport::check; the steps are reported on out.
void checkSoftBypass (HostedEditor& editor, HostWindow& window, HostAudioThread& audio, const Picture& opened,
                      const EditorRun& run, std::ostream& out);
} // namespace editorhost
