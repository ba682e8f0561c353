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

    // One step of the biquad recursion with its alternating offset, on state held anywhere:
    // the filter's own, or a copy kept in locals while a block runs.
    static double biquadStep (double x, double b0, double b1, double b2, double a1, double a2,
                              double& offset, double& x1, double& x2, double& y0, double& y1, double& y2)
    {
        // The alternating offset keeps the recursion out of denormal range when the input is silent.
        offset = -offset;
        const double d = offset;
        const double xd = x + d;
        const double y = b0 * xd + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        y0 = y;
        y2 = y1;
        y1 = y + d;
        x2 = x1;
        x1 = xd;
        return y;
    }

private:
    double runBiquad (double x)
    {
        return biquadStep (x, b0, b1, b2, a1, a2, denormalOffset, x1, x2, y0, y1, y2);
    }
};
