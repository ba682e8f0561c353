#pragma once

// What every editor's meter tick works out alike, under the processor's callback lock.
namespace kwo
{
// How far the clock has run into the last block, in block lengths: not below 0 and with no
// upper bound (a stalled host lets it grow). A block of no length gives infinity or NaN, which
// the display operations turn into the needle at rest.
double elapsedBlockFraction (double blockTime, double blockDuration);

// One side's over LED for this tick, from the over run counter that the audio thread fills:
// 1 (bright) when a complete run waits, which is consumed and latched; 0 (dim) while latched;
// -1 (off) otherwise. The latch drops once the meter shows the LED off.
float overLedState (double overCount, double& overCounter, bool& latched, double shownLedState);

// Whether a click on the meter asked for something; the request is taken.
bool takeRequest (bool& request);

// Whether a click on either meter asked for something; the request is taken from both, since a
// click acts on the pair.
bool takeRequest (bool& leftRequest, bool& rightRequest);

// A click switches a latched (dim) LED off; a bright one keeps its tick.
float dimLedSwitchedOff (float ledState);
} // namespace kwo
