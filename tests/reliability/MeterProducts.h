/*
 * Gathers the four meter products into one table, so reliability tests can loop over them by index
 * without naming a processor class. Each entry pairs a constructor with lambdas that static_cast
 * the generic AudioProcessor back to its own class and read the members the editor reads. Every
 * lambda must therefore be handed an instance made by the same entry's create. The table is a
 * function-local static built on the first call and shared by every later call.
 */
#pragma once

// The four meters behind one face, for the tests that treat every product alike.

#include "KwoMarlisAudioProcessor.h"
#include "KwoMarlisMAudioProcessor.h"
#include "KwoTenvarAudioProcessor.h"
#include "KwoTenvarMAudioProcessor.h"
#include "ProcessWideSettings.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Stereo entries give four display values and two over counters, mono entries two and one; tests
// split the display result at size()/2 into needles and holds.
struct MeterProduct
{
    const char* name;
    const char* stateTag;
    std::vector<std::pair<int, int>> channelConfigurations; // (inputs, outputs)
    // Index of the hold parameter: 1 for Kwo Marlis, 0 for the others.
    int holdParameter;
    // Returns a new instance on each call, owned by the caller.
    std::function<std::unique_ptr<juce::AudioProcessor>()> create;
    // Every display operation the editor calls at the elapsed fraction x: needles, then holds.
    std::function<std::vector<float> (juce::AudioProcessor&, float x)> display;
    // What a click on a meter does.
    std::function<void (juce::AudioProcessor&, float x)> resetHold;
    // The over counters the editor reads.
    std::function<std::vector<double> (juce::AudioProcessor&)> overCounters;
    // The calibration every instance in the process meters with.
    std::function<std::vector<double>()> settings;
    // Puts the process back to before its first instance: no settings loaded, every value 0.
    std::function<void()> forgetSettings;
};

// Each product lists its channel configurations in its own order: Kwo Marlis puts (1, 2) before
// (1, 1), the others the reverse; index 0 is (2, 2) for all.
inline const std::vector<MeterProduct>& meterProducts()
{
    using marlis::KwoMarlisAudioProcessor;
    using marlism::KwoMarlisMAudioProcessor;
    using tenvar::KwoTenvarAudioProcessor;
    using tenvarm::KwoTenvarMAudioProcessor;

    // clang-format off
    static const std::vector<MeterProduct> products {
        { "Kwo Marlis", "KWOMARLISsettings", { { 2, 2 }, { 1, 2 }, { 1, 1 } }, 1,
          [] { return std::make_unique<KwoMarlisAudioProcessor>(); },
          [] (juce::AudioProcessor& p, float x) {
              // This is an unchecked downcast, so handing in another product's processor is
              // undefined behaviour.
              auto& m = static_cast<KwoMarlisAudioProcessor&> (p);
              return std::vector<float> { m.displayNeedleL (x), m.displayNeedleR (x), m.displayHoldL (x), m.displayHoldR (x) };
          },
          [] (juce::AudioProcessor& p, float x) { static_cast<KwoMarlisAudioProcessor&> (p).resetHold (x); },
          [] (juce::AudioProcessor& p) {
              auto& m = static_cast<KwoMarlisAudioProcessor&> (p);
              // The counters are returned as doubles so a test can check that each is finite,
              // non-negative and whole.
              return std::vector<double> { m.overCntL, m.overCntR };
          },
          [] { return processwide::withMidAtten (marlis::calibration, marlis::midAtten); },
          [] { processwide::forgetLoaded (marlis::calibration, marlis::midAtten, marlis::settingsLoaded); } },
        { "Kwo MarlisM", "KWOMARLISMsettings", { { 2, 2 }, { 1, 1 }, { 1, 2 } }, 0,
          [] { return std::make_unique<KwoMarlisMAudioProcessor>(); },
          [] (juce::AudioProcessor& p, float x) {
              // The mono entries report and clear only calibration values; the stereo entries also
              // include midAtten and pass their settingsLoaded flag to forgetLoaded.
              auto& m = static_cast<KwoMarlisMAudioProcessor&> (p);
              return std::vector<float> { m.displayNeedleL (x), m.displayHoldL (x) };
          },
          [] (juce::AudioProcessor& p, float x) { static_cast<KwoMarlisMAudioProcessor&> (p).resetHold (x); },
          [] (juce::AudioProcessor& p) { return std::vector<double> { static_cast<KwoMarlisMAudioProcessor&> (p).overCnt }; },
          [] { return processwide::valuesOf (marlism::calibration); },
          [] { processwide::clear (marlism::calibration); } },
        { "Kwo Tenvar", "KWOTENVARsettings", { { 2, 2 }, { 1, 1 }, { 1, 2 } }, 0,
          [] { return std::make_unique<KwoTenvarAudioProcessor>(); },
          [] (juce::AudioProcessor& p, float x) {
              // The Tenvar entries drop x when resetting the hold, because their resetHold takes
              // no argument; the Marlis entries pass x on.
              auto& m = static_cast<KwoTenvarAudioProcessor&> (p);
              return std::vector<float> { m.displayNeedleL (x), m.displayNeedleR (x), m.displayHoldL (x), m.displayHoldR (x) };
          },
          [] (juce::AudioProcessor& p, float) { static_cast<KwoTenvarAudioProcessor&> (p).resetHold(); },
          [] (juce::AudioProcessor& p) {
              auto& m = static_cast<KwoTenvarAudioProcessor&> (p);
              // Tenvar keeps its over counters in per-channel meter objects rather than on the
              // processor.
              return std::vector<double> { m.meterL.overCnt, m.meterR.overCnt };
          },
          [] { return processwide::withMidAtten (tenvar::calibration, tenvar::midAtten); },
          [] { processwide::forgetLoaded (tenvar::calibration, tenvar::midAtten, tenvar::settingsLoaded); } },
        { "Kwo TenvarM", "KWOTENVARMsettings", { { 2, 2 }, { 1, 1 }, { 1, 2 } }, 0,
          [] { return std::make_unique<KwoTenvarMAudioProcessor>(); },
          [] (juce::AudioProcessor& p, float x) {
              auto& m = static_cast<KwoTenvarMAudioProcessor&> (p);
              return std::vector<float> { m.displayNeedleL (x), m.displayHoldL (x) };
          },
          [] (juce::AudioProcessor& p, float) { static_cast<KwoTenvarMAudioProcessor&> (p).resetHold(); },
          [] (juce::AudioProcessor& p) { return std::vector<double> { static_cast<KwoTenvarMAudioProcessor&> (p).meter.overCnt }; },
          [] { return processwide::valuesOf (tenvarm::calibration); },
          [] { processwide::clear (tenvarm::calibration); } },
    };
    // clang-format on
    return products;
}

// The host parameters as the host reads them.
inline std::vector<float> hostParameters (juce::AudioProcessor& p)
{
    // Values come back in index order, so two results compare equal only when they have the same
    // parameter count and equal values at each index.
    KWO_BEGIN_LEGACY_API
    std::vector<float> values;
    for (int i = 0; i < p.getNumParameters(); ++i)
        values.push_back (p.getParameter (i));
    KWO_END_LEGACY_API
    return values;
}
