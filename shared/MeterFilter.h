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

private:
    double runBiquad (double x);
};
