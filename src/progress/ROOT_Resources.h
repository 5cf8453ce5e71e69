#pragma once
#include <string>
#include <vector>

#include "progress/ROOT_Resource.h"
#include "progress/SaveJson.h"

namespace Root {

// A slot's resources and currencies. Only the saved form lives here so far; the operations on
// resources come with the resources manager.
class ROOT_Resources {
public:
    SaveJson ToSaveJson() const;
    // Members it cannot read keep their defaults and are reported.
    void ReadSave(const SaveJson& j, SaveReadReport& report);

    const OrderedMap<ROOT_Resource>& Resources() const { return _resources; }
    const OrderedMap<std::vector<ROOT_Resource>>& TagsSets() const { return _tagsSets; }

private:
    OrderedMap<ROOT_Resource> _resources;
    OrderedMap<std::vector<ROOT_Resource>> _tagsSets;
};

}  // namespace Root
