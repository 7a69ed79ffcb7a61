#include "practice/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "session/connection.h"

namespace {

using host::DataFolderOf;

TEST(DataFolder, LiesBesideAFile) {
  const auto here = std::filesystem::current_path().u8string();
  EXPECT_EQ(DataFolderOf("sqlite:practice.db", "/own"), std::string(here.begin(), here.end()));
  EXPECT_EQ(DataFolderOf("sqlite:/data/practice.db", "/own"), "/data");
  EXPECT_EQ(DataFolderOf("sqlite::memory:", "/own"), "/own");
  EXPECT_EQ(DataFolderOf("", "/own"), "/own");
}

TEST(DataFolder, IsNamedAfterServerAndDatabaseAndNothingElse) {
  for (const auto& [url, folder] : std::map<std::string, std::string>{
           {"postgresql://ada:se%2Fcret@db.example:5433/practice?sslmode=require", "db.example_5433_practice"},
           {"postgresql://db.example/?dbname=practice&port=5433", "db.example_5433_practice"},
           {"postgresql://db.example:5432/practice", "db.example_practice"},
           {"postgresql://ada@/practice?host=/run/pg&port=1", "run_pg_1_practice"},
           {"postgresql:///?host=/run/pg&dbname=other", "run_pg_other"},
           {"postgresql:///../..", "practice.._.."}}) {
    EXPECT_EQ(DataFolderOf(url, "/own"), "/own/" + folder) << url;
  }
  EXPECT_THROW(DataFolderOf("postgresql://ada:se/cret@db.example/practice", "/own"), session::DatabaseError);
  EXPECT_EQ(DataFolderOf("odbc:DSN=practice;UID=ada;PWD=secret", "/own"), "/own/practice");
  EXPECT_EQ(DataFolderOf("odbc:Driver={PostgreSQL Unicode};server=db.example;PWD={a;DSN=x};Database=practice", "/own"),
            "/own/db.example_practice");
}

}  // namespace
