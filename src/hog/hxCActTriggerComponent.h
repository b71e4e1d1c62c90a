#pragma once
// Ties an entity to the acts in which it takes part. The act value is a list of act numbers separated by
// "-", each optionally written with "ACT" in front ("2", "ACT3", "2-ACT4-5"). An empty act value means no
// restriction for showing the entity, but such an entity never counts as unfinished.

#include <string>

class hxCActTriggerComponent {
  public:
    // act rules
    // True when one element of actValue names act; an element without digits reads as act 0.
    static bool Accepts(const std::string& actValue, int act);

    // act value
    const std::string& GetActValue() const { return actValue; }
    void SetActValue(const std::string& value) { actValue = value; }

    static const char* const kTypeName;

  private:
    std::string actValue; // "-"-separated act numbers; empty at first
};
