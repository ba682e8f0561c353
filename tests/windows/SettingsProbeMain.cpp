// Makes one instance of each one-needle product named, as a host does, and prints the
// calibration that it read from the registry: one "name=text" line per registry value, the text
// being what the stereo product would write for the value held. With several products, each
// one's lines follow a line "product: <name>".
//
//   kwo-settings-probe <"Kwo MarlisM" | "Kwo TenvarM">...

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
#include <vector>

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
    const struct
    {
        const char* name;
        void (*print)();
    } products[] = { { "Kwo MarlisM", printMarlisM }, { "Kwo TenvarM", printTenvarM } };

    std::vector<void (*)()> printers;
    for (int i = 1; i < argc; ++i)
        for (const auto& product : products)
            if (std::strcmp (argv[i], product.name) == 0)
                printers.push_back (product.print);

    if (argc < 2 || printers.size() != (size_t) argc - 1)
    {
        std::fprintf (stderr, "usage: kwo-settings-probe <\"Kwo MarlisM\" | \"Kwo TenvarM\">...\n");
        return 2;
    }
    for (size_t i = 0; i < printers.size(); ++i)
    {
        if (printers.size() > 1)
            std::printf ("product: %s\n", argv[i + 1]);
        printers[i]();
    }
    return 0;
}
