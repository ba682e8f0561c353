#pragma once

#include "FilmStripLooks.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace kwo
{
// What every product's front panel has: the panel art, the three-position hold switch (0 Off,
// 1 Infinity, 2 On), the help button that opens the manual, and the title caption that asks the
// editor to turn the panel over. A user action only sets a flag and sends a change message; the
// editor reads the controls and the flags.
class FrontPanelBase : public juce::Component,
                       public juce::ChangeBroadcaster,
                       public juce::Slider::Listener,
                       public juce::Button::Listener
{
public:
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button* button) override;

    // Looks come first: the controls that draw with them go before them.
    SliderHoldLook holdLook;
    ButtonHelpLook helpLook;

    juce::Image background; // what paint draws
    bool flipToBack = false;
    bool changed = false;

    std::unique_ptr<juce::Slider> holdSlider;
    std::unique_ptr<juce::ToggleButton> helpButton;
    std::unique_ptr<juce::File> manualFile;

protected:
    struct Art
    {
        const char* png;
        int size;
    };

    struct Layout
    {
        int width;
        juce::Range<int> captionX; // a click strictly inside, below row 141, turns the panel over
        juce::Rectangle<int> holdSwitch, helpButton;
    };

    FrontPanelBase (Art holdStrip, Art helpStrip, const juce::Image& art, Layout layout);

    // The hold switch and the help button, on top of the children added before; the manual's
    // file last.
    void addHoldSwitch();
    void addHelpButton();

private:
    const Layout layout;
};
} // namespace kwo
