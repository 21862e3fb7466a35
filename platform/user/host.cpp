#include "platform/user/host.h"

namespace {

Host* g_host = nullptr;
std::optional<std::string> g_clipboard;

}  // namespace

Host::Host() {
    g_host = this;
}

Host::~Host() {
    g_host = nullptr;
}

Host* Host::Current() {
    return g_host;
}

std::string GetProgramTitle() {
    return g_host ? g_host->title() : std::string{};
}

void MessageBeep() {
    if (g_host) g_host->OnBeep();
}

void WinHelp(std::string_view file, uint32_t context) {
    if (g_host) g_host->OnHelp(file, context);
}

const std::optional<std::string>& GetClipboardText() {
    if (g_host) g_host->OnClipboardWanted();
    return g_clipboard;
}

void SetClipboardText(std::string_view text) {
    g_clipboard = std::string{text};
    if (g_host) g_host->OnClipboardChanged();
}
