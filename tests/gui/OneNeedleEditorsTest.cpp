/*
 * Runs the same editor checks over both one-needle products through a typed test suite.
 * VuOneNeedle and PpmOneNeedle adapt each product: its processor, editor and front panel types,
 * how to plant and read back one watched saved setting, and where its over counter and full-run
 * count live. The OneNeedleEditors fixture opens processor and editor pairs with their timers
 * stopped and ticks them by hand, so poll counts and LED steps are exact.
 */
#include "GuiTestSupport.h"
#include "KwoMarlisMAudioProcessorEditor.h"
#include "KwoTenvarMAudioProcessorEditor.h"
#include "LegacyApi.h"
#include "MarlisMSettings.h"
#include "OpenEditor.h"
#include "Registry.h"
#include "SteadyTone.h"
#include "TempRegistry.h"
#include "TenvarMSettings.h"

#include <gtest/gtest.h>

#include <functional>

KWO_BEGIN_LEGACY_API

// What both one-needle windows do alike: the caption flip, the over LED, the plate, the module's
// settings poll, and leaving the stereo product's saved settings alone.
namespace
{
// Ticks between the owning editor's re-reads of the saved settings.
constexpr int pollPeriod = 1501;

// Writes a saved value under the given product key and value name, in the store that TempRegistry
// provides.
void plantValue (const char* key, const char* name, const juce::String& text)
{
    kwo::registry::setValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\" + juce::String (key) + "\\" + name, text);
}

// Each product as the tests see it, with one saved setting whose re-reads they watch.
struct VuOneNeedle
{
    using Processor = marlism::KwoMarlisMAudioProcessor;
    using Editor = marlism::KwoMarlisMAudioProcessorEditor;
    using Front = marlism::FrontPanel;
    static void plantWatched (const juce::String& text) { plantValue ("KWOMARLIS", "vuBacklit", text); }
    // Reads the global that the editor updates on each re-read.
    static double watched() { return marlism::backlitSetting; }
    static double& overCounter (Processor& p) { return p.overCnt; }
    static double overCount() { return marlism::overCount; }
};

struct PpmOneNeedle
{
    using Processor = tenvarm::KwoTenvarMAudioProcessor;
    using Editor = tenvarm::KwoTenvarMAudioProcessorEditor;
    using Front = tenvarm::FrontPanel;
    static void plantWatched (const juce::String& text) { plantValue ("KWOTENVAR", "tenvarReference", text); }
    static double watched() { return tenvarm::calibration.referenceSetting; }
    // The PPM product keeps its over counter on the processor's meter rather than on the
    // processor.
    static double& overCounter (Processor& p) { return p.meter.overCnt; }
    static double overCount() { return tenvarm::calibration.overCount; }
};

template <typename Product>
class OneNeedleEditors : public ::testing::Test
{
protected:
    using Editor = typename Product::Editor;

    // Editors are cleared before the processors they were opened on.
    ~OneNeedleEditors() override
    {
        editors.clear();
        processors.clear();
    }

    // A processor with its editor open; the editor's timer is stopped so the test drives every tick.
    Editor& open()
    {
        processors.push_back (std::make_unique<typename Product::Processor>());
        processors.back()->setPlayConfigDetails (2, 2, 44100.0, 512);
        processors.back()->prepareToPlay (44100.0, 512);
        editors.push_back (openEditor<Editor> (*processors.back()));
        editors.back()->stopTimer();
        return *editors.back();
    }

    static void tick (Editor& editor, int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            editor.timerCallback();
    }

    // Declared first, so it is destroyed after the editors and processors.
    TempRegistry registry;
    std::vector<std::unique_ptr<typename Product::Processor>> processors;
    std::vector<OpenEditor<Editor>> editors;
};

using Products = ::testing::Types<VuOneNeedle, PpmOneNeedle>;
TYPED_TEST_SUITE (OneNeedleEditors, Products);

TYPED_TEST (OneNeedleEditors, FlipOnlyForClicksOnTheCaption)
{
    struct Case
    {
        juce::Point<int> at;
        bool flips;
    };
    // clang-format off
    const Case cases[] = { { { 5, 142 }, true }, { { 123, 166 }, true }, { { 4, 150 }, false },
                           { { 124, 150 }, false }, { { 60, 141 }, false } };
    // clang-format on
    for (const auto& c : cases)
    {
        // A front panel alone in a window, with no editor, is enough to check the caption's hit
        // area.
        typename TypeParam::Front panel;
        guitest::DesktopWindow window (panel);
        window.click (c.at);
        EXPECT_EQ (panel.flipToBack, c.flips) << c.at.toString();
    }
}

TYPED_TEST (OneNeedleEditors, OverLedBrightDimOffAfterAClickAndLitByTheNextRun)
{
    auto& e = this->open();
    auto& meter = *e.frontPanel->meter;
    auto& processor = *this->processors.back();
    guitest::DesktopWindow window (e);

    // Sets the counter to a full run, so the next tick lights the LED.
    TypeParam::overCounter (processor) = TypeParam::overCount();
    this->tick (e, 1);
    EXPECT_EQ (meter.ledState, 1);
    EXPECT_EQ (TypeParam::overCounter (processor), 0.0) << "the tick consumes the run";
    this->tick (e, 2);
    EXPECT_EQ (meter.ledState, 0) << "latched";

    window.click ({ 120, 70 }); // on the meter
    this->tick (e, 1);
    EXPECT_EQ (meter.ledState, -1);
    this->tick (e, 1);
    EXPECT_FALSE (e.latched);

    TypeParam::overCounter (processor) = TypeParam::overCount();
    this->tick (e, 1);
    EXPECT_EQ (meter.ledState, 1);
}

TYPED_TEST (OneNeedleEditors, AnyClickOnThePlateReturnsAndRereadsTheSettings)
{
    auto& e = this->open();
    guitest::DesktopWindow window (e);
    guitest::pumpMessages();
    for (const auto at : { juce::Point<int> (137, 91), juce::Point<int> (3, 3), juce::Point<int> (200, 150) })
    {
        window.click ({ 60, 155 });
        guitest::pumpMessages();
        ASSERT_TRUE (e.backPanel->isVisible());

        TypeParam::plantWatched (at.x == 137 ? "0" : "1");
        window.click (at);
        guitest::pumpMessages();
        EXPECT_TRUE (e.frontPanel->isVisible()) << at.toString();
        EXPECT_FALSE (e.backPanel->isVisible());
        EXPECT_EQ (TypeParam::watched(), at.x == 137 ? 0.0 : 1.0) << "read again on the way to the front";
    }
}

TYPED_TEST (OneNeedleEditors, OnlyTheFirstEditorPollsAndTheNextTakesOverWhenItCloses)
{
    auto& first = this->open();
    auto& second = this->open();
    EXPECT_TRUE (first.poll.pollOwner);
    EXPECT_FALSE (second.poll.pollOwner);
    // Taken at opening, so the expectations below hold whatever value the fixture started with.
    const double opened = TypeParam::watched();

    TypeParam::plantWatched ("0");
    // Ticking the non-owner through two full periods re-reads nothing.
    this->tick (second, pollPeriod * 2);
    EXPECT_EQ (TypeParam::watched(), opened) << "the second editor does not poll";
    this->tick (first, pollPeriod - 1);
    EXPECT_EQ (TypeParam::watched(), opened);
    this->tick (first, 1);
    EXPECT_EQ (TypeParam::watched(), 0.0) << "the owner re-reads on its 1501st tick";

    this->editors.front().reset();
    TypeParam::plantWatched ("1");
    // The second editor claims polling on its first tick after the owner closes. The next re-read
    // comes 1501 ticks after that.
    this->tick (second, 1);
    EXPECT_TRUE (second.poll.pollOwner) << "taken over on the next tick";
    this->tick (second, pollPeriod - 1);
    EXPECT_EQ (TypeParam::watched(), 0.0);
    this->tick (second, 1);
    EXPECT_EQ (TypeParam::watched(), 1.0) << "and re-read 1501 ticks later";
}

// The editor re-reads the saved settings when it opens, on its way to the front and on every
// poll. With nothing changed the needle under a steady tone stays where it is through each.
TYPED_TEST (OneNeedleEditors, ReReadsOfUnchangedSettingsLeaveTheNeedleWhereItIs)
{
    this->open();
    auto& processor = *this->processors.back();
    // The steady tone must settle the left needle above 0.1 after 100 plays, so a move is large
    // enough to measure.
    guitest::SteadyTone tone (processor);
    const auto needle = [&processor] { return processor.displayNeedleL (1.0f); };

    tone.play (100);
    const float steady = needle();
    ASSERT_GT (steady, 0.1f);

    const struct
    {
        const char* reread;
        std::function<void()> make;
    } rereads[] = {
        { "the poll", [this] { this->tick (*this->editors.back(), pollPeriod); } },
        { "the turn to the front",
          [this] {
              auto& e = *this->editors.back();
              // Setting the flags and calling the callback flips to the back and then to the
              // front, as the caption and plate clicks would.
              e.frontPanel->flipToBack = true;
              e.changeListenerCallback (nullptr);
              e.backPanel->flipToFront = true;
              e.changeListenerCallback (nullptr);
          } },
        { "the editor opening again",
          [this, &processor] {
              // The old editor closes before a new one opens on the same processor, and the new
              // timer is stopped as in open.
              this->editors.clear();
              this->editors.push_back (openEditor<typename TypeParam::Editor> (processor));
              this->editors.back()->stopTimer();
          } },
    };
    for (const auto& r : rereads)
    {
        r.make();
        // Sixteen further plays, each within a relative 1e-4 of the steady value. For example,
        // with steady 0.5 the allowed drift is 5e-5.
        for (int i = 1; i <= 16; ++i)
        {
            tone.play (1);
            EXPECT_NEAR (needle(), steady, 1e-4f * steady) << "in tick " << i << " after " << r.reread;
        }
    }
}

TYPED_TEST (OneNeedleEditors, NeverWriteTheRegistry)
{
    // A planted value gives each re-read something to act on, so any write-back would show in the
    // file.
    TypeParam::plantWatched ("0.25");
    const auto file = this->registry.file();
    ASSERT_TRUE (file.setReadOnly (true));
    juce::MemoryBlock before;
    file.loadFileAsData (before);
    const auto listing = [this] {
        juce::StringArray names;
        for (const auto& f : this->registry.directory().findChildFiles (juce::File::findFilesAndDirectories, false))
            names.add (f.getFileName() + " " + juce::String (f.getLastModificationTime().toMilliseconds()));
        names.sort (false);
        return names.joinIntoString (", ");
    };
    const auto filesBefore = listing();

    {
        auto& e = this->open();
        {
            guitest::DesktopWindow window (e);
            guitest::pumpMessages();
            // Ticks past one poll period, so the editor re-reads at least once before the clicks.
            this->tick (e, pollPeriod + 2);
            window.doubleClick ({ 210, 154 }); // the hold switch
            window.click ({ 60, 155 });
            guitest::pumpMessages();
            // After the flip to the back, this click on the plate returns to the front and
            // re-reads the settings.
            window.click ({ 100, 50 });
            guitest::pumpMessages();
            this->tick (e, 3);
        } // the window leaves the desktop before its editor goes
        this->editors.clear();
        this->processors.clear();
    }

    juce::MemoryBlock after;
    file.loadFileAsData (after);
    // The file's bytes, together with the directory listing below, must be unchanged after the
    // editor and processor close.
    EXPECT_EQ (after, before);
    EXPECT_EQ (listing(), filesBefore) << "nothing made or changed beside it";
    file.setReadOnly (false);
}
} // namespace

KWO_END_LEGACY_API
