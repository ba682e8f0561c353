/*
 * Builds the shared front panel and turns each user action into a flag plus a change message. The
 * constructor fixes the size and the looks. The product calls addHoldSwitch and addHelpButton
 * after adding its own children. A slider move, a button click or a caption click sets its flag
 * before broadcasting, so the listener finds the flag already set.
 */
#include "FrontPanelBase.h"

#include "ManualPath.h"
#include "PanelArt.h"
#include "ShellOpen.h"

namespace kwo
{
FrontPanelBase::FrontPanelBase (Art holdStrip, Art helpStrip, const juce::Image& art, Layout l)
    : holdLook (holdStrip.png, holdStrip.size),
      helpLook (helpStrip.png, helpStrip.size),
      background (art),
      layout (l)
{
    setSize (layout.width, 167);
}

void FrontPanelBase::addHoldSwitch()
{
    holdSlider = makeHoldSwitch (holdLook, layout.holdSwitch);
    addAndMakeVisible (*holdSlider);
    holdSlider->addListener (this);
    // A double-click returns the switch to 0 (Off).
    holdSlider->setDoubleClickReturnValue (true, 0.0);
}

void FrontPanelBase::addHelpButton()
{
    helpButton = std::make_unique<juce::ToggleButton>();
    helpButton->setBounds (layout.helpButton);
    helpButton->addListener (this);
    helpButton->setLookAndFeel (&helpLook);
    addAndMakeVisible (*helpButton);

    // The file is resolved once, here, so buttonClicked only dereferences it; it exists only after
    // addHelpButton has run.
    manualFile = std::make_unique<juce::File> (manualFileFromPath (getManualPath()));
}

void FrontPanelBase::mouseDown (const juce::MouseEvent& e)
{
    if (e.y > 141 && e.x > layout.captionX.getStart() && e.x < layout.captionX.getEnd())
    {
        flipToBack = true;
        sendChangeMessage();
    }
}

void FrontPanelBase::paint (juce::Graphics& g)
{
    drawWholeImage (g, background, getLocalBounds());
}

void FrontPanelBase::sliderValueChanged (juce::Slider*)
{
    changed = true;
    sendChangeMessage();
}

void FrontPanelBase::buttonClicked (juce::Button* button)
{
    // A help click marks the panel changed, like any other control.
    changed = true;
    sendChangeMessage();
    if (button == helpButton.get())
        openWithShell (*manualFile);
}
} // namespace kwo
