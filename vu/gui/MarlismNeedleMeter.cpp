/*
 * Steps the raw hold parameter into a hold mode before the stereo meter decides whether to show
 * the hold needle.
 */
#include "MarlismNeedleMeter.h"

#include "SettingSteps.h"

namespace marlism
{
void COldVuMeter2::setValues (float level, float holdLevel, float holdParameter, float led)
{
    marlis::COldVuMeter2::setValues (level, holdLevel, (float) kwo::knobStep (holdParameter, 2), led);
}
} // namespace marlism
