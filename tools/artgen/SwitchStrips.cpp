/*
 * Builds slide switch strips from SwitchDesign data. Each frame draws every legend, lighting the
 * one its SwitchPosition names, then the slot, then the lever at that position's x. The four named
 * strips differ only in their data.
 */
#include "SwitchStrips.h"

#include "ArtFonts.h"
#include "PanelDrawing.h"
#include "SwitchFrames.h"

namespace artgen
{
namespace
{
void drawSwitchFrame (juce::Graphics& g, const SwitchDesign& design, const SwitchPosition& position)
{
    // Legends come first, then the slot and lever, so the lever always lies on top.
    for (int i = 0; i < (int) design.legends.size(); ++i)
    {
        const auto& legend = design.legends[(size_t) i];
        drawLegend (g, legend.text, ArtFonts::get().bold (legend.fontHeight), legend.area,
                    juce::Justification::centred, i == position.litLegend ? colours::accent : colours::labelDim);
    }
    drawSlot (g, design.slot);
    // Only the lever's x changes between frames; its y comes from the design.
    drawLever (g, { position.leverX, design.leverY }, design.leverSize.x, design.leverSize.y);
}
} // namespace

juce::Image switchStrip (const SwitchDesign& design)
{
    // The strip gets one frame per entry of frames. The lambda holds design by reference, which
    // works because filmStrip runs it before returning.
    return filmStrip (juce::Image::ARGB, design.width, design.frameHeight, (int) design.frames.size(),
                      [&design] (juce::Graphics& g, int frame) { drawSwitchFrame (g, design, design.frames[(size_t) frame]); });
}

// clang-format off
juce::Image holdSwitchStrip()
{
    // One pixel narrower than the frame its look copies.
    return switchStrip ({ kwo::strip::holdSwitch.width - 1, kwo::strip::holdSwitch.height, { 25.0f, 13.0f, 36.0f, 8.0f }, { 9.0f, 13.0f }, 17.0f,
                          { { "OFF", { 0.0f, 11.0f, 24.0f, 12.0f }, 8.5f },
                            { "HOLD", { 62.0f, 11.0f, 24.0f, 12.0f }, 8.5f },
                            { juce::String (juce::CharPointer_UTF8 ("\xe2\x88\x9e")), { 33.0f, -1.0f, 20.0f, 13.0f }, 12.0f } },
                          { { 31.0f, 0 }, { 55.0f, 1 }, { 43.0f, 2 } } });
}

juce::Image lrmsSwitchStrip()
{
    // The lever is 9 wide in a slot running from 26 to 61. At x 32 it spans 27.5 to 36.5, beside L
    // R; at 55 it spans 50.5 to 59.5, beside M S.
    return switchStrip ({ kwo::strip::lrmsSwitch.width, kwo::strip::lrmsSwitch.height, { 26.0f, 8.0f, 35.0f, 8.0f }, { 9.0f, 13.0f }, 12.0f,
                          { { "L R", { 0.0f, 6.0f, 25.0f, 12.0f }, 9.0f },
                            { "M S", { 62.0f, 6.0f, 25.0f, 12.0f }, 9.0f } },
                          { { 32.0f, 0 }, { 55.0f, 1 } } });
}

juce::Image vuTypeSwitchStrip()
{
    // The lever's y of 27.5 is the middle of the slot, 23 plus half of 9. The legends sit above
    // the slot.
    return switchStrip ({ kwo::strip::vuTypeSwitch.width, kwo::strip::vuTypeSwitch.height, { 10.0f, 23.0f, 45.0f, 9.0f }, { 10.0f, 15.0f }, 27.5f,
                          { { "A", { 8.0f, 3.0f, 20.0f, 13.0f }, 11.0f },
                            { "B", { 37.0f, 3.0f, 20.0f, 13.0f }, 11.0f } },
                          { { 18.0f, 0 }, { 47.0f, 1 } } });
}

juce::Image vuMidAttenStrip()
{
    // The three positions lie 20 px apart, each lever x under the middle of its legend: M0's box
    // runs from 5 to 25, so its middle is at 15.
    return switchStrip ({ kwo::strip::vuMidAttenSwitch.width, kwo::strip::vuMidAttenSwitch.height, { 8.0f, 23.0f, 54.0f, 9.0f }, { 10.0f, 15.0f }, 27.5f,
                          { { "M0", { 5.0f, 3.0f, 20.0f, 13.0f }, 9.5f },
                            { "M3", { 25.0f, 3.0f, 20.0f, 13.0f }, 9.5f },
                            { "M6", { 45.0f, 3.0f, 20.0f, 13.0f }, 9.5f } },
                          { { 15.0f, 0 }, { 35.0f, 1 }, { 55.0f, 2 } } });
}
// clang-format on
} // namespace artgen
