#include "database/postgres/postgres_connection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "database/database.h"
#include "database/postgres/postgres_error.h"
#include "database/unix/throwaway_cluster.h"

namespace host {
namespace {

using session::DatabaseError;
using session::FieldType;
using session::Value;
using testing::HasSubstr;

class PostgresConnectionTest : public testing::Test {
 protected:
  void TearDown() override {
    connection_.reset();
    SharedCluster().DropDatabase(name_);
  }

  std::unique_ptr<session::Recordset> Run(const std::string& sql) { return connection_->Execute(sql); }
  std::string Ask(const std::string& sql) { return session::ToText(Run(sql)->Get(0)); }
  DatabaseError Refused(const std::string& sql) {
    try {
      Run(sql);
    } catch (const DatabaseError& error) {
      return error;
    }
    throw std::logic_error("not refused: " + sql);
  }
  // As the server's administrator ends it.
  void Kill(const PostgresConnection& connection) {
    SharedCluster().Run("SELECT pg_terminate_backend(" + std::to_string(connection.Process()) + ", 5000)");
  }

  std::string name_ = SharedCluster().MakeDatabase("connection");
  std::string url_ = SharedCluster().Url(name_);
  std::unique_ptr<PostgresConnection> connection_ = std::make_unique<PostgresConnection>(url_);
};

TEST_F(PostgresConnectionTest, GivesValuesByTheirTypes) {
  const auto row =
      Run("SELECT 7::smallint AS small, 8::int4 AS \"Whole\", 9::int8, true, 1.25::numeric(19,4), "
          "(-922337203685477.5808)::numeric(19,4), 2.5::float8, 0.5::numeric, 'Ada''s ; \"text'::text, "
          "timestamp '0001-01-01 00:00:00', timestamp '9999-12-31 23:59:59', "
          "uuid '01234567-89ab-cdef-0123-456789abcdef', '\\x00ff'::bytea, NULL::int4, ''::varchar(12)");
  const auto values = row->GetRows(1).at(0);
  EXPECT_EQ(row->Fields()[0].name, "small");
  EXPECT_EQ(row->Fields()[1].name, "Whole");
  EXPECT_EQ(values[0], Value(std::int64_t{7}));
  EXPECT_EQ(values[2], Value(std::int64_t{9}));
  EXPECT_EQ(values[3], Value(std::int64_t{1}));
  EXPECT_EQ(values[4], Value(forms::Currency::FromTenThousandths(12500)));
  EXPECT_EQ(values[5], Value(forms::Currency::FromTenThousandths(INT64_MIN)));
  EXPECT_EQ(values[6], Value(2.5));
  EXPECT_EQ(values[7], Value(0.5));
  EXPECT_EQ(values[8], Value("Ada's ; \"text"));
  EXPECT_EQ(session::ToText(values[9]), "0001-01-01 00:00:00");
  EXPECT_EQ(session::ToText(values[10]), "9999-12-31 23:59:59");
  EXPECT_EQ(session::ToText(values[11]), "{01234567-89AB-CDEF-0123-456789ABCDEF}");
  EXPECT_EQ(values[12], Value(session::Blob{std::byte{0}, std::byte{255}}));
  EXPECT_TRUE(session::IsNull(values[13]));
  EXPECT_EQ(row->Fields()[13].type, FieldType::Integer);
  EXPECT_EQ(row->Fields()[14].defined_size, 12);
}

TEST_F(PostgresConnectionTest, CarriesABatchOutWholeOrNotAtAll) {
  Run("CREATE TABLE t (a int)");
  EXPECT_EQ(Refused("INSERT INTO t VALUES (1); INSERT INTO t VALUES (1/0)").Code(), CodeOfState("22012"));
  EXPECT_EQ(Ask("SELECT count(*) FROM t"), "0");
  EXPECT_EQ(session::ToText(Run("INSERT INTO t VALUES (1); SELECT a+1 FROM t; INSERT INTO t VALUES (2)")->Get(0)), "2");
}

TEST_F(PostgresConnectionTest, GoesOnInATransactionAfterARefusal) {
  Run("CREATE TABLE t (a int)");
  session::Transaction transaction(*connection_);
  Run("INSERT INTO t VALUES (1)");
  Refused("INSERT INTO t VALUES (2); INSERT INTO t VALUES (1/0)");
  Refused("no statement");
  Run("INSERT INTO t VALUES (3)");
  EXPECT_EQ(Ask("SELECT sum(a) FROM t"), "4");
  transaction.Commit();
  EXPECT_EQ(Ask("SELECT sum(a) FROM t"), "4");
}

TEST_F(PostgresConnectionTest, ReadsAHalfReadListWhileItWrites) {
  Run("CREATE TABLE t (a int); INSERT INTO t SELECT generate_series(1, 200000)");
  const auto rows = Run("SELECT a FROM t ORDER BY a");
  const auto nested = Run("SELECT a FROM t ORDER BY a DESC");
  Run("UPDATE t SET a=a+1");
  EXPECT_EQ(session::ToText(rows->Get(0)), "1");
  EXPECT_EQ(session::ToText(nested->Get(0)), "200000");
  EXPECT_EQ(rows->GetRows(200001).size(), 200000U);
  EXPECT_TRUE(rows->Eof());
  EXPECT_THROW(rows->Get(0), DatabaseError);
  EXPECT_EQ(Ask("SELECT min(a) FROM t"), "2");
}

TEST_F(PostgresConnectionTest, ConnectsAgainAfterALoss) {
  Run("CREATE TABLE t (a int)");
  const ChangeAuthor ada{"Ada", [] { return forms::DateTime(); }};
  connection_->WriteAs(&ada);
  connection_->EnterOffice(3);
  Run("INSERT INTO t VALUES (1)");
  Kill(*connection_);
  EXPECT_EQ(Ask("SELECT current_setting('practice.author') || current_setting('practice.office') FROM t; SELECT 5"),
            "5");
  EXPECT_EQ(Ask("INSERT INTO t VALUES (2) RETURNING current_setting('practice.author') || "
                "current_setting('practice.office') || current_setting('search_path')"),
            "Ada3practice, public");
}

TEST_F(PostgresConnectionTest, LosesATransactionWithItsConnection) {
  Run("CREATE TABLE t (a int)");
  {
    session::Transaction transaction(*connection_);
    Run("INSERT INTO t VALUES (1)");
    Kill(*connection_);
    EXPECT_TRUE(Refused("INSERT INTO t VALUES (2)").ConnectionLost());
    EXPECT_TRUE(Refused("INSERT INTO t VALUES (3)").ConnectionLost()) << "not outside the transaction";
    EXPECT_NO_THROW(connection_->RollbackTrans());
    connection_->BeginTrans();
    Run("INSERT INTO t VALUES (4)");
    Kill(*connection_);
    EXPECT_THROW(connection_->CommitTrans(), DatabaseError);
    EXPECT_NO_THROW(connection_->RollbackTrans());
    connection_->BeginTrans();
  }
  EXPECT_EQ(Ask("SELECT count(*) FROM t"), "0");
}

TEST_F(PostgresConnectionTest, EndsAStatementThatIsGivenUp) {
  Run("CREATE TABLE t (a int)");
  int calls = 0;
  connection_->WhileBusy = [&](session::Busy busy) {
    EXPECT_EQ(busy, session::Busy::Running);
    return ++calls == 3;
  };
  for (const char* sql : {"SELECT pg_sleep(60)", "INSERT INTO t SELECT 1 FROM pg_sleep(60)"}) {
    calls = 0;
    EXPECT_THAT(Refused(sql).what(), HasSubstr("ended before it was done"));
    EXPECT_EQ(calls, 3);
  }
  connection_->WhileBusy = nullptr;
  EXPECT_EQ(Ask("SELECT count(*) FROM t"), "0");
}

TEST_F(PostgresConnectionTest, EndsAStatementFromAnotherThread) {
  for (const char* sql : {"SELECT pg_sleep(60)", "SELECT pg_sleep(60); SELECT 1"}) {
    auto running = std::async(std::launch::async, [&] { return Refused(sql).Code(); });
    // It may not have begun yet.
    while (running.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
      connection_->Cancel();
    }
    EXPECT_EQ(running.get(), CodeOfState("57014"));
  }
  connection_->Cancel();
  EXPECT_EQ(Ask("SELECT 1"), "1");
}

TEST_F(PostgresConnectionTest, TellsThatAnotherWrites) {
  Run("CREATE TABLE t (a int); INSERT INTO t VALUES (1)");
  PostgresConnection other(url_);
  session::Transaction held(other);
  other.Execute("UPDATE t SET a=2");
  std::vector<session::Busy> told;
  connection_->WhileBusy = [&](session::Busy busy) {
    if (told.empty() || told.back() != busy) {
      told.push_back(busy);
    }
    return busy == session::Busy::Waiting;
  };
  Refused("UPDATE t SET a=3");
  EXPECT_EQ(told, (std::vector{session::Busy::Running, session::Busy::Waiting, session::Busy::Done}));
}

TEST_F(PostgresConnectionTest, SaysWhichChangesMayHaveBeenMade) {
  Run("CREATE TABLE t (a int)");
  const std::string ends = " WHERE pg_terminate_backend(pg_backend_pid())";
  EXPECT_TRUE(Refused("INSERT INTO t SELECT 1" + ends).Unanswered());
  {
    session::Transaction transaction(*connection_);
    const DatabaseError rolled_back = Refused("INSERT INTO t SELECT 2" + ends);
    EXPECT_TRUE(rolled_back.ConnectionLost());
    EXPECT_FALSE(rolled_back.Unanswered());
  }
  EXPECT_EQ(Ask("SELECT COUNT(*) FROM t"), "0");
}

TEST_F(PostgresConnectionTest, SaysWhyItCannotBeOpened) {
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
