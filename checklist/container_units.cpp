/*
 * Converts between pixels and the container's units by way of himetric, the unit that a control
 * site's TransformCoords works with. Going to pixels rounds and then clamps to 16 bits instead of
 * wrapping.
 */
#include "checklist/container_units.h"

#include "platform/ole/units.h"

float ToContainerUnits(const Ref<IOleControlSite>& site, int16_t pixels) {
    if (!site) return pixels;
    return static_cast<float>(
        site->TransformCoords(PixelsToHimetric(pixels), CoordinateTransform::HimetricToContainer));
}

int16_t ToPixels(const Ref<IOleControlSite>& site, float length) {
    if (!site) return Saturate<int16_t>(std::round(length));
    const double himetric = site->TransformCoords(length, CoordinateTransform::ContainerToHimetric);
    return Saturate<int16_t>(HimetricToPixels(Saturate<int>(std::round(himetric))));
}
