#include "database/postgres/postgres_connection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <csignal>

#include "database/unix/throwaway_cluster.h"

namespace host {
namespace {

using session::DatabaseError;
using testing::HasSubstr;

// Ends this process's connections to a server as a network does that fails: the server does not hear of it.
void CutOff(const ThrowawayCluster& server) {
  constexpr int kMost = 1024;
  for (int file = 0; file < kMost; ++file) {
    sockaddr_un there{};
    socklen_t size = sizeof there;
    if (getpeername(file, reinterpret_cast<sockaddr*>(&there), &size) == 0 && there.sun_family == AF_UNIX &&
        std::string_view(there.sun_path).starts_with(server.Folder().native())) {
      shutdown(file, SHUT_RDWR);
    }
  }
}

TEST(PostgresCommits, LookUpTheOutcomeWhoseAnswerWasLost) {
  ThrowawayCluster server(ThrowawayCluster::Own{});
  server.Run(
      "CREATE TABLE t (a int); CREATE FUNCTION leave() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
      "PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NULL; END $$; "
      "CREATE CONSTRAINT TRIGGER t AFTER INSERT ON t INITIALLY DEFERRED FOR EACH ROW WHEN (NEW.a = 0) "
      "EXECUTE FUNCTION leave()");
  // Commits then wait for a server that does not come, and are made all the same.
  server.Run("ALTER SYSTEM SET synchronous_standby_names = 'nobody'");
  server.Restart();
  PostgresConnection connection(server.Url("postgres"), {.readers = false});
  const auto count = [&] { return session::ToText(connection.Execute("SELECT COUNT(*) FROM t")->Get(0)); };
  {
    session::Transaction rolled_back(connection);
    connection.Execute("INSERT INTO t VALUES (0)");
    try {
      rolled_back.Commit();
      ADD_FAILURE() << "committed";
    } catch (const DatabaseError& error) {
      EXPECT_TRUE(error.ConnectionLost());
      EXPECT_FALSE(error.Unanswered());
    }
  }
  EXPECT_EQ(count(), "0");
  bool cut_off = false;
  connection.WhileBusy = [&](session::Busy) {
    if (!cut_off) {
      PostgresConnection watch(server.Url("postgres"), {.readers = false});
      const auto waits = watch.Execute("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event='SyncRep'")->Get(0);
      if (session::ToId(waits) == 1) {
        cut_off = true;
        CutOff(server);
      }
    }
    return false;
  };
  int commits = 0;
  // The server may have to find out first that it waits.
  for (; !cut_off; ++commits) {
    session::Transaction transaction(connection);
    connection.Execute("INSERT INTO t VALUES (1)");
    EXPECT_NO_THROW(transaction.Commit());
  }
  connection.WhileBusy = nullptr;
  EXPECT_EQ(count(), std::to_string(commits));
}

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

// A server that hangs takes no cancel either.
TEST(PostgresConnection, GivesUpAServerThatDoesNotAnswer) {
  ThrowawayCluster server{ThrowawayCluster::Own()};
  PostgresConnection connection(server.Url("postgres"));
  PostgresConnection locks(server.Url("postgres"), {.longest = std::chrono::milliseconds(50)});
  const auto parent =
      session::ToId(connection.Execute("SELECT split_part(pg_read_file('postmaster.pid'), E'\\n', 1)")->Get(0));
  const std::vector<int> processes = {parent, connection.Process(), locks.Process()};
  const std::shared_ptr<void> go_on(nullptr, [&](void*) {
    for (const int process : processes) {
      kill(process, SIGCONT);
    }
  });
  for (const int process : processes) {
    kill(process, SIGSTOP);
  }
  connection.WhileBusy = [](session::Busy) { return true; };
  for (PostgresConnection* stuck : {&locks, &connection}) {
    try {
      stuck->Execute("SELECT 1; SELECT 2");
      ADD_FAILURE() << "it answered";
    } catch (const DatabaseError& error) {
      EXPECT_TRUE(error.ConnectionLost());
      EXPECT_THAT(error.what(), HasSubstr("does not answer"));
    }
  }
}

}  // namespace
}  // namespace host
