/*
 * Builds the one-needle back panel from its plate art and a 110 by 14 area.
 */
#include "TenvarmBackPanel.h"

#include "PanelArt.h"
#include "TenvarmArt.h"

namespace tenvarm
{
BackPanel::BackPanel()
    : kwo::PlateBackPanel (kwo::decodeArt (tenvarm_art::mono_back_png, tenvarm_art::mono_back_pngSize), { 82, 84, 110, 14 })
{
    setWantsKeyboardFocus (true);
}
} // namespace tenvarm
