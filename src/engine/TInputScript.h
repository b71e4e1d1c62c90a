#pragma once
// Scripted input for headless runs: events injected at given frame numbers (format: docs/input-scripts.md).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/TEngine.h"

namespace RT50 {

class TInputScript {
  public:
    // Reads a script text; malformed lines are reported with the name and line number and skipped.
    // Returns the number of malformed lines.
    int LoadText(const std::string& text, const std::string& name);
    // Reads a script file from disk (a command-line path, not an engine path); false when it cannot be read.
    bool LoadFile(const std::string& path);

    // The events to inject in the given frame, in script order.
    std::vector<TEvent> GetEventsForFrame(uint64_t frame) const;
    bool IsEmpty() const { return events.empty(); }

  private:
    std::multimap<uint64_t, TEvent> events; // frame number → event, in script order within a frame
};

} // namespace RT50
