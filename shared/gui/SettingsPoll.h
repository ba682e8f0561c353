#pragma once

// The one-needle products read their calibration from the stereo product's saved values: one
// editor per module, the poll's owner, reads them again every 1501 ticks, so that a change made
// in a stereo editor reaches every open one-needle window. The first editor opened owns the
// poll; when it closes, the next editor whose timer fires takes it over.
namespace kwo
{
class SettingsPoll
{
public:
    // pollTaken: the module's own flag of whether some editor owns its poll.
    explicit SettingsPoll (bool& pollTaken);
    ~SettingsPoll();

    // Whether this tick's poll re-reads the settings (to read them before the tick takes the
    // processor's lock).
    bool rereadsThisTick() const;

    // One tick: takes the poll over when no editor owns it, and lets the owner re-read, by
    // calling reread, on every 1501st tick.
    template <typename Reread>
    void pollSettings (bool owner, Reread&& reread)
    {
        takeOverIfFree();
        if (! owner)
            return;
        if (pollCount >= period)
        {
            reread();
            pollCount = 0;
        }
        else
        {
            ++pollCount;
        }
    }

    bool pollOwner = false;
    int pollCount = 0; // ticks since the owner's last re-read

private:
    static constexpr int period = 1500;
    void takeOverIfFree();

    bool& pollTaken;
};
} // namespace kwo
