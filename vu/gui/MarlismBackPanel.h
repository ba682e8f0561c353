#pragma once

#include "PlateBackPanel.h"

namespace marlism
{
// The back of the one-needle VU window.
class BackPanel : public kwo::PlateBackPanel
{
public:
    BackPanel();
};
} // namespace marlism
