/*
 * Collects what a run leaves behind: a live count for each kind of object, kept by increments and
 * decrements, and a set of misuse texts, in which a repeated report appears once. The final
 * description lists misuses first, in sorted order.
 */
#include "platform/kernel/diagnostics.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// Indexed by LiveKind, so the order must match the enumeration.
constexpr std::array kKindNames{"windows", "drawing objects", "memory blocks", "OLE objects", "libraries"};

std::array<int, kKindNames.size()> g_live{};
std::set<std::string, std::less<>> g_misuses;

}  // namespace

void CountLive(LiveKind kind, int change) {
    g_live[static_cast<size_t>(kind)] += change;
}

int LiveCount(LiveKind kind) {
    return g_live[static_cast<size_t>(kind)];
}

void ReportMisuse(std::string_view what) {
    g_misuses.emplace(what);
}

void StopAtMistake([[maybe_unused]] std::string_view what) {
#ifdef LUMISET_CHECKED
    std::fprintf(stderr, "a mistake of the program's own: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
#endif
}

std::vector<std::string> DescribeLeftovers() {
    std::vector<std::string> lines(g_misuses.begin(), g_misuses.end());
    for (size_t kind = 0; kind < g_live.size(); ++kind) {
        // A negative count, from more releases than creations, is listed too.
        if (g_live[kind] != 0)
            lines.push_back(std::string{kKindNames[kind]} + " still alive: " + std::to_string(g_live[kind]));
    }
    return lines;
}
