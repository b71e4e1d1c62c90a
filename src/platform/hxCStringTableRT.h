#pragma once
// The string table over the engine's localised string table; a missing key gives "#####".

#include "platform/hxIStringTable.h"

namespace RT50 {
class TStringTable;
}

class hxCStringTableRT : public hxIStringTable {
  public:
    // Wraps the engine table and sets it quiet, so missing keys are reported nowhere else.
    explicit hxCStringTableRT(RT50::TStringTable& engineTable);
    std::string GetString(const std::string& key) override;

  private:
    RT50::TStringTable& engineTable;
};
