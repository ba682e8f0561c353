#pragma once

#include "KwoMarlisMAudioProcessor.h"
#include "MarlismBackPanel.h"
#include "MarlismFrontPanel.h"
#include "OneNeedleEditor.h"

namespace marlism
{
// The one-needle VU window. A 20 ms tick moves the needle and the LED and refreshes the hold
// switch and the face (the stereo product's backlight setting) from the processor.
class KwoMarlisMAudioProcessorEditor : public kwo::OneNeedleEditor<KwoMarlisMAudioProcessor, FrontPanel, BackPanel>
{
public:
    explicit KwoMarlisMAudioProcessorEditor (KwoMarlisMAudioProcessor& processor);

    void updateControls (bool force) override;

private:
    void updateMeter() override;
    void pushControls() override;
    void readSavedSettings() override;
    void applySavedSettings() override;
    int storedBacklitIndex() const;

    SavedSettings saved {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwoMarlisMAudioProcessorEditor)
};
} // namespace marlism
