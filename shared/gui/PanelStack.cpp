/*
 * Routes one change message from either panel: a plain control change pushes the controls, while a
 * flip request turns the panels over instead.
 */
#include "PanelStack.h"

namespace kwo
{
void takePanelChange (juce::Component& editor, FrontPanelBase& front, PlateBackPanel& back,
                      const std::function<void()>& pushControls, const std::function<void()>& comingToFront)
{
    if (! front.flipToBack && ! back.flipToFront)
        pushControls();

    if (front.flipToBack)
    {
        front.flipToBack = false;
        turnOver (editor, back, front);
    }

    if (back.flipToFront)
    {
        comingToFront();
        back.flipToFront = false;
        turnOver (editor, front, back);
    }

    // Cleared after every message, so the tick's refresh of the controls resumes.
    front.changed = false;
}
} // namespace kwo
