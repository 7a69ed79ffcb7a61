#include "database/postgres/postgres_connection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "database/unix/throwaway_cluster.h"

namespace host {
namespace {

using session::DatabaseError;
using testing::HasSubstr;

TEST(PostgresConnectionTest, SaysWhyItCannotBeOpened) {
  const auto why = [](const std::string& url) {
    try {
      PostgresConnection refused(url);
    } catch (const DatabaseError& error) {
      EXPECT_TRUE(error.ConnectionLost());
      return std::string(error.what());
    }
    return std::string("opened");
  };
  EXPECT_EQ(why("postgresql://ada:geheim@127.0.0.1:1/practice"),
            "The database \"practice\" on 127.0.0.1:1 cannot be reached: connection to server at \"127.0.0.1\", "
            "port 1 failed: Connection refused.");
  EXPECT_THAT(why(SharedCluster().Url("nowhere")), HasSubstr("database \"nowhere\" does not exist"));
}

}  // namespace
}  // namespace host
