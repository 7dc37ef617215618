/*
 * Ties a reactive property to one key of the preference store. Construction writes the initial
 * value if the key is missing and then loads what is stored, and later changes are written as they
 * happen.
 */
#pragma once

#include <concepts>
#include <string>

#include "platform/reactive/subject.h"
#include "platform/storage/preference_store.h"

namespace tessary::levels {

/// A property of a one-field record that lives in the preference store, where a missing key is created at once.
template <class Record>
class StoredProperty final : public ReactiveProperty<Record> {
public:
    // The write handler keeps only the pointer, so the key must outlive the property, as a string
    // literal does.
    StoredProperty(const char* key, const Record& initial) {
        if (!PreferenceStore::HasKey(key)) Write(key, initial);
        this->Set(Read(key));
        // Subscribing delivers the current value at once. Skipping it avoids writing back what was
        // just read.
        this->Skip(1).Subscribe([key](const Record& record) { Write(key, record); }).AddTo(writing);
    }

private:
    static Record Read(const char* key) {
        Record record;
        // Binds the only field by reference; a record with two fields would not compile.
        auto& [field] = record;
        if constexpr (std::same_as<decltype(field), std::string>) {
            field = PreferenceStore::GetString(key);
        } else if constexpr (std::same_as<decltype(field), bool>) {
            field = PreferenceStore::GetInt(key) == 1;
        } else {
            field = PreferenceStore::GetInt(key);
        }
        return record;
    }

    static void Write(const char* key, const Record& record) {
        const auto& [field] = record;
        if constexpr (std::same_as<decltype(field), const std::string>) {
            PrefsHelper::SetAndSaveString(key, field);
        } else {
            PrefsHelper::SetAndSaveInt(key, field);
        }
    }

    DisposableBag writing;
};

}  // namespace tessary::levels
