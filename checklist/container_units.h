#pragma once

#include "platform/ole/embedding.h"

// The margins are kept in pixels, but read and written in the container's units. Without a site those are pixels.

float ToContainerUnits(const Ref<IOleControlSite>& site, int16_t pixels);
int16_t ToPixels(const Ref<IOleControlSite>& site, float length);
