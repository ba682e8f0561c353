/*
 * Copies one 250 by 122 cell of the vertically stacked face strip into the panel art.
 */
#include "VuFaces.h"

namespace marlis
{
void drawFace (juce::Image& panelArt, const juce::Image& faceStrip, int face, juce::Point<int> windowCorner)
{
    constexpr int width = 250, height = 122;
    juce::Graphics g (panelArt);
    // The source row is height times face; for example, face 2 starts at y 244.
    g.drawImage (faceStrip, windowCorner.x, windowCorner.y, width, height, 0, height * face, width, height, false);
}
} // namespace marlis
