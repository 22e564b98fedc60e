/*
 * Checks that stored secrets come back only under the machine name they were written with, and
 * that a file which cannot be opened reads as holding none. Each test commits through one
 * Credentials and reads through another on the same path, so the answers come from the file and
 * not from memory.
 */
#include "platform/credentials.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "support/temporary_folder.h"

namespace {

using platform::Credentials;

class Secrets : public testing::Test {
 protected:
  TemporaryFolder folder;
  // Must stay below folder, since members are initialised in the order they are declared.
  std::string path = folder.path + "/credentials";
};

}  // namespace

TEST_F(Secrets, AreKeptEncryptedForTheOwnerOnly) {
  {
    Credentials credentials(path, "machine A");
    credentials.Write("Account.token", "secret-token");
    credentials.Commit();
  }
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask drops the file type bits and leaves read and write for the owner.
  EXPECT_EQ(info.st_mode & 0777, 0600);
  EXPECT_EQ(platform::Files::Read(path)->find("secret-token"), std::string::npos);
  EXPECT_EQ(Credentials(path, "machine A").Read("Account.token"), "secret-token");
}

TEST_F(Secrets, FromAnotherMachineOrDamagedReadAsNone) {
  {
    Credentials credentials(path, "machine A");
    credentials.Write("Account.token", "secret-token");
    credentials.Commit();
  }
  EXPECT_FALSE(Credentials(path, "machine B").Has("Account.token"));
  std::string sealed = *platform::Files::Read(path);
  // A single flipped bit in the last byte must be enough to refuse the file, even under the right
  // name.
  sealed.back() ^= 1;
  platform::Files::Write(path, sealed);
  EXPECT_FALSE(Credentials(path, "machine A").Has("Account.token"));
}

TEST_F(Secrets, ADeletedOneIsGoneAfterTheCommit) {
  Credentials credentials(path, "machine A");
  credentials.Write("a", "1");
  credentials.Write("b", "2");
  credentials.Commit();
  credentials.Delete("a");
  credentials.Commit();
  // Opened while the first object is still alive, so the commit itself must have written the file.
  const Credentials reopened(path, "machine A");
  EXPECT_FALSE(reopened.Has("a"));
  EXPECT_EQ(reopened.Read("b"), "2");
}
