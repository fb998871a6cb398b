/*
 * Keeps three login texts on disk, each as the hex of a salt followed by its AES ciphertext, and
 * reads them back. Store settles the passphrase file first, seals the texts under it and then
 * replaces the login file; Load reads both files and unseals the same three elements.
 */
#include "KelvaneData/Services/SyncLogin.h"

#include "KelvaneDataCore/Formats/Aes.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr const char* LoginFile = "Backup.xml";
constexpr const char* PassphraseFile = "Backup.key";
constexpr std::size_t PassphraseSize = 32;
constexpr std::size_t SaltSize = 32;

// Draws a new salt for each text, so equal texts are sealed differently. The salt goes in front
// unencrypted, because Unseal needs it to derive the key again.
std::string Seal(std::string_view text, ByteView passphrase) {
    const Bytes salt = Aes::RandomSalt(SaltSize);
    return ToHex(salt) + ToHex(Aes::Encrypt(AsBytes(text), Aes::DeriveKey(passphrase, salt)));
}

std::string Unseal(std::string_view hex, ByteView passphrase) {
    const Bytes sealed = StringToByteArray(hex);
    // The first 32 bytes are the salt, so 33 are the least that leave something to decrypt.
    if (sealed.size() <= SaltSize)
        throw FormatError("A sealed text is too short.");
    const Aes::Key key = Aes::DeriveKey(passphrase, ByteView(sealed).first(SaltSize));
    return std::string(AsText(Aes::Decrypt(ByteView(sealed).subspan(SaltSize), key)));
}

Bytes EnsurePassphrase(const fs::path& file) {
    // On an error file_size gives the largest possible number, so a missing file gets a new
    // passphrase just like one of the wrong size. One of 32 bytes is kept, as texts sealed under
    // it need it.
    if (std::error_code missing; fs::file_size(file, missing) != PassphraseSize)
        ReplaceFile(file, Aes::RandomSalt(PassphraseSize), OwnerOnly);
    return ReadAllBytes(file);
}

}  // namespace

bool SyncLogin::IsStored(const fs::path& baseDir) {
    std::error_code unreadable;
    return fs::exists(baseDir / LoginFile, unreadable);
}

SyncLogin SyncLogin::Load(const fs::path& baseDir) {
    const Bytes passphrase = ReadAllBytes(baseDir / PassphraseFile);
    const KVXDocument document = KVXDocument::Load(baseDir / LoginFile);
    return NamingFile(baseDir / LoginFile, [&] {
        const auto open = [&](std::string_view name) {
            return Unseal(document.RequiredElement("Backup").RequiredElement(name).Value(), passphrase);
        };
        return SyncLogin{open("FTPHost"), open("FTPUser"), open("FTPPass")};
    });
}

void SyncLogin::Store(const fs::path& baseDir) const {
    const Bytes passphrase = EnsurePassphrase(baseDir / PassphraseFile);
    KVXElement root("Backup");
    root.Add("FTPHost", Seal(Host, passphrase));
    root.Add("FTPUser", Seal(User, passphrase));
    root.Add("FTPPass", Seal(Password, passphrase));
    ReplaceFile(baseDir / LoginFile, AsBytes(KVXDocument(std::move(root)).ToString()), OwnerOnly);
}

}  // namespace KelvaneData
