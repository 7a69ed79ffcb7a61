#include "practice/data_folder.h"

#include <filesystem>
#include <string_view>

#include "database/file_path.h"
#include "database/odbc/odbc_source.h"
#include "database/shown_url.h"
#include "forms/text.h"

namespace host {
namespace {

constexpr std::string_view kFile = "sqlite:";
constexpr std::string_view kOdbc = "odbc:";

// "db.example/practice" of "postgresql://ada:secret@db.example/practice?sslmode=require": what does not change with who
// connects, and how.
std::string PlaceOf(const std::string& url) {
  std::string place = ShownUrl(url);
  place.erase(0, place.find(':') + 1);
  const std::size_t query = place.starts_with("//") ? place.find('?') : std::string::npos;
  std::string host;
  if (query != std::string::npos) {
    // A server that is reached over a socket is named there.
    if (const std::size_t at = place.find("host=", query); at != std::string::npos) {
      host = place.substr(at, place.find('&', at) - at).substr(5);
    }
    place.erase(query);
  }
  if (const std::size_t user = place.rfind('@'); user != std::string::npos) {
    place.erase(0, user + 1);
  }
  return host + place;
}

// The same of a connection string.
std::string OdbcPlace(const std::string& url) {
  std::string place;
  for (const char* keyword : {"DSN", "Servername", "Server", "Port", "Database"}) {
    if (const auto value = KeywordIn(url.substr(kOdbc.size()), keyword)) {
      place += "/" + *value;
    }
  }
  return place;
}

std::string FolderName(const std::string& place) {
  std::string name;
  for (const char c : place) {
    const bool plain = forms::IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
    if (plain) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  return name.empty() || name.front() == '.' ? "practice" + name : name;
}

}  // namespace

std::string DataFolderOf(const std::string& url, const std::string& own_folder) {
  if (url.empty() || url.ends_with(":memory:")) {
    return own_folder;
  }
  if (!url.starts_with(kFile)) {
    return own_folder + "/" + FolderName(url.starts_with(kOdbc) ? OdbcPlace(url) : PlaceOf(url));
  }
  const std::u8string beside = std::filesystem::absolute(FilePath(url.substr(kFile.size()))).parent_path().u8string();
  return {beside.begin(), beside.end()};
}

}  // namespace host
