// What both stereo editors do alike, tested on each.
#include "EditorFixture.h"
#include "GuiTestSupport.h"
#include "KwoMarlisAudioProcessorEditor.h"
#include "KwoTenvarAudioProcessorEditor.h"
#include "LegacyApi.h"
#include "MarlisFixture.h"
#include "NumberText.h"
#include "SteadyTone.h"
#include "TenvarFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// Paired with KWO_END_LEGACY_API at the end of the file; the two enclose the whole anonymous
// namespace and must stay together.
KWO_BEGIN_LEGACY_API

namespace
{
// Traits for one product: the fixture, processor, editor and back-panel types the typed tests
// instantiate, plus the setting index and registry names they check. registryNames lists each key
// that must appear quoted and followed by '=' in the saved registry file; plate holds back-panel
// points away from any control.
struct Marlis
{
    using Fixture = MarlisFixture;
    using Processor = marlis::KwoMarlisAudioProcessor;
    using Editor = marlis::KwoMarlisAudioProcessorEditor;
    using BackPanel = marlis::BackPanel;
    static constexpr int overCountIndex = marlis::overCountIndex;
    static constexpr const char* registryNames[] = { "vuType", "vuM", "vuReference", "vuIntegration", "vuBacklit", "vuHold", "vuOver", "vuOverRef" };
    // The registry key whose stored text must equal the over-count knob's value after the turn to
    // the front.
    static constexpr const char* oversName = "vuOver";
    // The plate, the version text, under the REFERENCE text, the free middle.
    static constexpr juce::Point<int> plate[] = { { 5, 5 }, { 345, 90 }, { 45, 80 }, { 300, 150 } };
};

// Same members as Marlis so every typed test reads either alike; Tenvar saves seven registry names
// against Marlis's eight and has its own plate points.
struct Tenvar
{
    using Fixture = TenvarFixture;
    using Processor = tenvar::KwoTenvarAudioProcessor;
    using Editor = tenvar::KwoTenvarAudioProcessorEditor;
    using BackPanel = tenvar::BackPanel;
    static constexpr int overCountIndex = tenvar::overCountIndex;
    static constexpr const char* registryNames[] = { "tenvarReference", "tenvarIntegration", "tenvarHold", "tenvarReturn",
                                                     "tenvarOver", "tenvarOverReference", "tenvarMS" };
    static constexpr const char* oversName = "tenvarOver";
    // The plate, the version text, the REFERENCE text, the free middle.
    static constexpr juce::Point<int> plate[] = { { 5, 5 }, { 335, 91 }, { 45, 82 }, { 350, 140 } };
};

// Empty: start, open, processor, registry, stored and the rest come from guitest::EditorFixture,
// instantiated with the product's fixture, processor and editor types.
template <typename Product>
class StereoEditors : public guitest::EditorFixture<typename Product::Fixture, typename Product::Processor, typename Product::Editor>
{
};

struct ProductNames
{
    // gtest passes the type index too; it is ignored, and any product that is not Marlis is named
    // KwoTenvar.
    template <typename Product>
    static std::string GetName (int)
    {
        return std::is_same_v<Product, Marlis> ? "KwoMarlis" : "KwoTenvar";
    }
};

using Products = ::testing::Types<Marlis, Tenvar>;
// Runs each TYPED_TEST below once per product, with TypeParam set to Marlis and then Tenvar.
TYPED_TEST_SUITE (StereoEditors, Products, ProductNames);

TYPED_TEST (StereoEditors, AChangeMessageWhileAFlipIsPendingWritesNothing)
{
    this->start();
    auto& e = this->open();
    guitest::pumpMessages();
    // Read after pumpMessages so a change message pending from opening has already run; a later
    // difference could only come from the steps below.
    const float overs = this->processor->getSetting (TypeParam::overCountIndex);

    // dontSendNotification moves the knob without a command, so only a change pass could write its
    // value into the settings.
    e.backPanel->oversSlider->setValue (8, juce::dontSendNotification);
    e.frontPanel->flipToBack = true;
    // The change message arrives while flipToBack is set: the editor must only turn over, clearing
    // the flag and writing neither the setting nor the registry file.
    e.changeListenerCallback (e.frontPanel.get());
    EXPECT_EQ (this->processor->getSetting (TypeParam::overCountIndex), overs);
    EXPECT_TRUE (e.backPanel->isVisible());
    EXPECT_FALSE (e.frontPanel->isVisible());
    EXPECT_FALSE (e.frontPanel->flipToBack);
    EXPECT_FALSE (this->registry.file().exists()) << "turning over saves nothing";
}

TYPED_TEST (StereoEditors, TurningBackToTheFrontSavesEverySetting)
{
    this->start();
    auto& e = this->open();
    guitest::DesktopWindow window (e);
    guitest::pumpMessages();

    window.click ({ 270, 155 }); // the caption
    guitest::pumpMessages();
    ASSERT_TRUE (e.backPanel->isVisible());
    EXPECT_FALSE (this->registry.file().exists()) << "turning over saves nothing";

    // The knob sends its command synchronously, and the turn back by clicking the plate must then
    // save every name in registryNames.
    e.backPanel->oversSlider->setValue (6, juce::sendNotificationSync);
    guitest::pumpMessages();
    window.click ({ 340, 20 }); // the plate
    guitest::pumpMessages();
    EXPECT_TRUE (e.frontPanel->isVisible());
    EXPECT_FALSE (e.backPanel->isVisible());

    const auto saved = this->registry.file().loadFileAsString();
    for (const char* name : TypeParam::registryNames)
        EXPECT_TRUE (saved.contains ("\"" + juce::String (name) + "\"=")) << name;
    // The expected text is traced through the same casts: 6 × 0.111f in double, narrowed to float,
    // widened back to double and formatted by kwo::numberText, so the float rounding is matched to
    // the last digit.
    EXPECT_EQ (this->stored (TypeParam::oversName), kwo::numberText ((double) (float) (6 * (double) 0.111f)));
}

// The change pass writes every control that sends no command into the settings again, and the
// turn to the front saves them all: under a steady tone neither moves a needle.
TYPED_TEST (StereoEditors, ChangePassesAndTurnsLeaveTheNeedlesWhereTheyAre)
{
    auto& p = this->start();
    auto& e = this->open();
    guitest::pumpMessages();
    guitest::SteadyTone tone (p);
    // Both needle readings at once, always with the same argument, so that successive readings are
    // comparable.
    const auto needles = [&p] { return std::pair { p.displayNeedleL (1.0f), p.displayNeedleR (1.0f) }; };

    tone.play (100);
    const auto steady = needles();
    // Guards against comparing two needles at rest, where a move caused by the actions below could
    // go unseen.
    ASSERT_GT (steady.first, 0.1f);

    // Three actions run in order on the same editor: a change pass, then the turns to the back and
    // to the front, each made by setting the flag and delivering a change message with a null
    // source.
    const struct
    {
        const char* action;
        std::function<void()> make;
    } actions[] = {
        { "a change pass", [&e] { e.backPanel->oversSlider->setValue (6, juce::sendNotificationSync); } },
        { "the turn to the back", [&e] { e.frontPanel->flipToBack = true; e.changeListenerCallback (nullptr); } },
        { "the turn to the front", [&e] { e.backPanel->flipToFront = true; e.changeListenerCallback (nullptr); } },
    };
    for (const auto& a : actions)
    {
        a.make();
        guitest::pumpMessages();
        // After each action, 16 single plays must keep each needle within a relative 1e-4 of its
        // settled value, e.g. a steady 0.8 may drift at most 0.00008.
        for (int i = 1; i <= 16; ++i)
        {
            tone.play (1);
            const auto now = needles();
            EXPECT_NEAR (now.first, steady.first, 1e-4f * steady.first) << "in tick " << i << " after " << a.action;
            EXPECT_NEAR (now.second, steady.second, 1e-4f * steady.second) << "in tick " << i << " after " << a.action;
        }
    }
}

TYPED_TEST (StereoEditors, BackPanelFlipsOnAnyClickOutsideItsControls)
{
    // A bare back panel outside any editor, so a click can only set its own flag.
    typename TypeParam::BackPanel back;
    guitest::DesktopWindow window (back);
    for (const auto at : TypeParam::plate)
    {
        // Reset before each click so every plate point is tested on its own.
        back.flipToFront = false;
        window.click (at);
        EXPECT_TRUE (back.flipToFront) << at.toString();
    }

    back.flipToFront = false;
    // The over-count knob's centre, in the panel's own coordinates, must leave the flag false.
    window.click (back.oversSlider->getBounds().getCentre());
    EXPECT_FALSE (back.flipToFront) << "a click on a knob only turns the knob";
}
} // namespace

KWO_END_LEGACY_API
