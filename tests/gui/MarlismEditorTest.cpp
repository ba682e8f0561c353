/*
 * Drives the one-needle VU product's editor by calling its timer by hand. It covers the caption
 * flip, the 0.25 hold threshold, the over LED cycle, a plate click that returns to the front and
 * re-reads the settings, which editor polls the saved settings every 1501 ticks, a stereo editor's
 * saved settings reaching the mono window at the next re-read, and that nothing writes the
 * registry. open builds processor and editor pairs kept in the fixture's vectors. plant and
 * stored, from MarlisFixture, write and read saved values.
 */
#include "GuiTestSupport.h"
#include "KwoMarlisAudioProcessorEditor.h"
#include "KwoMarlisMAudioProcessorEditor.h"
#include "LegacyApi.h"
#include "MarlisFixture.h"
#include "MarlisMSettings.h"
#include "OpenEditor.h"

KWO_BEGIN_LEGACY_API

namespace
{
using marlism::KwoMarlisMAudioProcessor;
using marlism::KwoMarlisMAudioProcessorEditor;
using MEditor = OpenEditor<KwoMarlisMAudioProcessorEditor>;

// Ticks between the owning editor's re-reads. The first re-read lands on tick 1501.
constexpr int pollPeriod = 1501;

class MarlismEditor : public MarlisFixture
{
protected:
    // Editors are cleared before processors because each editor was opened on one of these
    // processors.
    ~MarlismEditor() override
    {
        editors.clear();
        processors.clear();
    }

    // A processor with its editor open; the editor's timer is stopped so the test drives every tick.
    KwoMarlisMAudioProcessorEditor& open()
    {
        processors.push_back (std::make_unique<KwoMarlisMAudioProcessor>());
        // Two inputs and two outputs at 44.1 kHz with 512-sample blocks, prepared before the
        // editor opens.
        processors.back()->setPlayConfigDetails (2, 2, 44100.0, 512);
        processors.back()->prepareToPlay (44100.0, 512);
        editors.push_back (openEditor<KwoMarlisMAudioProcessorEditor> (*processors.back()));
        // With the timer stopped, timerCallback runs only when tick calls it, so tick counts are
        // exact.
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

// Compares every 7th pixel of the 250 by 122 face. The face sits at (12, 16) on the background.
// The strip stacks faces 122 rows apart, so face 4 starts at strip row 488.
bool showsFace (const marlism::FrontPanel& panel, int face)
{
    for (int y = 0; y < 122; y += 7)
        for (int x = 0; x < 250; x += 7)
            if (panel.background.getPixelAt (12 + x, 16 + y) != panel.faceStrip.getPixelAt (x, 122 * face + y))
                return false;
    return true;
}

TEST_F (MarlismEditor, FlipsOnlyForClicksOnTheCaption)
{
    struct Case
    {
        juce::Point<int> at;
        bool flips;
    };
    // The caption spans x 5 to 123 and starts at y 142. Each case probes one edge or the pixel
    // just past it.
    const Case cases[] = { { { 5, 142 }, true }, { { 123, 166 }, true }, { { 4, 150 }, false },
                           { { 124, 150 }, false }, { { 60, 141 }, false } };
    for (const auto& c : cases)
    {
        marlism::FrontPanel panel;
        guitest::DesktopWindow window (panel);
        window.click (c.at);
        EXPECT_EQ (panel.flipToBack, c.flips) << c.at.toString();
    }
}

TEST_F (MarlismEditor, HoldNeedleShowsFromAHoldParameterOfAQuarter)
{
    marlism::COldVuMeter2 meter (128.0f, 155.0f, 3.0f, 134.0f, 121.0f, 134.0f);
    for (const float p : { 0.0f, 0.2499f, 0.25f, 0.5f, 1.0f })
    {
        meter.setValues (1.0f, 1.2f, p, 0.0f);
        // Hold shows from exactly 0.25 upward, so 0.2499 keeps it hidden.
        EXPECT_EQ (meter.showHold, p >= 0.25f) << p;
    }
}

TEST_F (MarlismEditor, OverLedBrightDimOffAfterAClickAndLitByTheNextRun)
{
    auto& e = open();
    auto& meter = *e.frontPanel->meter;
    auto& processor = *processors.back();
    guitest::DesktopWindow window (e);

    // A full run on the over counter. The first tick lights the LED (1) and zeroes the counter.
    // Two more ticks leave it latched at 0.
    processor.overCnt = marlism::overCount;
    tick (e, 1);
    EXPECT_EQ (meter.ledState, 1.0f);
    EXPECT_EQ (processor.overCnt, 0.0);
    tick (e, 2);
    EXPECT_EQ (meter.ledState, 0.0f);

    // A click on the meter turns the LED off (-1) at the next tick, and the tick after that clears
    // latched. A new run then lights it again.
    window.click ({ 120, 70 });
    tick (e, 1);
    EXPECT_EQ (meter.ledState, -1.0f);
    tick (e, 1);
    EXPECT_FALSE (e.latched);

    processor.overCnt = marlism::overCount;
    tick (e, 1);
    EXPECT_EQ (meter.ledState, 1.0f);
}

TEST_F (MarlismEditor, AnyClickOnThePlateReturnsAndRereadsTheSettings)
{
    auto& e = open();
    guitest::DesktopWindow window (e);
    guitest::pumpMessages();
    for (const auto at : { juce::Point<int> (137, 91), juce::Point<int> (3, 3), juce::Point<int> (200, 150) })
    {
        window.click ({ 60, 155 });
        guitest::pumpMessages();
        ASSERT_TRUE (e.backPanel->isVisible());

        // Each point plants a different value, so the value read back shows a re-read happened on
        // that click.
        plant ("vuBacklit", at.x == 137 ? "0" : "1");
        window.click (at);
        guitest::pumpMessages();
        EXPECT_TRUE (e.frontPanel->isVisible()) << at.toString();
        EXPECT_FALSE (e.backPanel->isVisible());
        EXPECT_EQ (marlism::backlitSetting.load(), at.x == 137 ? 0.0 : 1.0) << "read again on the way to the front";
    }
}

TEST_F (MarlismEditor, OnlyTheFirstEditorPollsAndTheNextTakesOverWhenItCloses)
{
    auto& first = open();
    auto& second = open();
    EXPECT_TRUE (first.poll.pollOwner);
    EXPECT_FALSE (second.poll.pollOwner);

    plant ("vuBacklit", "0");
    tick (second, pollPeriod * 2);
    // backlitSetting keeps its value from before the plant, since ticks of the non-owner never
    // re-read.
    EXPECT_EQ (marlism::backlitSetting.load(), 0.5) << "the second editor does not poll";
    tick (first, pollPeriod - 1);
    EXPECT_EQ (marlism::backlitSetting.load(), 0.5);
    tick (first, 1);
    EXPECT_EQ (marlism::backlitSetting.load(), 0.0) << "the owner re-reads on its 1501st tick";

    // Closing the owner leaves the second editor to claim polling on its next tick. Its 1501-tick
    // count starts there.
    editors.front().reset();
    plant ("vuBacklit", "1");
    tick (second, 1);
    EXPECT_TRUE (second.poll.pollOwner) << "taken over on the next tick";
    tick (second, pollPeriod - 1);
    EXPECT_EQ (marlism::backlitSetting.load(), 0.0);
    tick (second, 1);
    EXPECT_EQ (marlism::backlitSetting.load(), 1.0) << "and re-read 1501 ticks later";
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
    // With flipToBack set, the callback turns the stereo editor to its back, as a caption click
    // would.
    stereo->changeListenerCallback (nullptr);
    stereo->backPanel->backlitSlider->setValue (4, juce::sendNotificationSync);
    stereo->backPanel->integrationSlider->setValue (20, juce::sendNotificationSync);
    guitest::pumpMessages();
    stereo->backPanel->flipToFront = true;
    stereo->changeListenerCallback (nullptr);
    // The stereo editor saves its settings on the way back to the front, so the mono side can only
    // learn them through a re-read.
    ASSERT_EQ (stored ("vuBacklit"), "1");

    const double before = processors.back()->ballistics->frequency;
    tick (mono, pollPeriod - 1);
    EXPECT_FALSE (showsFace (*mono.frontPanel, 4));
    // Until the re-read tick neither the face nor the needle's ballistics change.
    EXPECT_EQ (processors.back()->ballistics->frequency, before);
    tick (mono, 1); // the re-read
    EXPECT_EQ (marlism::integrationTime.load(), marlis::integrationTime.load());
    // After the re-read the mono integration time matches the stereo one, and the ballistics
    // frequency is 500 divided by it.
    EXPECT_EQ (processors.back()->ballistics->frequency, 500.0 / marlism::integrationTime.load()) << "needle retuned";
    // On the re-read tick the controls are refreshed from the old values first, so face 4 shows
    // only one tick later.
    EXPECT_FALSE (showsFace (*mono.frontPanel, 4)) << "the controls were refreshed before the re-read";
    tick (mono, 1);
    EXPECT_TRUE (showsFace (*mono.frontPanel, 4));
    stereo.reset();
}

// The registry file is made read-only, and its bytes, its modification time and the directory
// listing are all compared before and after.
TEST_F (MarlismEditor, NeverWritesTheRegistry)
{
    plant ("vuBacklit", "0.25");
    const auto file = registry.file();
    ASSERT_TRUE (file.setReadOnly (true));
    juce::MemoryBlock before;
    file.loadFileAsData (before);
    const auto modified = file.getLastModificationTime();
    // Lists names with modification times, sorted, so a new file or a touched file changes the
    // string.
    const auto listing = [this] {
        juce::StringArray names;
        for (const auto& f : registry.directory().findChildFiles (juce::File::findFilesAndDirectories, false))
            names.add (f.getFileName() + " " + juce::String (f.getLastModificationTime().toMilliseconds()));
        names.sort (false);
        return names.joinIntoString (", ");
    };
    const auto filesBefore = listing();

    {
        auto& e = open();
        {
            guitest::DesktopWindow window (e);
            guitest::pumpMessages();
            // Ticks past one poll period, so at least one poll re-read happens.
            tick (e, pollPeriod + 2);
            window.doubleClick ({ 210, 154 }); // the hold switch
            window.click ({ 60, 155 });
            guitest::pumpMessages();
            window.click ({ 100, 50 });
            guitest::pumpMessages();
            tick (e, 3);
        }
        // The window goes before its editor; closing the editor and the processor writes nothing either.
        editors.clear();
        processors.clear();
    }

    juce::MemoryBlock after;
    file.loadFileAsData (after);
    EXPECT_EQ (after, before);
    EXPECT_EQ (file.getLastModificationTime(), modified);
    EXPECT_EQ (listing(), filesBefore) << "nothing made or changed beside it";
    file.setReadOnly (false);
}
} // namespace

KWO_END_LEGACY_API
