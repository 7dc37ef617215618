/*
 * Builds a localization key from a collection's type and a category's identifier and looks it up,
 * so "Pets" among the avatars is read from Avatar_Collection_Pets.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "framework/localization/localization_manager.h"
#include "meta/collections/collection.h"
#include "platform/container/inject.h"

namespace tessary::meta {

class CollectionLocalizationService {
public:
    /// The name of a category, in the player's language.
    std::string GetCollectionName(CollectionType collectionType, const std::string& collectionIdentifier) const {
        // Without a default case, a compiler can warn when a new type has no prefix here.
        switch (collectionType) {
            case CollectionType::Avatar: return localizationManager->Get("Avatar_Collection_" + collectionIdentifier);
            case CollectionType::Image: return localizationManager->Get("Image_Collection_" + collectionIdentifier);
        }
        // Reached only by a value that has no case above.
        throw std::out_of_range("collectionType");
    }

private:
    Inject<framework::ILocalizationManager> localizationManager;
};

}  // namespace tessary::meta
