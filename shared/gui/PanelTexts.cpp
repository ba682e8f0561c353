/*
 * Draws each label in the same colour and font, a grey lifted to 0.8 brightness, in one pass.
 */
#include "PanelTexts.h"

namespace kwo
{
void drawPanelTexts (juce::Graphics& g, std::initializer_list<PanelText> texts)
{
    g.setColour (juce::Colour (178, 177, 177).withBrightness (0.8f));
    g.setFont (10.0f);
    for (const auto& t : texts)
        g.drawFittedText (t.text, t.area, juce::Justification (juce::Justification::horizontallyCentred | juce::Justification::bottom), 1, 0.7f);
}
} // namespace kwo
