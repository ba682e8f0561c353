#include "GuiTestSupport.h"
#include "KwoMarlisAudioProcessorEditor.h"
#include "KwoMarlisMAudioProcessorEditor.h"
#include "LegacyApi.h"
#include "MarlisFixture.h"
#include "MarlisMSettings.h"
#include "OpenEditor.h"

KWO_BEGIN_LEGACY_API

// What only the one-needle VU window does: the hold needle from the raw hold parameter, and the
// face of the stereo product's backlight.
namespace
{
using marlism::KwoMarlisMAudioProcessor;
using marlism::KwoMarlisMAudioProcessorEditor;
using MEditor = OpenEditor<KwoMarlisMAudioProcessorEditor>;

constexpr int pollPeriod = 1501;

class MarlismEditor : public MarlisFixture
{
protected:
    ~MarlismEditor() override
    {
        editors.clear();
        processors.clear();
    }

    // A processor with its editor open; the editor's timer is stopped so the test drives every tick.
    KwoMarlisMAudioProcessorEditor& open()
    {
        processors.push_back (std::make_unique<KwoMarlisMAudioProcessor>());
        processors.back()->setPlayConfigDetails (2, 2, 44100.0, 512);
        processors.back()->prepareToPlay (44100.0, 512);
        editors.push_back (openEditor<KwoMarlisMAudioProcessorEditor> (*processors.back()));
        editors.back()->stopTimer();
        return *editors.back();
    }

    static void tick (KwoMarlisMAudioProcessorEditor& editor, int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            editor.timerCallback();
    }

    std::vector<std::unique_ptr<KwoMarlisMAudioProcessor>> processors;
    std::vector<MEditor> editors;
};

bool showsFace (const marlism::FrontPanel& panel, int face)
{
    for (int y = 0; y < 122; y += 7)
        for (int x = 0; x < 250; x += 7)
            if (panel.background.getPixelAt (12 + x, 16 + y) != panel.faceStrip.getPixelAt (x, 122 * face + y))
                return false;
    return true;
}

TEST_F (MarlismEditor, HoldNeedleShowsFromAHoldParameterOfAQuarter)
{
    marlism::COldVuMeter2 meter (128.0f, 155.0f, 3.0f, 134.0f, 121.0f, 134.0f);
    for (const float p : { 0.0f, 0.2499f, 0.25f, 0.5f, 1.0f })
    {
        meter.setValues (1.0f, 1.2f, p, 0.0f);
        EXPECT_EQ (meter.showHold, p >= 0.25f) << p;
    }
}

TEST_F (MarlismEditor, AStereoEditorsSavedChangesReachTheWindowAtTheNextReread)
{
    auto stereoProcessor = std::make_unique<marlis::KwoMarlisAudioProcessor>();
    auto stereo = openEditor<marlis::KwoMarlisAudioProcessorEditor> (*stereoProcessor);
    stereo->stopTimer();
    auto& mono = open();
    guitest::pumpMessages();
    const int face = mono.frontPanel->backlitIndex;
    ASSERT_TRUE (showsFace (*mono.frontPanel, face));

    // On the stereo back panel: the coldest face and the longest integration, then back to the front.
    stereo->frontPanel->flipToBack = true;
    stereo->changeListenerCallback (nullptr);
    stereo->backPanel->backlitSlider->setValue (4, juce::sendNotificationSync);
    stereo->backPanel->integrationSlider->setValue (20, juce::sendNotificationSync);
    guitest::pumpMessages();
    stereo->backPanel->flipToFront = true;
    stereo->changeListenerCallback (nullptr);
    ASSERT_EQ (stored ("vuBacklit"), "1");

    const double before = processors.back()->ballistics->frequency;
    tick (mono, pollPeriod - 1);
    EXPECT_FALSE (showsFace (*mono.frontPanel, 4));
    EXPECT_EQ (processors.back()->ballistics->frequency, before);
    tick (mono, 1); // the re-read
    EXPECT_EQ (marlism::integrationTime.load(), marlis::integrationTime.load());
    EXPECT_EQ (processors.back()->ballistics->frequency, 500.0 / marlism::integrationTime.load()) << "needle retuned";
    EXPECT_FALSE (showsFace (*mono.frontPanel, 4)) << "the controls were refreshed before the re-read";
    tick (mono, 1);
    EXPECT_TRUE (showsFace (*mono.frontPanel, 4));
    stereo.reset();
}
} // namespace

KWO_END_LEGACY_API
