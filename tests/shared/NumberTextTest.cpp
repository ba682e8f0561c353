#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST (NumberText, NineSignificantDigits)
{
    EXPECT_EQ (kwo::numberText (0.5), "0.5");
    EXPECT_EQ (kwo::numberText ((double) 0.222f), "0.222000003");
    EXPECT_EQ (kwo::numberText (41 / 80.0f), "0.512499988");
}

TEST (NumberText, DecimalsRoundHalfAwayFromZeroAfterScaling)
{
    const struct
    {
        double value;
        int places;
        const char* text;
    } cases[] = {
        { 0.25, 1, "0.3" },     // JUCE 7: 0.2
        { -12.25, 1, "-12.3" }, // JUCE 7: -12.2
        { -0.25, 1, "-0.3" },
        { 2.675, 2, "2.68" }, // just below the tie, scaled onto it; JUCE 7: 2.67
        { -12.24, 1, "-12.2" },
        { 10.54, 1, "10.5" },
        { 99.96, 1, "100.0" },
        { 0.004, 2, "0.00" },
        { 0.0, 1, "0.0" },
        { -0.0, 1, "0.0" },
        { -0.04, 1, "-0.0" }, // a hair below 0 keeps its sign
        { 1.5, 6, "1.500000" },
        { 1000.0, 2, "1000.00" },
        // No panel shows these: nine significant digits.
        { 0.5, 0, "0.5" },
        { 0.125, 7, "0.125" },
        { 1.0e20, 1, "1e+20" },
        // Decimals while the digits fit a 64-bit integer, |value| * 10^places below 2^63.
        { 9.2e17, 1, "920000000000000000.0" },
        { -2.5e12, 6, "-2500000000000.000000" },
        { 9.3e17, 1, "9.3e+17" },
        { 1.0e13, 6, "1e+13" },
        { -1.0e300, 2, "-1e+300" },
        { std::numeric_limits<double>::quiet_NaN(), 1, "nan" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (kwo::decimalText (c.value, c.places), c.text) << c.value << " with " << c.places << " places";
}

TEST (NumberText, TextsReadAsJuceReadsThemWithBoundedExponents)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        { "0.5", 0.5 },
        { "0.222000003", (double) juce::String ("0.222000003").getDoubleValue() },
        { " +0.25xyz", 0.25 },
        { "word", 0.0 },
        { "", 0.0 },
        { "1e2", 100.0 },
        { "1e0000000000000002", 100.0 }, // leading zeros are no digits of the exponent
        { "1e400", inf },
        { "1e222222222222", inf }, // JUCE alone overflows an int here
        { "-1E+99999999999999999999", -inf },
        { "1e-222222222222", 0.0 },
        { "5e-9999", 0.0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (kwo::numberFromText (c.text), c.value) << c.text;
    EXPECT_TRUE (std::isnan (kwo::numberFromText ("nan")));
}
