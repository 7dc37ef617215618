#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/result.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

namespace tessary::framework {

struct ReadOptions {
    bool useEncryption = false;
    bool logFileNotFoundException = false;
    bool logException = true;
};

struct MigrationOptions {
    bool useEncryption = false;
    bool useEncryptionForOldFile = false;
    bool logFileNotFoundException = false;
    bool logException = true;
    bool serializeNewSaveIfConversionSucceeds = true;
    bool deleteOldFileIfConversionAndSerializationSucceed = false;
};

struct CopyOptions {
    bool logFileNotFoundException = false;
    bool logException = true;
    bool overWrite = false;
};

/// Reads and writes save files. Nothing here throws, and a failed write leaves the previous content.
/// Paths are full ones: see PersistentDataPath. A defaulting read keeps a file that it cannot read as
/// `<name>.damaged` (see KeepDamagedFile), and every logged failure names its file.
///
/// A write goes to the disk on the writer thread (see ReplaceFileSoon), so its result says only whether the text could
/// be made; the disk's own failures are logged. Write `Now` where what follows depends on the file being there.
enum class WriteMode { Soon, Now };

class IIoService {
public:
    virtual ~IIoService() = default;

    virtual Result<std::string, Exception> SafeReadText(const std::string& path, bool useEncryption) = 0;
    virtual Result<Exception> SafeWriteText(std::string_view text, const std::string& path, bool useEncryption) = 0;
    virtual Result<Exception> SafeWriteTextNow(std::string_view text, const std::string& path, bool useEncryption) = 0;
    /// Files that belong together, written in order on the writer thread. When one fails the rest are not written and
    /// all are deleted; then `onFailure` runs, on the writer, and the failure is logged (see ReplaceFilesSoon).
    virtual Result<Exception> SafeWriteTextsTogether(std::vector<FileContent> files, bool useEncryption,
                                                     std::function<void()> onFailure) = 0;
    /// Ok too when the file did not exist.
    virtual Result<Exception> SafeDeleteFile(const std::string& path) = 0;
    virtual Result<Exception> SafeCopyFileIfPresent(const std::string& fromPath, const std::string& destinationPath,
                                                    CopyOptions options) = 0;

    /// The encryption of the files, for a secret that is kept somewhere else.
    virtual std::string EncryptText(std::string_view text) const = 0;
    virtual Result<std::string, Exception> SafeDecryptText(std::string_view text) const = 0;

    template <class Deserialize>
    auto SafeReadFileAndConvert(const std::string& path, Deserialize deserialize, bool useEncryption = false) {
        return SafeReadText(path, useEncryption).MapSafe(deserialize);
    }

    template <class Deserialize, class MakeDefault>
    auto SafeReadFileAndConvertIfPresentOrDefault(const std::string& path, Deserialize deserialize,
                                                  MakeDefault makeDefault, ReadOptions options = {}) {
        const auto read = SafeReadFileAndConvert(path, deserialize, options.useEncryption);
        if (read.IsErr()) KeepUnreadable(path, read.UnsafeGetErr(), options);
        return read.OrLazy(makeDefault);
    }

    /// When the file is missing or damaged, converts the one at `oldPath` instead.
    template <class Deserialize, class DeserializeOld, class Convert, class Serialize, class MakeDefault>
    auto SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(const std::string& path, const std::string& oldPath,
                                                              Deserialize deserialize, DeserializeOld deserializeOld,
                                                              Convert convertOldToNew, Serialize serialize,
                                                              MakeDefault makeDefault, MigrationOptions options = {}) {
        const auto store = [&](const auto& converted) {
            // Now, since the old file may go only once the new one is safe.
            SafeSerializeToStringAndWriteDataToFile(converted, serialize, path, options.useEncryption, WriteMode::Now)
                .DoIf(options.deleteOldFileIfConversionAndSerializationSucceed,
                      [&] { SafeDeleteFile(oldPath).LogIfExceptionAndCondition(options.logException); })
                .LogIfExceptionAndCondition(options.logException);
        };
        const auto migrate = [&] {
            return SafeReadFileAndConvert(oldPath, deserializeOld, options.useEncryptionForOldFile)
                .MapSafe(convertOldToNew)
                .OrDo([&](const Exception& error) {
                    LogFailure(oldPath, error, options.logFileNotFoundException, options.logException);
                })
                .DoIf(options.serializeNewSaveIfConversionSucceeds, store)
                .OrLazy(makeDefault);
        };
        return SafeReadFileAndConvertIfPresentOrDefault(
            path, deserialize, migrate,
            {options.useEncryption, options.logFileNotFoundException, options.logException});
    }

    template <class T, class Serialize>
    Result<Exception> SafeSerializeToStringAndWriteDataToFile(const T& data, Serialize serialize,
                                                              const std::string& path, bool useEncryption = false,
                                                              WriteMode mode = WriteMode::Soon) {
        const auto text = Attempt([&]() -> std::string { return serialize(data); });
        if (text.IsErr()) return Result<Exception>::Err(text.UnsafeGetErr());
        return mode == WriteMode::Now ? SafeWriteTextNow(text.UnsafeUnwrap(), path, useEncryption)
                                      : SafeWriteText(text.UnsafeUnwrap(), path, useEncryption);
    }

    // The same for a record in its JSON form, which is what nearly every save is.

    template <class T>
    Result<T, Exception> ReadJsonFile(const std::string& path, bool useEncryption = false) {
        return SafeReadFileAndConvert(path, DeserializeJson<T>, useEncryption);
    }

    template <class T>
    T ReadJsonFileOrDefault(const std::string& path, ReadOptions options = {}) {
        return SafeReadFileAndConvertIfPresentOrDefault(path, DeserializeJson<T>, [] { return T{}; }, options);
    }

    template <class T>
    Result<Exception> WriteJsonFile(const T& data, const std::string& path, bool useEncryption = false,
                                    WriteMode mode = WriteMode::Soon) {
        return SafeSerializeToStringAndWriteDataToFile(data, SerializeJson<T>, path, useEncryption, mode);
    }

protected:
    static void LogFailure(const std::string& path, const Exception& error, bool logFileNotFoundException,
                           bool logException);
    /// A file that is there but cannot be read is set aside, since the default that the caller goes on with would
    /// be written over it.
    static void KeepUnreadable(const std::string& path, const Exception& error, ReadOptions options);
};

/// The line that logs a failed read of `path`: the file, then why.
std::string ReadFailureLine(const std::string& path, const Exception& error);

class IoService final : public IIoService {
public:
    /// Both have 16 characters. Files written with one pair can only be read with the same pair.
    IoService(std::string encryptionKey, std::string vector);

    /// The stored form of an encrypted file: AES-128-CBC in Base64.
    static std::string EncryptString(std::string_view textToEncrypt, std::string_view encryptionKey,
                                     std::string_view strIv);
    static std::string DecryptString(std::string_view textToDecrypt, std::string_view encryptionKey,
                                     std::string_view strIv);

    Result<std::string, Exception> SafeReadText(const std::string& path, bool useEncryption) override;
    Result<Exception> SafeWriteText(std::string_view text, const std::string& path, bool useEncryption) override;
    Result<Exception> SafeWriteTextNow(std::string_view text, const std::string& path, bool useEncryption) override;
    Result<Exception> SafeWriteTextsTogether(std::vector<FileContent> files, bool useEncryption,
                                             std::function<void()> onFailure) override;
    Result<Exception> SafeDeleteFile(const std::string& path) override;
    Result<Exception> SafeCopyFileIfPresent(const std::string& fromPath, const std::string& destinationPath,
                                            CopyOptions options) override;
    std::string EncryptText(std::string_view text) const override { return EncryptString(text, encryptionKey, vector); }
    Result<std::string, Exception> SafeDecryptText(std::string_view text) const override {
        return Attempt([&] { return DecryptString(text, encryptionKey, vector); });
    }

private:
    std::string encryptionKey;
    std::string vector;
};

}  // namespace tessary::framework
