#pragma once
// The entity's named properties: string and bool attributes, each with a keep flag saying whether it is
// written to saves (an attribute without a keep flag is written). Every entity kind carries one.

#include <map>
#include <string>

#include "entity/hxIComponent.h"
#include "entity/hxTypeHash.h"

class hxCAttributeComponent : public hxIComponent {
  public:
    static constexpr const char* kTypeName = "hxCAttributeComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCAttributeComponent(hxIEntity* owner) : hxIComponent(owner) {}

    // component slots
    // The attribute record: kept strings (key, value lines) in key order, "strEnd", kept bools (key,
    // "1"/"0"), "boolEnd".
    void Save(hxCSaveText& text) override;
    // Reads the record back; the attributes are added with keep flag true. Stops at the end of the text when
    // a terminator is missing.
    void Load(hxCSaveText& text) override;
    // A copy of the string and bool attributes without keep flags.
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // string attributes
    // Adds the attribute and its keep flag when the key is absent; an existing attribute stays unchanged.
    void AddString(const std::string& key, const std::string& value, bool keep);
    // Changes an existing attribute; nothing when absent.
    void SetString(const std::string& key, const std::string& value);
    bool HasString(const std::string& key) const { return strings.count(key) != 0; }
    // The value; the empty string when absent (callers check HasString first).
    const std::string& GetString(const std::string& key) const;

    // bool attributes
    // Adds the attribute with keep flag true when absent; an existing attribute stays unchanged.
    void AddBool(const std::string& key, bool value);
    // Changes an existing attribute; nothing when absent.
    void SetBool(const std::string& key, bool value);
    bool HasBool(const std::string& key) const { return bools.count(key) != 0; }
    // False when absent.
    bool GetBool(const std::string& key) const;

  private:
    bool IsKept(const std::string& key) const;

    std::map<std::string, std::string> strings; // string attributes
    std::map<std::string, bool> bools;          // bool attributes
    std::map<std::string, bool> keepFlags;      // whether the attribute of that key is written to saves
};
