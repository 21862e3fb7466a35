#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class LiveKind { Window, DrawingObject, MemoryBlock, OleObject, Library };

void CountLive(LiveKind kind, int change);
int LiveCount(LiveKind kind);

/// A member that keeps its owner in the count of live objects.
template <LiveKind Kind>
class Counted {
public:
    Counted() { CountLive(Kind, 1); }
    Counted(const Counted&) : Counted() {}
    Counted& operator=(const Counted&) = default;
    ~Counted() { CountLive(Kind, -1); }
};

/// Records a call that a correct program never makes, such as drawing with a deleted pen.
void ReportMisuse(std::string_view what);

/// A mistake in the program's own logic, such as a name or a number that no member has. A checked build stops
/// there, and its tests with it; any other goes on, and the caller reports it as a misuse.
void StopAtMistake(std::string_view what);

/// One line for each kind of object that is still alive and for each kind of misuse. Empty after a clean run.
std::vector<std::string> DescribeLeftovers();
