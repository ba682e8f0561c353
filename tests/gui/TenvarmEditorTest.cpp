/*
 * Tests the one-needle editor against its processor, with the editor's timer stopped so each tick
 * is a direct timerCallback call. One test sets the hold parameter through the legacy parameter
 * call and checks both the switch and the needle after one tick. The other test drives a stereo
 * editor's back panel to store a new reference. It then counts the mono editor's ticks until the
 * shared calibration changes.
 */
#include "GuiTestSupport.h"
#include "KwoTenvarAudioProcessorEditor.h"
#include "KwoTenvarMAudioProcessorEditor.h"
#include "LegacyApi.h"
#include "NumberText.h"
#include "OpenEditor.h"
#include "TenvarFixture.h"
#include "TenvarMSettings.h"

KWO_BEGIN_LEGACY_API

// What only the one-needle PPM window does: the hold needle from the hold mode, and the stereo PPM
// product's saved calibration reaching the needle.
namespace
{
// The second test runs ticks 1 to 1500 and expects the calibration unchanged; it expects the
// re-read only on the tick after those.
constexpr int pollPeriod = 1501;

class TenvarmEditor : public TenvarFixture
{
protected:
    // Destroys the editor while the processor it was opened on still exists.
    ~TenvarmEditor() override
    {
        editor.reset();
        processor.reset();
    }

    tenvarm::KwoTenvarMAudioProcessorEditor& open()
    {
        processor = std::make_unique<tenvarm::KwoTenvarMAudioProcessor>();
        processor->setPlayConfigDetails (2, 2, 44100.0, 512);
        processor->prepareToPlay (44100.0, 512);
        editor = openEditor<tenvarm::KwoTenvarMAudioProcessorEditor> (*processor);
        editor->stopTimer();
        return *editor;
    }

    std::unique_ptr<tenvarm::KwoTenvarMAudioProcessor> processor;
    OpenEditor<tenvarm::KwoTenvarMAudioProcessorEditor> editor;
};

TEST_F (TenvarmEditor, HostHoldAutomationMovesTheSwitchAndTheHoldNeedleWithinATick)
{
    auto& e = open();
    struct Case
    {
        float hold;
        double switchPosition;
        bool holdNeedle;
    };
    // Hold 0.3 gives switch position 1 with the hold needle shown. Hold 0.2 gives position 0 with
    // it hidden, 1.0 gives position 2 and 0.0 gives position 0. One timerCallback per case must be
    // enough for both to follow.
    const Case cases[] = { { 0.3f, 1, true }, { 0.2f, 0, false }, { 1.0f, 2, true }, { 0.0f, 0, false } };
    for (const auto& c : cases)
    {
        processor->setParameter (0, c.hold);
        e.timerCallback();
        EXPECT_EQ (e.frontPanel->holdSlider->getValue(), c.switchPosition) << c.hold;
        EXPECT_EQ (e.frontPanel->meter->showHold, c.holdNeedle) << c.hold;
    }
}

TEST_F (TenvarmEditor, AStereoEditorsSavedReferenceReachesTheNeedleAtTheNextReread)
{
    auto stereoProcessor = std::make_unique<tenvar::KwoTenvarAudioProcessor>();
    auto stereo = openEditor<tenvar::KwoTenvarAudioProcessorEditor> (*stereoProcessor);
    stereo->stopTimer();
    auto& mono = open();
    // Delivers the messages from opening both editors before the starting calibration is read.
    guitest::pumpMessages();
    const double invRefBefore = tenvarm::calibration.invRef;

    // Sets the flag the front panel's caption click sets, then calls the listener as the panel's
    // change message would, to turn the stereo editor to its back.
    stereo->frontPanel->flipToBack = true;
    stereo->changeListenerCallback (nullptr);
    stereo->backPanel->referenceSlider->setValue (18, juce::sendNotificationSync);
    guitest::pumpMessages();
    stereo->backPanel->flipToFront = true;
    stereo->changeListenerCallback (nullptr);
    // Flipping back to the front must have stored the new reference: the knob's 18 scaled by the
    // factor shown, in the text form numberText writes.
    ASSERT_EQ (stored ("tenvarReference"), kwo::numberText ((float) (18 * (double) 0.041666f)));

    for (int tick = 1; tick < pollPeriod; ++tick)
        mono.timerCallback();
    EXPECT_EQ (tenvarm::calibration.invRef.load(), invRefBefore);
    mono.timerCallback(); // the owner's re-read
    EXPECT_EQ (tenvarm::calibration.referenceSetting.load(), tenvar::calibration.referenceSetting.load());
    EXPECT_EQ (tenvarm::calibration.invRef.load(), tenvar::calibration.invRef.load());
    EXPECT_NE (tenvarm::calibration.invRef.load(), invRefBefore);
    // Closes the stereo editor here, while its processor, a local of this test, still exists.
    stereo.reset();
}
} // namespace

KWO_END_LEGACY_API
