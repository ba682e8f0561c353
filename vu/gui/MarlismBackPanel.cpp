/*
 * Builds the one-needle back from its decoded art and a 110 by 14 text area.
 */
#include "MarlismBackPanel.h"

#include "MarlismArt.h"
#include "PanelArt.h"

namespace marlism
{
BackPanel::BackPanel()
    : kwo::PlateBackPanel (kwo::decodeArt (marlism_art::mono_back_png, marlism_art::mono_back_pngSize), { 84, 84, 110, 14 })
{
}
} // namespace marlism
