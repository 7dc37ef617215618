#pragma once

#include <string>
#include <string_view>

#include "meta/collections/collection.h"

// The two stored forms of a collection. Reading throws JsonException.
namespace tessary::meta {

CollectionInfo ParseCollectionConfig(std::string_view text);

std::string SerializeCollectionSave(const CollectionInfo& collection);
/// The configuration decides what exists; the save only adds progress and raises flags.
CollectionInfo MergeCollectionSave(CollectionInfo config, std::string_view saveText);

}  // namespace tessary::meta
