#pragma once
// The framework's entity factory. A layer name says through a kind name it contains (a prefix such as "HDN-")
// which components its entity gets; the kinds are matched in registration order, by containment.

#include <map>
#include <string>
#include <vector>

#include "entity/hxIEntityFactory.h"

class hxIComponentFactory;

class hxCHOGEntityFactory : public hxIEntityFactory {
  public:
    // The kind of every layer whose name contains no known kind name: a plain picture.
    static constexpr const char* kPlainPictureKind = "MASK-";
    // Tested before every other kind, anywhere in the name.
    static constexpr const char* kTutorialKind = "TUT";

    // Registers the kind table.
    hxCHOGEntityFactory();

    // creation
    std::unique_ptr<hxIEntity> CreateEmptyEntity() override;
    std::unique_ptr<hxIEntity> CreateEntityFromName(const std::string& layerName) override;
    std::unique_ptr<hxIEntity> CreateEntityWithComponents(const std::vector<uint32_t>& typeIds) override;
    // A new entity with a copy of every component of the source, owned by the new entity (copies get no
    // Init).
    std::unique_ptr<hxIEntity> CloneEntity(hxIEntity& source);

    // kinds
    // The kind name of a layer name: "TUT" when it contains "TUT", else the first registered kind name it
    // contains, else "MASK-".
    std::string FindKind(const std::string& layerName) const;
    // The component type ids of a kind, or none when the kind is unknown.
    const std::vector<uint32_t>* GetKindComponents(const std::string& kindName) const;
    // The class names of the kind table's components of a kind (attribute and sprite first), or none for a
    // kind the table does not hold; the content check names the classes that are not registered.
    static std::vector<std::string> GetKindComponentClasses(const std::string& kindName);
    // The classes of a kind that nothing has registered; the content check and the entity manager name them
    // to content authors.
    static std::vector<std::string> GetUnbuiltClasses(const std::string& kindName,
                                                      const hxIComponentFactory& components);
    // Appends a kind at the end of the matching order (a second registration of a name is ignored).
    void RegisterKind(const std::string& kindName, std::vector<uint32_t> typeIds);

  private:
    std::map<std::string, std::vector<uint32_t>> kinds; // kind name -> component type ids, in creation order
    std::vector<std::string> kindOrder;                 // kind names in registration (= matching) order
};
