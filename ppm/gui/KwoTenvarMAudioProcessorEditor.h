#pragma once

#include "KwoTenvarMAudioProcessor.h"
#include "OneNeedleEditor.h"
#include "TenvarMSettings.h"
#include "TenvarmBackPanel.h"
#include "TenvarmFrontPanel.h"

namespace tenvarm
{
// The one-needle PPM window. A 30 ms tick moves the needle and the LED and refreshes the hold
// switch from the processor.
class KwoTenvarMAudioProcessorEditor : public kwo::OneNeedleEditor<KwoTenvarMAudioProcessor, FrontPanel, BackPanel>
{
public:
    explicit KwoTenvarMAudioProcessorEditor (KwoTenvarMAudioProcessor& processor);

    void updateControls (bool force) override;

private:
    void updateMeter() override;
    void pushControls() override;
    void readSavedSettings() override;
    void applySavedSettings() override;

    SavedSettings saved {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwoTenvarMAudioProcessorEditor)
};
} // namespace tenvarm
