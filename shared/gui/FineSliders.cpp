/*
 * Switches a knob between whole and fine steps as Shift changes, and keeps the panel's drag
 * distance so it can be restored.
 */
#include "FineSliders.h"

FineAdjustSlider::FineAdjustSlider (double max, double fine)
    : maximum (max), fineInterval (fine)
{
    normalDragSensitivity = getMouseDragSensitivity();
}

void FineAdjustSlider::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    if (modifiers.isShiftDown())
    {
        setRange (0.0, maximum, fineInterval);
        // Four times the distance for the same range.
        setMouseDragSensitivity (4 * normalDragSensitivity);
    }
    else
    {
        setMouseDragSensitivity (normalDragSensitivity);
        setRange (0.0, maximum, 1.0);
    }
}
