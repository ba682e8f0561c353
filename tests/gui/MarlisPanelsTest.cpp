/*
 * Checks the stereo product's front and back panels inside desktop windows. It covers which clicks
 * flip the front panel, that each user action sets changed and reaches change listeners, that help
 * passes the registered manual's path to the opener as one argument, the values the back knobs
 * return to on a double-click along with the commands they send their parent, and the value texts
 * printed on the back plate. ChangeCounter counts change messages, and CommandRecorder collects
 * the commands sent by the back panel it holds.
 */
#include "GuiTestSupport.h"
#include "MarlisBackPanel.h"
#include "MarlisFrontPanel.h"
#include "MarlisSettings.h"
#include "PanelProbes.h"
#include "RecordingOpener.h"
#include "Registry.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

namespace
{
using guitest::ChangeCounter;
using guitest::CommandRecorder;

class MarlisPanels : public ::testing::Test
{
protected:
    TempRegistry registry; // the front panel reads the manual's path
};

// The corners (216, 142) and (329, 166) flip the panel. One pixel left (215), right (330) or above
// (141) does not, so the caption spans x 216 to 329.
TEST_F (MarlisPanels, FrontPanelFlipsOnlyForClicksInTheCaption)
{
    struct Case
    {
        juce::Point<int> at;
        bool flips;
    };
    // clang-format off
    const Case cases[] = { { { 216, 142 }, true }, { { 329, 166 }, true }, { { 215, 150 }, false },
                           { { 330, 150 }, false }, { { 250, 141 }, false } };
    // clang-format on
    for (const auto& c : cases)
    {
        marlis::FrontPanel panel;
        ChangeCounter changes;
        panel.addChangeListener (&changes);
        guitest::DesktopWindow window (panel);

        window.click (c.at);
        // Delivers queued messages first, so the change counter has seen any broadcast before it
        // is checked.
        guitest::pumpMessages();
        EXPECT_EQ (panel.flipToBack, c.flips) << c.at.toString();
        EXPECT_EQ (changes.count, c.flips ? 1 : 0) << c.at.toString();
        // A flip sends exactly one change message, yet it leaves changed false.
        EXPECT_FALSE (panel.changed) << "a flip is no control change";
        panel.removeChangeListener (&changes);
    }
}

TEST_F (MarlisPanels, FrontControlsReportEveryUserAction)
{
    marlis::FrontPanel panel;
    ChangeCounter changes;
    panel.addChangeListener (&changes);
    guitest::DesktopWindow window (panel);

    // The switch is preset without notification, so only the double-click can set changed.
    panel.holdSlider->setValue (2.0, juce::dontSendNotification);
    window.doubleClick ({ 476, 154 });
    guitest::pumpMessages();
    EXPECT_EQ (panel.holdSlider->getValue(), 0.0) << "a double-click returns the hold switch to Off";
    EXPECT_TRUE (panel.changed);
    EXPECT_GE (changes.count, 1);

    panel.changed = false;
    // A click at (50, 154) must switch lrms on.
    window.click ({ 50, 154 });
    guitest::pumpMessages();
    EXPECT_TRUE (panel.lrmsButton->getToggleState());
    EXPECT_TRUE (panel.changed);

    // With no manual registered, help only reports the action.
    panel.changed = false;
    // The help button at (530, 3). It toggles on and sets changed even with no path to open.
    window.click ({ 530, 3 });
    guitest::pumpMessages();
    EXPECT_TRUE (panel.changed);
    EXPECT_TRUE (panel.helpButton->getToggleState());
    // With an empty registry the manual file has an empty path.
    EXPECT_EQ (panel.manualFile->getFullPathName(), "");
    panel.removeChangeListener (&changes);
}

TEST_F (MarlisPanels, HelpOpensTheRegisteredManualAsOneArgument)
{
    // Spaces, letters beyond ASCII, a quote and what a shell would run: all part of the name.
    // clang-format off
    const auto folder = registry.directory().getChildFile (juce::CharPointer_UTF8 ("an user/Handb\xc3\xbc" "cher"));
    // clang-format on
    const auto manual = folder.getChildFile ("O'Brien $(touch pwned) manual.pdf");
    ASSERT_TRUE (folder.createDirectory());
    ASSERT_TRUE (manual.replaceWithText ("%PDF"));
    // The path is stored before the panel exists, because the check on the next lines shows the
    // panel picks it up when constructed.
    kwo::registry::setValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\KWOMETERS21\\manualpath", manual.getFullPathName());
    guitest::RecordingOpener opener (registry.directory());

    marlis::FrontPanel panel;
    EXPECT_EQ (*panel.manualFile, manual);
    guitest::DesktopWindow window (panel);
    window.click ({ 530, 3 });
    // The opener's record must be "1|" followed by the exact full path. The name reaches the
    // opener whole, with its spaces, non-ASCII letters, quote and $(...) intact.
    EXPECT_EQ (opener.waitForRecord(), "1|" + manual.getFullPathName());
    // No file named by the command inside the name appears, either in the working directory or
    // beside the manual.
    EXPECT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile ("pwned").exists());
    EXPECT_FALSE (folder.getChildFile ("pwned").exists());
}

// Each knob must return to its double-click value, set changed and notify listeners. Only
// integration, reference and hold time also send their index to the parent editor. Every
// double-click leaves flipToFront false.
TEST_F (MarlisPanels, BackControlsReturnToTheirDoubleClickValues)
{
    CommandRecorder editor;
    editor.setSize (540, 167);
    marlis::BackPanel panel;
    editor.addAndMakeVisible (panel);
    ChangeCounter changes;
    panel.addChangeListener (&changes);
    guitest::DesktopWindow window (editor);

    struct Case
    {
        juce::Slider& control;
        double value;
        int command; // 0: none
    };
    const Case cases[] = {
        { *panel.backlitSlider, 2, 0 },
        { *panel.integrationSlider, 10, marlis::integrationIndex },
        { *panel.referenceSlider, 12, marlis::referenceIndex },
        { *panel.midAttenSlider, 0, 0 },
        { *panel.holdTimeSlider, 10, marlis::holdTimeIndex },
        { *panel.overRefSlider, 3, 0 },
        { *panel.oversSlider, 2, 0 },
    };
    for (const auto& c : cases)
    {
        // Starts each knob on 1 if its double-click value is 0, and on 0 otherwise, so the
        // double-click always moves it.
        c.control.setValue (c.value == 0 ? 1 : 0, juce::dontSendNotification);
        // Each case starts with no recorded commands, changed false and a zero count, so nothing
        // carries over from the previous knob.
        editor.commands.clear();
        panel.changed = false;
        changes.count = 0;

        window.doubleClick (c.control.getBounds().getCentre());
        guitest::pumpMessages();
        EXPECT_EQ (c.control.getValue(), c.value) << c.control.getBounds().toString();
        EXPECT_TRUE (panel.changed);
        EXPECT_GE (changes.count, 1);
        EXPECT_EQ (editor.commands.contains (c.command), c.command != 0) << "command " << c.command;
        EXPECT_FALSE (panel.flipToFront);
    }

    // The VU-type button starts off, so a single click must turn it on and set changed.
    panel.vuTypeButton->setToggleState (false, juce::dontSendNotification);
    panel.changed = false;
    window.click (panel.vuTypeButton->getBounds().getCentre());
    guitest::pumpMessages();
    EXPECT_TRUE (panel.vuTypeButton->getToggleState());
    EXPECT_TRUE (panel.changed);
    panel.removeChangeListener (&changes);
}

TEST_F (MarlisPanels, BackPanelPrintsTheValueTextsUnderTheirKnobs)
{
    marlis::BackPanel panel;
    const auto blank = guitest::render (panel);

    panel.referenceText = "-12.0dBFS";
    panel.integrationText = "300ms";
    panel.holdText = "0.65s";
    // Renders the blank panel and the panel with value texts, so the two differ only where the
    // texts were drawn.
    const auto printed = guitest::render (panel);

    // clang-format off
    EXPECT_EQ (guitest::differsOnlyIn (blank, printed, { marlis::BackPanel::referenceTextArea, marlis::BackPanel::integrationTextArea,
                                                         marlis::BackPanel::holdTextArea }), "");
    // clang-format on

    // The version text is there with empty value texts too.
    const auto background = juce::ImageFileFormat::loadFrom (marlis_art::marlis_back_png, (size_t) marlis_art::marlis_back_pngSize);
    const juce::Rectangle<int> version (290, 84, 110, 14);
    // firstDifference returns an empty string when two images match. A non-empty result means
    // something is drawn over the art in the version area.
    EXPECT_NE (guitest::firstDifference (blank.getClippedImage (version), background.getClippedImage (version)), "");
}
} // namespace
