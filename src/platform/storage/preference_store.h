#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessary {

/// Small values that survive a restart, shared by all scenes. Main thread only. A key read with another type than it
/// was written with gives the default. Without a DataFolder the values live in memory.
class PreferenceStore {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetLong(std::string_view key, int64_t value);
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Makes the changes durable. A failure is only logged, and the next Save tries again.
    static void Save();

private:
    friend class DataFolder;
    static void Open(std::string path);
    static void Close();
};

namespace PrefsHelper {

void SetAndSaveInt(std::string_view key, int value);
void SetAndSaveLong(std::string_view key, int64_t value);
void SetAndSaveFloat(std::string_view key, float value);
void SetAndSaveBool(std::string_view key, bool value);
void SetAndSaveString(std::string_view key, std::string_view value);
void DeleteAndSave(std::string_view key);

}  // namespace PrefsHelper
}  // namespace tessary
