/*
 * Implements file reading, writing, copying and deleting so that failures come back as results
 * instead of exceptions. Text passes through optional AES and Base64 steps between the caller and
 * the disk. Writes are either handed over for later or done before the call returns, and failed
 * reads are logged or set aside by the shared helpers.
 */
#include "framework/io/io_service.h"

#include "platform/log.h"
#include "platform/storage/crypto.h"
#include "platform/storage/files.h"

namespace tessary::framework {

std::string ReadFailureLine(const std::string& path, const Exception& error) {
    // What the files throw names the file already.
    if (error.Is<FileException>()) return error.Message();
    return "Could not read \"" + path + "\": " + Shortened(error.Message(), 240);
}

void IIoService::LogFailure(const std::string& path, const Exception& error, bool logFileNotFoundException,
                            bool logException) {
    // A missing file obeys only its own flag, so logException has no effect on it.
    if (error.Is<FileNotFoundException>() ? logFileNotFoundException : logException)
        Log::Exception(ReadFailureLine(path, error));
}

void IIoService::KeepUnreadable(const std::string& path, const Exception& error, ReadOptions options) {
    // With no file on the disk there is nothing to set aside, so the failure is at most logged.
    if (error.Is<FileNotFoundException>() || !FileExists(path))
        return LogFailure(path, error, options.logFileNotFoundException, options.logException);
    // The file is set aside even when logging is off; the option silences only the line.
    const std::string line = KeepDamagedFile(path, error.Message());
    if (options.logException) Log::Exception(line);
}

IoService::IoService(std::string encryptionKey, std::string vector)
    : encryptionKey(std::move(encryptionKey)), vector(std::move(vector)) {}

std::string IoService::EncryptString(std::string_view textToEncrypt, std::string_view encryptionKey,
                                     std::string_view strIv) {
    return ToBase64(EncryptAes(textToEncrypt, encryptionKey, strIv));
}

std::string IoService::DecryptString(std::string_view textToDecrypt, std::string_view encryptionKey,
                                     std::string_view strIv) {
    return DecryptAes(FromBase64(textToDecrypt), encryptionKey, strIv);
}

Result<std::string, Exception> IoService::SafeReadText(const std::string& path, bool useEncryption) {
    return Attempt([&] {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        std::string text = ReadFile(path);
        // The mark is removed before decryption, since it is not part of the Base64 text, and also
        // keeps plain text clean for the parser.
        if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
        return useEncryption ? DecryptString(text, encryptionKey, vector) : text;
    });
}

Result<Exception> IoService::SafeWriteText(std::string_view text, const std::string& path, bool useEncryption) {
    // Encryption runs here, inside the attempt, so its failure reaches the result. Plain text is
    // copied into a string because the write may happen after the caller's view has gone.
    return Attempt(
        [&] { ReplaceFileSoon(path, useEncryption ? EncryptString(text, encryptionKey, vector) : std::string(text)); });
}

Result<Exception> IoService::SafeWriteTextNow(std::string_view text, const std::string& path, bool useEncryption) {
    // Both branches become a view; the encrypted temporary lives until ReplaceFile returns, so no
    // copy is needed.
    return Attempt([&] { ReplaceFile(path, useEncryption ? EncryptString(text, encryptionKey, vector) : text); });
}

Result<Exception> IoService::SafeWriteTextsTogether(std::vector<FileContent> files, bool useEncryption,
                                                    std::function<void()> onFailure) {
    return Attempt([&] {
        if (useEncryption) {
            // All files are encrypted before any is handed over. If one fails, none is written and
            // onFailure is not called; the error is only in the result.
            for (FileContent& file : files) file.Content = EncryptString(file.Content, encryptionKey, vector);
        }
        ReplaceFilesSoon(std::move(files), std::move(onFailure));
    });
}

Result<Exception> IoService::SafeDeleteFile(const std::string& path) {
    return Attempt([&] { DeleteFile(path); });
}

Result<Exception> IoService::SafeCopyFileIfPresent(const std::string& fromPath, const std::string& destinationPath,
                                                   CopyOptions options) {
    const auto copy = [&] {
        // Reading comes before the check of the destination, so a missing source is reported as
        // such even when the destination exists.
        const std::string content = ReadFile(fromPath);
        if (!options.overWrite && FileExists(destinationPath)) {
            throw FileException("The file \"" + destinationPath + "\" already exists");
        }
        ReplaceFile(destinationPath, content);
    };
    // The failure is logged under the source path and still returned to the caller.
    return Attempt(copy).OrDo([&](const Exception& error) {
        LogFailure(fromPath, error, options.logFileNotFoundException, options.logException);
    });
}

}  // namespace tessary::framework
