// Makes one instance of a one-needle product, as a host does, and prints the calibration that
// it read from the registry: one "name=text" line per registry value, the text being what the
// stereo product would write for the value held.
//
//   kwo-settings-probe <"Kwo MarlisM" | "Kwo TenvarM">

#include "KwoMarlisMAudioProcessor.h"
#include "KwoTenvarMAudioProcessor.h"
#include "MarlisMSettings.h"
#include "MarlisSettings.h"
#include "NumberText.h"
#include "PpmCalibration.h"
#include "TenvarMSettings.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace
{
void printValue (const juce::String& path, float value)
{
    std::printf ("%s=%s\n", path.fromLastOccurrenceOf ("\\", false, false).toRawUTF8(),
                 kwo::numberText ((double) value).toRawUTF8());
}

template <typename Value>
float heldValue (const std::atomic<Value>& value)
{
    return (float) value.load();
}

void printMarlisM()
{
    const marlism::KwoMarlisMAudioProcessor processor;
    const struct
    {
        int index;
        float value;
    } held[] = {
        { marlism::vuTypeIndex, heldValue (marlism::vuType) },
        { marlism::referenceIndex, heldValue (marlism::referenceSetting) },
        { marlism::integrationIndex, heldValue (marlism::integrationSetting) },
        { marlism::backlitIndex, heldValue (marlism::backlitSetting) },
        { marlism::holdTimeIndex, heldValue (marlism::holdSetting) },
        { marlism::overCountIndex, heldValue (marlism::oversSetting) },
        { marlism::overRefIndex, heldValue (marlism::overRefSetting) },
    };
    for (const auto& setting : held)
        printValue (marlis::registryPath (marlism::stereoIndexFor (setting.index)), setting.value);
}

void printTenvarM()
{
    const tenvarm::KwoTenvarMAudioProcessor processor;
    for (const auto setting : { ppm::Setting::reference, ppm::Setting::integration, ppm::Setting::holdTime,
                                ppm::Setting::returnTime, ppm::Setting::overCount, ppm::Setting::overRef })
        printValue (ppm::registryPath (setting), tenvarm::calibration.position (setting));
}
} // namespace

int main (int argc, char** argv)
{
    if (argc == 2 && std::strcmp (argv[1], "Kwo MarlisM") == 0)
        printMarlisM();
    else if (argc == 2 && std::strcmp (argv[1], "Kwo TenvarM") == 0)
        printTenvarM();
    else
    {
        std::fprintf (stderr, "usage: kwo-settings-probe <\"Kwo MarlisM\" | \"Kwo TenvarM\">\n");
        return 2;
    }
    return 0;
}
