/*
 * Offers the encoding of an image as a PNG in memory.
 */
#pragma once

#include <string>

#include "platform/gdi/image.h"

std::string EncodePng(const Image& image);
