/*
 * Tests the Tenvar editor through guitest::EditorFixture. Each test calls start, then open, and
 * drives the editor's timer and message callbacks by hand, so a tick happens only where
 * timerCallback is called. play feeds stereo sine blocks straight into processBlock. turnToBack
 * clicks the caption to reach the back panel. The checks cover settings written on opening, needle
 * and over-LED state across ticks, clicks on the meters, host parameter changes, back-panel knobs,
 * and a second editor on its own processor picking up a changed knob at its next tick.
 */
#include "EditorFixture.h"
#include "EmbeddedArt.h"
#include "GuiTestSupport.h"
#include "KwoTenvarAudioProcessorEditor.h"
#include "LegacyApi.h"
#include "TenvarFixture.h"

#include <cmath>
#include <thread>

KWO_BEGIN_LEGACY_API

namespace
{
using tenvar::KwoTenvarAudioProcessor;
using tenvar::KwoTenvarAudioProcessorEditor;

// The expected setting for a knob at position with the given step, multiplied in double and
// rounded once to float so that equality against getSetting is exact; e.g. scaled (5, 0.111f) is
// about 0.555.
float scaled (double position, float step)
{
    return (float) (position * (double) step);
}

class TenvarEditor : public guitest::EditorFixture<TenvarFixture, KwoTenvarAudioProcessor, KwoTenvarAudioProcessorEditor>
{
protected:
    // Blocks of a tone, at its own amplitude on each side; then the last block is over, so the
    // needles stand where the envelopes are or below.
    void play (float left, float right, int blocks)
    {
        // One 512-sample buffer is refilled for each block; the phase runs on through b * 512 + i,
        // so the sine has no jump at block edges. At 0.0626 radians per sample one cycle is about
        // 100 samples.
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        for (int b = 0; b < blocks; ++b)
        {
            for (int i = 0; i < 512; ++i)
            {
                const auto tone = (float) std::sin (0.0626 * (b * 512 + i));
                buffer.setSample (0, i, left * tone);
                buffer.setSample (1, i, right * tone);
            }
            processor->processBlock (buffer, midi);
        }
        // Waits 40 ms after the last block, so the caller's next timerCallback comes after that
        // wait.
        std::this_thread::sleep_for (std::chrono::milliseconds (40));
    }

    // The editor on the desktop, turned over to its back panel by a click in the caption.
    void turnToBack (guitest::DesktopWindow& window)
    {
        // Messages are pumped before the click so a pending change pass runs first, and after it
        // so the turn has taken effect before the check.
        guitest::pumpMessages();
        window.click ({ 270, 155 });
        guitest::pumpMessages();
        // A failed ASSERT only returns from turnToBack; the calling test goes on unless it checks
        // HasFatalFailure.
        ASSERT_TRUE (editor->backPanel->isVisible());
    }

    // Both read through editor, so they are used only after open().
    tenvar::COldVuMeter2& left() { return *editor->frontPanel->meterLeft; }
    tenvar::COldVuMeter2& right() { return *editor->frontPanel->meterRight; }
};

TEST_F (TenvarEditor, OpeningWithMidSideShowsItsLabelsAtOnceAndWritesTheControlsBack)
{
    plant ("tenvarOver", "0.5");          // 4.5 of 9: the knob shows 5
    plant ("tenvarOverReference", "0.4"); // 1.2 of 3: 1
    plant ("tenvarMS", "0.2");            // M0
    // Registry values are planted before start so the processor reads them; Mid-Side and Hold are
    // then set by parameter before the editor opens.
    start();
    processor->setParameter (tenvar::lrmsIndex, 1.0f);
    processor->setParameter (tenvar::holdIndex, 0.3f);
    auto& e = open();

    // The first paint already shows MID and SIDE and the switch at M S.
    auto& front = *e.frontPanel;
    EXPECT_TRUE (front.lrmsButton->getToggleState());
    const auto ms = arttest::embeddedImage (arttest::Product::tenvar, "tenvar_front_ms.png");
    const auto drawn = guitest::render (e);
    // Only the two label rectangles are compared with the embedded Mid-Side face; firstDifference
    // gives an empty string when the images match.
    for (const juce::Rectangle<int> label : { juce::Rectangle<int> (100, 142, 100, 25), juce::Rectangle<int> (360, 142, 70, 25) })
        EXPECT_EQ (guitest::firstDifference (drawn.getClippedImage (label), ms.getClippedImage (label)), "") << label.toString();
    EXPECT_EQ (front.lrmsLook.toggleState, 1);
    EXPECT_EQ (front.holdSlider->getValue(), 1.0);
    // No message has been pumped yet, so nothing has been written and the over-count setting still
    // holds the planted 0.5.
    EXPECT_EQ (notifications.count[0] + notifications.count[1], 0);
    EXPECT_EQ (processor->getSetting (tenvar::overCountIndex), 0.5f);

    // The constructor's change message: one pass writes both parameters and settings 7 to 9.
    guitest::pumpMessages();
    EXPECT_EQ (notifications.count[0], 1);
    EXPECT_EQ (notifications.count[1], 1);
    EXPECT_EQ (processor->getParameter (tenvar::holdIndex), 0.5f) << "quantised to Infinity";
    EXPECT_EQ (processor->getParameter (tenvar::lrmsIndex), 1.0f);
    // The planted 0.5 is 4.5 of 9, shown as knob 5, giving scaled (5, 0.111f); 0.4 is 1.2 of 3,
    // knob 1, giving scaled (1, 0.333f).
    EXPECT_EQ (processor->getSetting (tenvar::overCountIndex), scaled (5, 0.111f));
    EXPECT_EQ (processor->getSetting (tenvar::overRefIndex), scaled (1, 0.333f));
    EXPECT_EQ (processor->getSetting (tenvar::midAttenIndex), 0.0f);
    auto& back = *e.backPanel;
    EXPECT_EQ (back.referenceText, "-12.0dBFS");
    EXPECT_EQ (back.integrationText, "10.5ms");
    EXPECT_EQ (back.holdText, "1.00s");
    EXPECT_EQ (back.returnText, "1.00s");
    // The opening pass leaves the front panel's changed flag cleared and the front still showing.
    EXPECT_FALSE (front.changed);
    EXPECT_TRUE (front.isVisible());
    EXPECT_FALSE (back.isVisible());
}

TEST_F (TenvarEditor, NeedlesRestAndLedsAreOffBeforeTheFirstBlock)
{
    start();
    auto& e = open();
    EXPECT_EQ (left().needleValue, 0.19f);
    EXPECT_EQ (left().ledState, -1);
    // Before this first tick the left needle stands at 0.19; the tick sets both needles and holds
    // to 0.16, the lowest level setValues keeps.
    e.timerCallback();
    for (auto* meter : { &left(), &right() })
    {
        EXPECT_EQ (meter->needleValue, 0.16f);
        EXPECT_EQ (meter->holdValue, 0.16f);
        EXPECT_EQ (meter->ledState, -1);
        EXPECT_FALSE (meter->showHold);
    }
}

TEST_F (TenvarEditor, OverLedIsBrightForOneTickThenDimUntilAClick)
{
    start();
    auto& e = open();
    e.timerCallback();

    play (1.0f, 0.0f, 1); // far over +8.15 dBu on the left only
    // Ensures that one block already counted enough overs on the left to reach the calibration
    // threshold; otherwise the LED checks below would test nothing.
    ASSERT_GE (processor->meterL.overCnt, tenvar::calibration.overCount.load());
    e.timerCallback();
    EXPECT_EQ (left().ledState, 1);
    EXPECT_EQ (right().ledState, -1);
    EXPECT_EQ (processor->meterL.overCnt, 0.0) << "the tick consumes the run";

    // Ticks with no new overs: state 0 is the dim, latched LED.
    for (int tick = 0; tick < 3; ++tick)
    {
        e.timerCallback();
        EXPECT_EQ (left().ledState, 0) << "latched";
    }

    // A click on either meter turns a dim LED off; a bright one keeps its tick and then latches.
    processor->meterR.overCnt = tenvar::calibration.overCount;
    right().clearOverRequest = true;
    e.timerCallback();
    EXPECT_EQ (left().ledState, -1);
    EXPECT_EQ (right().ledState, 1);
    EXPECT_FALSE (right().clearOverRequest);
    e.timerCallback();
    EXPECT_EQ (left().ledState, -1);
    EXPECT_FALSE (e.latchedL);
    EXPECT_EQ (right().ledState, 0);
    EXPECT_TRUE (e.latchedR);
}

TEST_F (TenvarEditor, AClickOnAMeterRestartsTheHolds)
{
    start();
    auto& e = open();
    guitest::DesktopWindow window (e);
    processor->setParameter (tenvar::holdIndex, 0.5f); // Infinity

    // 20 loud blocks at 0.5, then 200 quiet ones at 0.02, with a tick after each run, so with Hold
    // at Infinity the hold needle keeps the loud level, more than four times the quiet envelope.
    play (0.5f, 0.5f, 20);
    e.timerCallback();
    play (0.02f, 0.02f, 200);
    e.timerCallback();
    const float held = left().holdValue;
    EXPECT_TRUE (left().showHold);
    EXPECT_GT (held, 4.0f * (float) processor->meterL.env) << "infinity keeps the loud part";

    // The click only raises resetRequest and does not turn the panel over; the reset happens at
    // the next tick.
    window.click ({ 100, 60 }); // on the left meter
    EXPECT_TRUE (left().resetRequest);
    EXPECT_FALSE (e.frontPanel->flipToBack);
    e.timerCallback();
    EXPECT_FALSE (left().resetRequest);
    EXPECT_FALSE (right().resetRequest);
    // After the tick both holds restart from their meter's envelope, at least 0.16, the right one
    // too, though only the left meter was clicked.
    EXPECT_EQ (left().holdValue, juce::jmax (0.16f, (float) processor->meterL.env));
    EXPECT_EQ (right().holdValue, juce::jmax (0.16f, (float) processor->meterR.env));
}

TEST_F (TenvarEditor, HostChangesReachTheSwitchesAtTheNextTick)
{
    start();
    auto& e = open();
    guitest::pumpMessages();
    // The counts after the opening pass; following the host below must add no notification.
    const int written[] = { notifications.count[0], notifications.count[1] };
    auto& front = *e.frontPanel;
    const auto ms = arttest::embeddedImage (arttest::Product::tenvar, "tenvar_front_ms.png");
    const juce::Rectangle<int> label (100, 142, 100, 25);

    processor->setParameter (tenvar::lrmsIndex, 1.0f);
    EXPECT_FALSE (front.lrmsButton->getToggleState());
    // The areas asked for repaint during the tick must include the whole front panel, so the
    // labels are redrawn together with the switch.
    const auto repainted = guitest::repaintsDuring (front, front, [&] { e.timerCallback(); });
    EXPECT_TRUE (front.lrmsButton->getToggleState());
    EXPECT_TRUE (repainted.containsRectangle (front.getLocalBounds()));
    EXPECT_EQ (guitest::firstDifference (guitest::render (front).getClippedImage (label), ms.getClippedImage (label)), "");

    // A host automating Hold moves the switch within a tick; 0.3 is Infinity.
    processor->setParameter (tenvar::holdIndex, 0.3f);
    e.timerCallback();
    // Host value 0.3 moves the switch to 1.0 and shows the hold needle; host value 0.0 moves it to
    // 0.0 and hides it.
    EXPECT_EQ (front.holdSlider->getValue(), 1.0);
    EXPECT_TRUE (left().showHold);
    processor->setParameter (tenvar::holdIndex, 0.0f);
    e.timerCallback();
    EXPECT_EQ (front.holdSlider->getValue(), 0.0);
    EXPECT_FALSE (right().showHold);

    guitest::pumpMessages();
    EXPECT_FALSE (front.changed);
    EXPECT_EQ (notifications.count[0], written[0]) << "the editor only follows the host";
    EXPECT_EQ (notifications.count[1], written[1]);
}

TEST_F (TenvarEditor, TimeAndLevelKnobsWriteTheirSettingsByCommand)
{
    start();
    auto& e = open();
    guitest::DesktopWindow window (e);
    turnToBack (window);
    auto& back = *e.backPanel;

    // Position 24 writes 0.999984f and shows -0.0dBFS; a double-click at the knob's centre then
    // writes 0.499992f, and the text must match the processor's own setting text.
    back.referenceSlider->setValue (24, juce::sendNotificationSync);
    guitest::pumpMessages();
    EXPECT_EQ (processor->getSetting (tenvar::referenceIndex), 0.999984f);
    EXPECT_EQ (back.referenceText, "-0.0dBFS");

    window.doubleClick (back.referenceSlider->getBounds().getCentre());
    guitest::pumpMessages();
    EXPECT_EQ (processor->getSetting (tenvar::referenceIndex), 0.499992f);
    EXPECT_EQ (back.referenceText, processor->getSettingText (tenvar::referenceIndex));

    // One knob after the other, as a hand turns them.
    for (const auto& [knob, position] : { std::pair<juce::Slider*, double> { back.integrationSlider.get(), 20 },
                                          { back.holdTimeSlider.get(), 4 },
                                          { back.returnSlider.get(), 14 } })
    {
        // Each knob sends its command synchronously and messages are pumped before the next knob;
        // positions 20, 4 and 14 give 1.0, 0.2 and 0.7.
        knob->setValue (position, juce::sendNotificationSync);
        guitest::pumpMessages();
    }
    EXPECT_EQ (processor->getSetting (tenvar::integrationIndex), 1.0f);
    EXPECT_EQ (processor->getSetting (tenvar::holdTimeIndex), 0.2f);
    EXPECT_EQ (processor->getSetting (tenvar::returnIndex), 0.7f);
    EXPECT_EQ (back.integrationText, "100.0ms");
    EXPECT_EQ (back.holdText, "0.25s");
    EXPECT_EQ (back.returnText, "2.80s");
    // The back panel's changed flag stays cleared: these knobs write by command, not through a
    // change pass.
    EXPECT_FALSE (back.changed);
}

TEST_F (TenvarEditor, AReferenceChangedInOneEditorReachesTheOtherAtItsNextTick)
{
    start();
    auto& first = open();
    auto otherProcessor = std::make_unique<KwoTenvarAudioProcessor>();
    auto other = openEditor<KwoTenvarAudioProcessorEditor> (*otherProcessor);
    // The second editor's timer is stopped, so it follows the first only where timerCallback is
    // called below.
    other->stopTimer();
    guitest::pumpMessages();
    other->frontPanel->flipToBack = true;
    // Turns the second editor over by hand: its flag plus its own change message, then the back
    // panel is made visible.
    other->changeListenerCallback (other->frontPanel.get());
    auto& back = *other->backPanel;
    back.setVisible (true);

    // The widest texts of each knob: only their small areas are repainted, and that must be
    // enough for the whole picture.
    // A knob of a back panel and the text printed under it.
    struct Knob
    {
        juce::Slider& knob;
        juce::String& text;
    };
    using Pick = Knob (*) (tenvar::BackPanel&);
    const Pick reference = [] (tenvar::BackPanel& p) { return Knob { *p.referenceSlider, p.referenceText }; };
    const Pick integration = [] (tenvar::BackPanel& p) { return Knob { *p.integrationSlider, p.integrationText }; };
    const Pick holdTime = [] (tenvar::BackPanel& p) { return Knob { *p.holdTimeSlider, p.holdText }; };
    const Pick fallBack = [] (tenvar::BackPanel& p) { return Knob { *p.returnSlider, p.returnText }; };
    struct Case
    {
        Pick pick;
        double position;
    };
    // clang-format off
    const Case cases[] = { { reference, 18 }, { reference, 0 }, { reference, 1 }, { integration, 20 }, { integration, 0 },
                           { holdTime, 20 }, { holdTime, 1 }, { fallBack, 19 }, { fallBack, 0 } };
    // clang-format on
    for (const auto& c : cases)
    {
        const auto changed = c.pick (*first.backPanel);
        const auto following = c.pick (back);
        changed.knob.setValue (c.position, juce::sendNotificationSync);
        guitest::pumpMessages();
        const auto before = guitest::render (back);
        // The second editor still shows its old text until its tick.
        EXPECT_NE (following.text, changed.text);

        const auto asked = guitest::repaintsDuring (back, back, [&] { other->timerCallback(); });
        EXPECT_EQ (following.knob.getValue(), c.position);
        EXPECT_EQ (following.text, changed.text);
        // Repainting only the asked areas over the picture from before the tick must equal a full
        // render.
        EXPECT_EQ (guitest::firstDifference (guitest::renderAreas (back, before, asked), guitest::render (back)), "")
            << following.text << ", repainted " << guitest::describe (asked);
    }
    // Destroys the second editor explicitly while its processor still exists.
    other.reset();
}
} // namespace

KWO_END_LEGACY_API
