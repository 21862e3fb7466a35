/*
 * Holds one version word for the whole process, 3.10 until SetVersion replaces it.
 */
#include "platform/kernel/system.h"

namespace {

uint16_t g_version = kWindows310;

}  // namespace

uint16_t GetVersion() {
    return g_version;
}

void SetVersion(uint16_t version) {
    g_version = version;
}

bool HasNewLook() {
    return g_version >= kWindows395;
}
