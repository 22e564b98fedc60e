/*
 * Keeps secrets as a JSON object in memory and stores them as one encrypted file. The constructor
 * reads and unseals the file; Write and Delete change only the memory and set changed_, and Commit
 * seals and writes the whole object when that flag is set. The key is not stored: it is derived
 * again from the machine id and the salt at the head of the file.
 */
#include "platform/credentials.h"

#include <sodium.h>

#include <array>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

// The file is the salt, the nonce and the sealed JSON object.
constexpr size_t kSaltSize = crypto_generichash_KEYBYTES;
constexpr size_t kHeaderSize = kSaltSize + crypto_secretbox_NONCEBYTES;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// A keyed hash of the machine id, with the salt as hash key: the same id and salt give the same
// key again.
auto DeriveKey(std::string machineId, const unsigned char* salt) {
  std::array<unsigned char, crypto_secretbox_KEYBYTES> key{};
  crypto_generichash(key.data(), key.size(), Bytes(machineId), machineId.size(), salt, kSaltSize);
  return key;
}

std::string Seal(std::string plain, const std::string& machineId) {
  std::string file(kHeaderSize + crypto_secretbox_MACBYTES + plain.size(), '\0');
  // Fills the salt and the nonce in one call. It must come before DeriveKey, which reads the salt
  // from this buffer, and it makes each save differ even for equal secrets.
  randombytes_buf(file.data(), kHeaderSize);
  crypto_secretbox_easy(Bytes(file) + kHeaderSize, Bytes(plain), plain.size(),
                        Bytes(file) + kSaltSize, DeriveKey(machineId, Bytes(file)).data());
  return file;
}

std::string Unseal(std::string file, const std::string& machineId) {
  // Without this check, the unsigned subtraction below would wrap round to a huge size for a short
  // file.
  if (file.size() < kHeaderSize + crypto_secretbox_MACBYTES) return "";
  std::string plain(file.size() - kHeaderSize - crypto_secretbox_MACBYTES, '\0');
  const int status =
      crypto_secretbox_open_easy(Bytes(plain), Bytes(file) + kHeaderSize, file.size() - kHeaderSize,
                                 Bytes(file) + kSaltSize, DeriveKey(machineId, Bytes(file)).data());
  // Opening also verifies the authentication tag, so altered bytes or a different machine id end
  // here with an empty result.
  return status == 0 ? plain : "";
}

}  // namespace

Credentials::Credentials(std::string path, std::string machineId)
    : path_(std::move(path)), machineId_(std::move(machineId)) {
  // Must precede the other sodium calls. A repeated start returns 1, which is no failure.
  if (sodium_init() < 0) throw StartupError("Cannot start the encryption library.");
  const std::optional<std::string> file = Files::Read(path_);
  // No file is a normal first start, so there is no warning.
  if (!file) return;
  const std::optional<Json> secrets = Json::TryParse(Unseal(*file, machineId_));
  if (secrets && secrets->IsObject())
    secrets_ = *secrets;
  else
    Log::Warning("The stored credentials cannot be read; signing in again renews them.");
}

std::optional<std::string> Credentials::Read(const std::string& key) const {
  if (!secrets_[key].IsString()) return std::nullopt;
  return secrets_[key].AsString();
}

void Credentials::Write(const std::string& key, const std::string& secret) {
  // Writing an equal value leaves changed_ alone and so causes no file write.
  if (Read(key) == secret) return;
  secrets_.Set(key, secret);
  changed_ = true;
}

void Credentials::Delete(const std::string& key) {
  if (secrets_.EditObject().erase(key)) changed_ = true;
}

void Credentials::Commit() {
  if (!changed_) return;
  try {
    Files::Write(path_, Seal(secrets_.Dump(), machineId_));
    changed_ = failing_ = false;
  } catch (const std::exception& error) {
    // changed_ stays set after a failure, so the next call tries again; failing_ limits the log to
    // the first failure until a write succeeds.
    if (!std::exchange(failing_, true)) Log::Error(error.what());
  }
}

}  // namespace platform
