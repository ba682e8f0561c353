/*
 * A fixed-size back plate that paints its image scaled to the panel, prints the version text in
 * its area, and flags a flip on any click.
 */
#include "PlateBackPanel.h"

#include "PanelArt.h"
#include "PanelTexts.h"

namespace kwo
{
PlateBackPanel::PlateBackPanel (const juce::Image& plate, juce::Rectangle<int> area)
    : background (plate), versionArea (area)
{
    setSize (274, 167);
}

void PlateBackPanel::mouseDown (const juce::MouseEvent&)
{
    flipToFront = true;
    sendChangeMessage();
}

void PlateBackPanel::paint (juce::Graphics& g)
{
    drawWholeImage (g, background, getLocalBounds());
    drawPanelTexts (g, { { "v.2.0.0", versionArea } });
}
} // namespace kwo
