#pragma once

#include "PlateBackPanel.h"

namespace tenvarm
{
// The back of the one-needle PPM window.
class BackPanel : public kwo::PlateBackPanel
{
public:
    BackPanel();
};
} // namespace tenvarm
