#pragma once

// One channel of filtering in double precision: a biquad (or one-pole) with eleven response
// types. The coefficients follow the Audio EQ Cookbook with a Q that shrinks towards Nyquist.
class MeterFilter
{
public:
    enum Type
    {
        bypass = 0,
        highPass = 1,
        dcBlocker = 2,
        lowShelf = 3,
        peaking = 4,
        bandPass = 5,
        notch = 6,
        highShelf = 7,
        lowPass = 8,
        smoother = 9,
        allPass = 10
    };

    MeterFilter (double sampleRate, double frequency, double q, double gainDb, int type);

    // A rate that is not finite and positive changes nothing.
    void setSampleRate (double newRate);
    void reset();
    void calculate();
    double process (double x);
    double processBiquad (double x);

    double sampleRate;
    int type;
    double frequency;
    double q;
    double gainDb;
    double denormalOffset = 1e-14;
    double a0 = 1, a1 = 1, a2 = 1, b0 = 1, b1 = 1, b2 = 1;
    double x1 = 0, x2 = 0, y0 = 0, y1 = 0, y2 = 0;

    // What recalculating a low-pass sets the offset to; its next step flips it.
    static constexpr double lowPassOffset = 1e-12;

    // The biquad's output for an input xd that carries the offset, from the last two inputs and
    // outputs (offsets included), evaluated left to right. Written once for any value type: a
    // double, or a pair of them (kwo::DoublePair) for two filters at once.
    template <typename V>
    static V biquadOutput (V xd, V x1, V x2, V y1, V y2, V b0, V b1, V b2, V a1, V a2)
    {
        return b0 * xd + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    }

    // Moves the recursion on by the output y of input xd, made with offset d.
    template <typename V>
    static void biquadAdvance (V xd, V y, V d, V& x1, V& x2, V& y0, V& y1, V& y2)
    {
        y0 = y;
        y2 = y1;
        y1 = y + d;
        x2 = x1;
        x1 = xd;
    }

    // One step of the biquad recursion with its alternating offset, on state held anywhere:
    // the filter's own, or a copy kept in locals while a block runs.
    template <typename V>
    static V biquadStep (V x, V b0, V b1, V b2, V a1, V a2, V& offset, V& x1, V& x2, V& y0, V& y1, V& y2)
    {
        // The alternating offset keeps the recursion out of denormal range when the input is silent.
        offset = -offset;
        const V d = offset;
        const V xd = x + d;
        const V y = biquadOutput (xd, x1, x2, y1, y2, b0, b1, b2, a1, a2);
        biquadAdvance (xd, y, d, x1, x2, y0, y1, y2);
        return y;
    }

private:
    double runBiquad (double x)
    {
        return biquadStep (x, b0, b1, b2, a1, a2, denormalOffset, x1, x2, y0, y1, y2);
    }
};
